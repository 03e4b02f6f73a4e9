#include "filedocs/ui/ImageSuperimposeDlg.h"

#include "controls/ui/ColorButton.h"
#include "filedocs/ThumbnailDoc.h"
#include "overlay/PaneAreaMapping.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace {

QString Name(int id) { return QString::number(id); }

QString Text(uint32_t id) { return QString::fromStdString(win::LoadStringText(id)); }

constexpr uint32_t kCorners[] = {IDS_OVERLAY_TOP_LEFT, IDS_OVERLAY_TOP_RIGHT, IDS_OVERLAY_BOTTOM_LEFT,
                                  IDS_OVERLAY_BOTTOM_RIGHT};

} // namespace

CImageSuperimposeDlg::CImageSuperimposeDlg(CThumbnailDoc& layout, std::function<void()> refreshView, QWidget* parent)
    : QDialog(parent), layout_(layout), refreshView_(std::move(refreshView)), alphaEdit_(new QLineEdit(this)),
      alphaSlider_(new QSlider(Qt::Horizontal, this)), mapping_(new CColorButton(this))
{
    setWindowTitle(Text(IDS_IMAGE_OVERLAY_CAPTION));
    setModal(false);
    const auto check = [this](int id, uint32_t text, QWidget* parent, bool tristate = false) {
        auto* box = new QCheckBox(Text(text), parent); // owned by its group
        box->setObjectName(Name(id));
        box->setTristate(tristate);
        return box;
    };
    const auto button = [this](int id, uint32_t text, QWidget* parent) {
        auto* b = new QPushButton(Text(text), parent); // owned by its group
        b->setObjectName(Name(id));
        b->setAutoDefault(false);
        return b;
    };

    auto* enable = check(kEnable, IDS_IMAGE_OVERLAY_ENABLE, this);
    alphaEdit_->setObjectName(Name(kAlphaEdit));
    alphaEdit_->setValidator(new QIntValidator(0, 999, alphaEdit_));
    alphaEdit_->setMaxLength(3);
    alphaEdit_->setFixedWidth(alphaEdit_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    alphaSlider_->setObjectName(Name(kAlphaSlider));
    alphaSlider_->setRange(0, 100);
    auto* alphaRow = new QHBoxLayout;
    alphaRow->addWidget(new QLabel(Text(IDS_IMAGE_OVERLAY_ALPHA), this)); // owned by the dialog
    alphaRow->addWidget(alphaEdit_);
    alphaRow->addWidget(alphaSlider_, 1);
    auto* flipV = check(kFlipVertical, IDS_IMAGE_OVERLAY_FLIP_VERTICAL, this, true);
    auto* flipH = check(kFlipHorizontal, IDS_IMAGE_OVERLAY_FLIP_HORIZONTAL, this, true);
    auto* flipRow = new QHBoxLayout;
    flipRow->addWidget(flipV);
    flipRow->addWidget(flipH);
    flipRow->addStretch(1);
    mapping_->setObjectName(Name(kMapping));
    mapping_->setAutoDefault(false);

    const auto paneGroup = [&](uint32_t title, int firstBox, int show, int edit, int whole) {
        auto* group = new QGroupBox(Text(title), this); // owned by the dialog
        auto* target = new QGroupBox(Text(IDS_IMAGE_OVERLAY_TARGET), group);
        auto* grid = new QGridLayout(target);
        for (int i = 0; i < 4; ++i)
            grid->addWidget(check(firstBox + i, kCorners[i], target), i / 2, i % 2);
        auto* column = new QVBoxLayout(group);
        column->addWidget(target);
        column->addWidget(check(show, IDS_IMAGE_OVERLAY_SHOW_AREA, group));
        column->addWidget(check(edit, IDS_IMAGE_OVERLAY_EDIT_AREA, group));
        column->addWidget(button(whole, IDS_IMAGE_OVERLAY_WHOLE_IMAGE, group));
        if (firstBox == kDestinationTopLeft)
            column->addWidget(destinationNote_ = new QLabel(Text(IDS_IMAGE_OVERLAY_NEEDS_TWO_PANES), group));
        return group;
    };
    auto* groups = new QHBoxLayout;
    groups->addWidget(paneGroup(IDS_IMAGE_OVERLAY_SOURCE, kSourceTopLeft, kShowSource, kEditSource, kSourceWhole));
    groups->addWidget(new QLabel(Text(IDS_IMAGE_OVERLAY_ARROW), this)); // owned by the dialog
    groups->addWidget(paneGroup(IDS_IMAGE_OVERLAY_DESTINATION, kDestinationTopLeft, kShowDestination,
                                kEditDestination, kDestinationWhole));

    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->addWidget(enable);
    layoutBox->addLayout(alphaRow);
    layoutBox->addLayout(flipRow);
    layoutBox->addWidget(mapping_);
    layoutBox->addLayout(groups);

    for (int id : {int(kEnable), int(kShowSource), int(kEditSource), int(kShowDestination), int(kEditDestination)})
        connect(Box(id), &QCheckBox::clicked, this, [this] { OnCheck(); });
    for (int i = 0; i < 4; ++i) {
        connect(Box(kSourceTopLeft + i), &QCheckBox::clicked, this, [this] { OnCheck(); });
        connect(Box(kDestinationTopLeft + i), &QCheckBox::clicked, this, [this] { OnCheck(); });
    }
    connect(flipV, &QCheckBox::clicked, this, [this] { OnFlip(false); });
    connect(flipH, &QCheckBox::clicked, this, [this] { OnFlip(true); });
    connect(alphaSlider_, &QSlider::valueChanged, this, [this] { OnAlphaSlider(); });
    connect(alphaEdit_, &QLineEdit::textChanged, this, [this](const QString& text) { OnAlphaEdit(text); });
    connect(Button(kSourceWhole), &QPushButton::clicked, this, [this] { OnWholeImage(true); });
    connect(Button(kDestinationWhole), &QPushButton::clicked, this, [this] { OnWholeImage(false); });
    connect(mapping_, &QPushButton::clicked, this, [this] { OnMapping(); });
    mapping_->update();
    // The keyboard walks the controls as they are laid out.
    QWidget* previous = enable;
    for (QWidget* next : std::initializer_list<QWidget*>{alphaEdit_, alphaSlider_, flipV, flipH, mapping_}) {
        setTabOrder(previous, next);
        previous = next;
    }
    enable->setFocus();
}

QCheckBox* CImageSuperimposeDlg::Box(int id) const { return findChild<QCheckBox*>(Name(id)); }

QPushButton* CImageSuperimposeDlg::Button(int id) const { return findChild<QPushButton*>(Name(id)); }

int CImageSuperimposeDlg::ShownPaneCount() const { return layout_.PanesPort().GetLayoutCount(); }

void CImageSuperimposeDlg::AttachSettings(ImageOverlaySettings* settings)
{
    settings_ = settings;
    ExchangeToControls();
    UpdateMappingButton();
    UpdateControls();
    UpdateFlipChecks();
}

void CImageSuperimposeDlg::ExchangeToControls()
{
    if (!settings_)
        return;
    const ImageOverlaySettings& s = *settings_;
    const auto set = [this](int id, int32_t value) { Box(id)->setChecked(value != 0); };
    set(kEnable, s.overlayEnabled);
    {
        const QSignalBlocker block(alphaSlider_);
        alphaSlider_->setValue(s.alphaPercent);
    }
    for (int i = 0; i < 4; ++i) {
        set(kSourceTopLeft + i, s.sourcePane[static_cast<size_t>(i)]);
        set(kDestinationTopLeft + i, s.destinationPane[static_cast<size_t>(i)]);
    }
    set(kShowSource, s.showSourceArea);
    set(kEditSource, s.editSourceArea);
    set(kShowDestination, s.showDestinationArea);
    set(kEditDestination, s.editDestinationArea);
}

void CImageSuperimposeDlg::ExchangeFromControls()
{
    if (!settings_)
        return;
    ImageOverlaySettings& s = *settings_;
    const auto get = [this](int id) { return Box(id)->isChecked() ? 1 : 0; };
    s.overlayEnabled = get(kEnable);
    s.alphaPercent = alphaSlider_->value();
    for (int i = 0; i < 4; ++i) {
        s.sourcePane[static_cast<size_t>(i)] = get(kSourceTopLeft + i);
        s.destinationPane[static_cast<size_t>(i)] = get(kDestinationTopLeft + i);
    }
    s.showSourceArea = get(kShowSource);
    s.editSourceArea = get(kEditSource);
    s.showDestinationArea = get(kShowDestination);
    s.editDestinationArea = get(kEditDestination);
}

void CImageSuperimposeDlg::UpdateControls()
{
    const int n = ShownPaneCount();
    for (int i = 2; i < 4; ++i) {
        Box(kSourceTopLeft + i)->setVisible(n >= 4 || n == 1);
        Box(kDestinationTopLeft + i)->setVisible(n >= 4 || n == 1);
    }
    const QString left = n == 2 ? Text(IDS_OVERLAY_LEFT) : Text(IDS_OVERLAY_TOP_LEFT);
    const QString right = n == 2 ? Text(IDS_OVERLAY_RIGHT) : Text(IDS_OVERLAY_TOP_RIGHT);
    for (int first : {int(kSourceTopLeft), int(kDestinationTopLeft)}) {
        Box(first)->setText(left);
        Box(first + 1)->setText(right);
    }
    mapping_->setEnabled(n >= 2);
    // A layout of one pane has no other pane to draw a source's area over;
    // a maximised one still has its hidden panes.
    destinationNote_->setVisible(n < 2 && layout_.PanesPort().GetCountAtOpening() < 2);
    const bool mapping = settings_ && settings_->mappingMode;
    for (int id : {int(kFlipHorizontal), int(kFlipVertical), int(kShowDestination), int(kEditDestination),
                   int(kEditSource)})
        Box(id)->setEnabled(!mapping);
    // One pane maximised: only the boxes of the pane shown read normally.
    const int maximised = layout_.Panes() ? layout_.Panes()->GetMaximisedPane() : -1;
    for (int i = 0; i < 4; ++i) {
        const bool shown = i == 0 ? (maximised == 0 || maximised == -1) : maximised == i;
        const QString style = n == 1 && !shown ? QStringLiteral("color: #808080") : QString();
        Box(kSourceTopLeft + i)->setStyleSheet(style);
        Box(kDestinationTopLeft + i)->setStyleSheet(style);
    }
}

void CImageSuperimposeDlg::UpdateMappingButton()
{
    if (!settings_)
        return;
    const bool on = settings_->mappingMode != 0;
    mapping_->setText(Text(on ? IDS_OVERLAY_MAPPING_DETERMINE : IDS_OVERLAY_MAPPING));
    mapping_->m_crText = on ? 0xFFFFFF : 0x000000;
    mapping_->m_crFace = on ? 0x0000FF : 0xF0F0F0;
    mapping_->update();
}

void CImageSuperimposeDlg::UpdateFlipChecks()
{
    if (!settings_)
        return;
    const FlipChecks checks = ReadFlipChecks(layout_);
    flipShown_ = {checks.vertical, checks.horizontal};
    const auto show = [](QCheckBox* box, TriState state) {
        box->setCheckState(state == TriState::Mixed     ? Qt::PartiallyChecked
                           : state == TriState::Checked ? Qt::Checked
                                                        : Qt::Unchecked);
    };
    show(Box(kFlipVertical), checks.vertical);
    show(Box(kFlipHorizontal), checks.horizontal);
}

void CImageSuperimposeDlg::RefreshLayout()
{
    // With one pane maximised the panes are moved to the time again, which
    // draws them with the overlay as now.
    if (ShownPaneCount() != layout_.PanesPort().GetCountAtOpening())
        layout_.SyncPanesToTime(layout_.SyncedPosition(), layout_.SyncedTime());
    if (refreshView_)
        refreshView_();
}

void CImageSuperimposeDlg::OnCheck()
{
    ExchangeFromControls();
    ApplySettingsToAreas(layout_);
    UpdateControls();
    UpdateFlipChecks();
    RefreshLayout();
}

void CImageSuperimposeDlg::OnAlphaSlider()
{
    if (!settings_)
        return;
    ExchangeFromControls();
    {
        const QSignalBlocker block(alphaEdit_);
        alphaEdit_->setText(QString::number(settings_->alphaPercent));
    }
    ApplySettingsToAreas(layout_);
    RefreshLayout();
}

void CImageSuperimposeDlg::OnAlphaEdit(const QString& text)
{
    if (!settings_ || text == QString::number(settings_->alphaPercent))
        return;
    settings_->alphaPercent = ParseAlphaPercent(text.toStdString());
    ExchangeToControls();
    {
        const QSignalBlocker block(alphaEdit_);
        alphaEdit_->setText(QString::number(settings_->alphaPercent));
    }
    ApplySettingsToAreas(layout_);
    RefreshLayout();
}

void CImageSuperimposeDlg::OnFlip(bool horizontal)
{
    const size_t index = horizontal ? 1 : 0;
    // A click on a mixed box unchecks it, on any other toggles it.
    const bool mirrored = flipShown_[index] == TriState::Unchecked;
    QCheckBox* box = Box(horizontal ? kFlipHorizontal : kFlipVertical);
    box->setCheckState(mirrored ? Qt::Checked : Qt::Unchecked);
    flipShown_[index] = mirrored ? TriState::Checked : TriState::Unchecked;
    FlipRenderAreas(layout_, horizontal, mirrored);
    RefreshLayout();
}

void CImageSuperimposeDlg::OnWholeImage(bool source)
{
    if (source)
        SetSourceAreasToWholeImages(layout_);
    else
        SetRenderAreasToWholeImages(layout_);
    RefreshLayout();
    UpdateFlipChecks();
}

void CImageSuperimposeDlg::OnMapping()
{
    if (!settings_)
        return;
    ExchangeFromControls();
    ImageOverlaySettings& s = *settings_;
    s.mappingMode = s.mappingMode ? 0 : 1;
    if (s.mappingMode) {
        s.showDestinationArea = 0;
        s.editDestinationArea = 0;
        s.editSourceArea = 0;
    } else if (!ApplyMapping(layout_)) {
        // Nothing is mapped; the mode stays on so that the missing segment
        // can still be drawn.
        s.mappingMode = 1;
        ui::MessageBox(win::LoadStringText(IDS_OVERLAY_MAPPING_NO_SEGMENT), ui::MB_OK | ui::MB_ICONEXCLAMATION,
                       win::LoadStringText(IDS_PROGRAM_NAME));
        return;
    } else {
        UpdateFlipChecks();
    }
    UpdateMappingButton();
    s.overlayEnabled = s.mappingMode ? 0 : 1;
    ExchangeToControls();
    OnCheck();
}

void CImageSuperimposeDlg::LeaveMappingWithoutApplying()
{
    if (!settings_ || !settings_->mappingMode)
        return;
    settings_->mappingMode = 0;
    settings_->overlayEnabled = 1;
    UpdateMappingButton();
    ExchangeToControls();
    ApplySettingsToAreas(layout_);
    UpdateControls();
}

void CImageSuperimposeDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!settings_)
        return;
    ExchangeToControls();
    {
        const QSignalBlocker block(alphaEdit_);
        alphaEdit_->setText(QString::number(settings_->alphaPercent));
    }
    if (!settings_->areasInitialised) {
        SetSourceAreasToWholeImages(layout_);
        SetRenderAreasToWholeImages(layout_);
        settings_->areasInitialised = 1;
    }
    UpdateControls();
    UpdateFlipChecks();
}

void CImageSuperimposeDlg::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    LeaveMappingWithoutApplying();
    RefreshLayout();
}

void CImageSuperimposeDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter neither closes nor confirms; Escape hides (the dialog's reject).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

#include "libs/tone/ui/DlgTONIX.h"

#include "formats/Bitmap.h"
#include "libs/tone/HistogramCounts.h"
#include "libs/tone/ui/GamHistWnd.h"
#include "libs/tone/ui/RangeEdit.h"
#include "libs/tone/ui/ToneDialogObject.h"
#include "libs/tone/ui/ToneIcons.h"
#include "strings/StringIds.h"
#include "platform/ui/MessageQueueTarget.h"
#include "platform/ui/StringText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace tone {

namespace {

// Histogram channel flags of the channel boxes R, G, B, Y (ids 1300..1303).
constexpr int channelFlags[4] = {CHistgramWnd::Red, CHistgramWnd::Green, CHistgramWnd::Blue, CHistgramWnd::Luminance};
constexpr int firstChannelId = 1300;
constexpr int rgbBox = 4;

std::string ChooseProfile(QWidget* parent, bool save)
{
    QFileDialog dialog(parent);
    dialog.setNameFilter(ui::StringText(text::ProfileFilter));
    dialog.setDefaultSuffix(QStringLiteral("ini"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front().toStdString();
}

} // namespace

CDlgTONIX::CDlgTONIX(std::shared_ptr<ToneDialogState> state, QWidget* parent)
    : QDialog(parent), state_(std::move(state)), target_(std::make_unique<ui::MessageQueueTarget>(*this)),
      settings_(CurrentToneSettings()), histogram_(new CGamHistWnd(this)),
      intensity_(new QCheckBox(ui::StringText(text::Intensity), this)),
      rev_(new QCheckBox(ui::StringText(text::Rev), this)),
      original_(new QPushButton(ui::StringText(text::OriginalImage), this)),
      reset_(new QPushButton(ui::StringText(text::Reset), this)),
      load_(new QPushButton(ProfileButtonIcon(ProfileIcon::Load), ui::StringText(text::Load), this)),
      saveAs_(new QPushButton(ProfileButtonIcon(ProfileIcon::SaveAs), ui::StringText(text::SaveAs), this)),
      ok_(new QPushButton(ui::StringText(text::Ok), this)),
      cancel_(new QPushButton(ui::StringText(text::Cancel), this))
{
    setWindowTitle(ui::StringText(text::ImageQuality));
    chooseFile_ = [this](bool save) { return ChooseProfile(this, save); };

    for (int i = 0; i < SliderCount; ++i) {
        sliders_[i] = new QSlider(Qt::Horizontal, this);
        sliders_[i]->setRange(0, i == Enhance ? 3 : 100);
        sliders_[i]->setMinimumWidth(160);
        edits_[i] = new CIntEdit(this);
        edits_[i]->SetRange(0, 100);
        edits_[i]->setFixedWidth(44);
    }
    const uint32_t channelTexts[5] = {text::R, text::G, text::B, text::Y, text::Rgb};
    for (int i = 0; i < 5; ++i) {
        channels_[i] = new QCheckBox(ui::StringText(channelTexts[i]), this);
        channels_[i]->setChecked(true);
    }
    original_->setCheckable(true);
    for (QPushButton* b : {original_, reset_, load_, saveAs_, ok_, cancel_})
        b->setAutoDefault(false);

    auto row = [this](QGridLayout* grid, int line, uint32_t label, SliderIndex i) {
        grid->addWidget(new QLabel(ui::StringText(label), this), line, 0);
        grid->addWidget(sliders_[i], line, 1);
        grid->addWidget(edits_[i], line, 2);
    };
    auto group = [this](uint32_t title, QGridLayout*& grid) {
        auto* box = new QGroupBox(ui::StringText(title), this);
        grid = new QGridLayout(box);
        return box;
    };
    QGridLayout* balance = nullptr;
    QGridLayout* colour = nullptr;
    QGridLayout* luma = nullptr;
    QGridLayout* enhance = nullptr;
    QGridLayout* output = nullptr;
    auto* left = new QVBoxLayout;
    left->addWidget(group(text::ColorBalance, balance));
    row(balance, 0, text::BalanceR, Red);
    row(balance, 1, text::BalanceG, Green);
    row(balance, 2, text::BalanceB, Blue);
    left->addWidget(group(text::Color, colour));
    row(colour, 0, text::Chroma, Chroma);
    row(colour, 1, text::Hue, Hue);
    left->addWidget(group(text::BrightnessContrast, luma));
    row(luma, 0, text::Brightness, Brightness);
    row(luma, 1, text::Contrast, Contrast);
    left->addWidget(group(text::Enhance, enhance));
    enhance->addWidget(sliders_[Enhance], 0, 1);
    enhance->addWidget(edits_[Enhance], 0, 2);

    histogram_->setFixedSize(258, 258);
    auto* right = new QVBoxLayout;
    right->addWidget(histogram_);
    auto* outputBox = group(text::Output, output);
    output->addWidget(channels_[3], 0, 0);
    output->addWidget(channels_[rgbBox], 0, 1);
    output->addWidget(channels_[0], 0, 2);
    output->addWidget(channels_[1], 0, 3);
    output->addWidget(channels_[2], 0, 4);
    output->addWidget(intensity_, 1, 0, 1, 2);
    output->addWidget(rev_, 1, 2, 1, 2);
    right->addWidget(outputBox);
    auto* profile = new QHBoxLayout;
    profile->addWidget(load_);
    profile->addWidget(saveAs_);
    right->addLayout(profile);
    right->addStretch();

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {ok_, cancel_, original_, reset_})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(right);
    top->addLayout(buttons);

    // Opening: both snapshots, the curve into the histogram window, then the
    // first refresh.
    if (auto h = Handle()) {
        opening_ = h->State();
        working_ = opening_;
    }
    const LutLevels& levels = opening_.levels;
    histogram_->inverted = levels.upper < levels.lower;
    histogram_->upper = std::max(levels.upper, levels.lower);
    histogram_->lower = std::min(levels.upper, levels.lower);
    histogram_->coefficient = levels.coefficient;
    histogram_->BuildPreview();
    intensity_->setChecked(histogram_->showCurve);
    if (static_cast<int>(settings_.transparency * 255) != 0)
        setWindowOpacity(1.0 - settings_.transparency);
    state_->SetWindowTarget(target_->Handle());

    for (int i = 0; i < SliderCount; ++i) {
        const auto index = static_cast<SliderIndex>(i);
        connect(sliders_[i], &QSlider::valueChanged, this, [this, index](int v) { SliderMoved(index, v); });
        connect(edits_[i], &QLineEdit::textEdited, this, [this, index] { EditChanged(index); });
        connect(edits_[i], &RangeEditBase::focusLeft, this, [this, index] { EditChanged(index); });
        connect(edits_[i], &RangeEditBase::enterPressed, this, [this] { focusNextChild(); });
    }
    connect(histogram_, &CGamHistWnd::curveChanged, this, [this] {
        CurveFromWindow();
        Apply();
    }, Qt::QueuedConnection);
    connect(rev_, &QCheckBox::clicked, this, [this](bool checked) {
        histogram_->inverted = checked;
        histogram_->BuildPreview();
        histogram_->update();
        CurveFromWindow();
        Apply();
    });
    connect(intensity_, &QCheckBox::clicked, this, [this](bool checked) {
        histogram_->showCurve = checked;
        histogram_->update();
    });
    for (int i = 0; i < 5; ++i)
        connect(channels_[i], &QCheckBox::clicked, this, [this, i] { ChannelChanged(firstChannelId + i); });
    connect(original_, &QPushButton::toggled, this, [this](bool on) {
        for (QWidget* w : std::initializer_list<QWidget*>{histogram_, rev_, load_, saveAs_})
            w->setEnabled(!on);
        for (int i = 0; i < SliderCount; ++i) {
            sliders_[i]->setEnabled(!on);
            edits_[i]->setEnabled(!on);
        }
        if (on)
            CompareOn();
        else
            CompareOff();
    });
    connect(reset_, &QPushButton::clicked, this, [this] {
        if (auto h = Handle())
            h->Reset(settings_);
    });
    connect(load_, &QPushButton::clicked, this, &CDlgTONIX::Load);
    connect(saveAs_, &QPushButton::clicked, this, &CDlgTONIX::SaveAs);
    connect(ok_, &QPushButton::clicked, this, &CDlgTONIX::OnOk);
    connect(cancel_, &QPushButton::clicked, this, &CDlgTONIX::OnCancel);

    Refresh();
}

CDlgTONIX::~CDlgTONIX()
{
    if (!closing_)
        state_->SetWindowTarget(nullptr);
}

std::shared_ptr<ToneContext> CDlgTONIX::Handle() const
{
    return state_->handle.lock();
}

int& CDlgTONIX::PositionOf(SliderIndex i)
{
    switch (i) {
    case Red: return positions_.red;
    case Green: return positions_.green;
    case Blue: return positions_.blue;
    case Chroma: return positions_.chroma;
    case Hue: return positions_.hue;
    case Brightness: return positions_.brightness;
    case Contrast: return positions_.contrast;
    default: return positions_.enhance;
    }
}

void CDlgTONIX::MoveSliders()
{
    for (int i = 0; i < SliderCount; ++i) {
        const QSignalBlocker quiet(sliders_[i]);
        sliders_[i]->setValue(PositionOf(static_cast<SliderIndex>(i)));
    }
}

void CDlgTONIX::WriteEdits()
{
    for (int i = 0; i < SliderCount; ++i) {
        const QString text = QString::number(PositionOf(static_cast<SliderIndex>(i)));
        if (edits_[i]->text() != text)
            edits_[i]->setText(text);
    }
}

void CDlgTONIX::Refresh()
{
    if (closing_ || original_->isChecked())
        return;
    const auto h = Handle();
    if (!h)
        return;
    const ToneState state = h->State();
    positions_ = PositionsOf(state.params, settings_);
    MoveSliders();
    const LutLevels& levels = state.levels;
    histogram_->inverted = levels.upper < levels.lower;
    histogram_->upper = std::max(levels.upper, levels.lower);
    histogram_->lower = std::min(levels.upper, levels.lower);
    histogram_->coefficient = levels.coefficient;
    histogram_->BuildPreview();
    histogram_->update();
    {
        const QSignalBlocker quiet(rev_);
        rev_->setChecked(histogram_->inverted);
    }
    WriteEdits();
    Apply();
}

void CDlgTONIX::Apply()
{
    const auto h = Handle();
    if (!h || closing_)
        return;
    // Every value comes from the positions before any is set.
    const SliderValues v = ValuesOf(positions_, settings_);
    h->SetRGBGain(v.red, v.green, v.blue);
    h->SetBrightCont(v.brightness, v.contrast);
    h->SetChroma(v.chroma, v.hue);
    h->SetEnhance(v.enhanceLevel);
    double chroma = 0;
    double hue = 0;
    h->GetChroma(chroma, hue);
    positions_.hue = HuePosition(hue, settings_);
    WriteEdits();
    {
        const QSignalBlocker quiet(sliders_[Hue]);
        sliders_[Hue]->setValue(positions_.hue);
    }
    if (!state_->notify)
        return;
    const auto [source, destination] = state_->Bitmaps();
    if (source != nullptr && destination != nullptr && h->Convert(*source, *destination) == Ok) {
        Notifier converted{state_->notifyWindow, state_->convertedMessage};
        converted.Post(reinterpret_cast<intptr_t>(destination));
    }
}

void CDlgTONIX::SliderMoved(SliderIndex i, int value)
{
    PositionOf(i) = value;
    WriteEdits();
    Apply();
}

void CDlgTONIX::EditChanged(SliderIndex i)
{
    int value = 0;
    const QString text = edits_[i]->text().trimmed();
    // Part of a number being typed ("" or "-") waits for the rest.
    if (text.isEmpty() || text == QLatin1String("-"))
        return;
    edits_[i]->GetValue(value);
    value = std::clamp(value, sliders_[i]->minimum(), sliders_[i]->maximum());
    PositionOf(i) = value;
    WriteEdits();
    {
        const QSignalBlocker quiet(sliders_[i]);
        sliders_[i]->setValue(value);
    }
    Apply();
}

void CDlgTONIX::CurveFromWindow()
{
    const auto h = Handle();
    if (!h)
        return;
    const int lower = histogram_->inverted ? histogram_->upper : histogram_->lower;
    const int upper = histogram_->inverted ? histogram_->lower : histogram_->upper;
    h->SetLUT(lower, upper, histogram_->coefficient);
}

void CDlgTONIX::CompareOn()
{
    const auto h = Handle();
    if (!h)
        return;
    working_ = h->State();
    positions_ = BasePositions(settings_);
    MoveSliders();
    h->SetLUT(0, 255, 1.0);
    histogram_->upper = 255;
    histogram_->lower = 0;
    histogram_->coefficient = 1.0f;
    histogram_->inverted = false;
    histogram_->BuildPreview();
    histogram_->update();
    {
        const QSignalBlocker quiet(rev_);
        rev_->setChecked(false);
    }
    WriteEdits();
    Apply();
}

void CDlgTONIX::CompareOff()
{
    if (const auto h = Handle()) {
        ToneState state = h->State();
        state.params = working_.params;
        state.levels = working_.levels;
        h->Restore(state);
    }
    Refresh();
}

void CDlgTONIX::ChannelChanged(int id)
{
    const int i = id - firstChannelId;
    if (i == rgbBox) {
        const bool on = channels_[rgbBox]->isChecked();
        for (int c = 0; c < 3; ++c) {
            channels_[c]->setChecked(on);
            histogram_->channelMask = on ? histogram_->channelMask | channelFlags[c] : histogram_->channelMask & ~channelFlags[c];
        }
    } else if (i >= 0 && i < 4) {
        const int flag = channelFlags[i];
        histogram_->channelMask = channels_[i]->isChecked() ? histogram_->channelMask | flag : histogram_->channelMask & ~flag;
    }
    histogram_->Redraw();
}

void CDlgTONIX::Load()
{
    const std::string path = chooseFile_(false);
    if (path.empty())
        return;
    // The handle tells the window to re-read it.
    if (const auto h = Handle())
        h->ReadProfile(path);
}

void CDlgTONIX::SaveAs()
{
    const std::string path = chooseFile_(true);
    if (path.empty())
        return;
    if (const auto h = Handle())
        h->WriteProfile(path);
}

void CDlgTONIX::OnOk()
{
    Notifier{state_->notifyWindow, state_->okMessage}.Post();
    Destroy();
}

void CDlgTONIX::OnCancel()
{
    if (closing_)
        return;
    Notifier{state_->notifyWindow, state_->cancelMessage}.Post();
    if (const auto h = Handle()) {
        ToneState state = h->State();
        state.params = opening_.params;
        state.levels = opening_.levels;
        h->Restore(state);
    }
    // The last conversion shows the restored settings, also when the window
    // was comparing.
    {
        const QSignalBlocker quiet(original_);
        original_->setChecked(false);
    }
    Refresh();
    Destroy();
}

void CDlgTONIX::Destroy()
{
    if (closing_)
        return;
    closing_ = true;
    state_->SetWindowTarget(nullptr);
    hide();
    deleteLater();
}

bool CDlgTONIX::OnMessage(uint32_t msg, uintptr_t wParam, intptr_t)
{
    if (closing_)
        return true;
    switch (msg) {
    case ToneDialogObject::msgReplaced:
        if (wParam != 0)
            working_ = ToneContext::ResetState(settings_);
        Refresh();
        return true;
    case ToneDialogObject::msgClose:
        Destroy();
        return true;
    default:
        return false;
    }
}

bool CDlgTONIX::OnPayloadMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam,
                                 std::unique_ptr<ui::MessagePayload>& payload)
{
    if (msg != ToneDialogObject::msgHistogram)
        return OnMessage(msg, wParam, lParam);
    const auto* counts = ui::PayloadValue<std::shared_ptr<const HistogramCounts>>(payload.get());
    if (!closing_ && counts != nullptr && *counts)
        histogram_->SetCounts(**counts);
    return true;
}

void CDlgTONIX::keyPressEvent(QKeyEvent* event)
{
    // Enter moves on to the next control and Escape is swallowed: neither
    // closes the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CDlgTONIX::closeEvent(QCloseEvent* event)
{
    OnCancel();
    event->accept();
}

} // namespace tone

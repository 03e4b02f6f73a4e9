#include "wave/ui/GVCfgDlg.h"

#include "controls/ui/ColorBtn.h"
#include "overlay/ColorRef.h"
#include "platform/ui/StringText.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "wave/LineStyles.h"
#include "wave/WaveBlock.h"
#include "wave/ui/GVChList.h"
#include "wave/ui/WarningBox.h"
#include "wave/ui/YAxisRangeDlg.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kItemRole = Qt::UserRole + 1;
constexpr uint32_t kColourNotice = 1624;

QString Text(uint32_t id) { return QString::fromStdString(win::LoadStringText(id)); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

template <class T>
T* Tagged(T* widget, int id)
{
    widget->setProperty("controlId", id);
    return widget;
}

template <class T>
T* ItemData(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<T*>(item->data(0, kItemRole).value<quintptr>()) : nullptr;
}

void SetItemData(QTreeWidgetItem* item, const void* data)
{
    item->setData(0, kItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(data)));
}

} // namespace

// Axis names are edited in the tree; the dialog decides whether a name is
// taken, and knows while an edit runs.
class AxisNameDelegate : public QStyledItemDelegate {
public:
    explicit AxisNameDelegate(CGVCfgDlg* dialog) : QStyledItemDelegate(dialog), dialog_(dialog) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.parent().isValid())
            return nullptr;
        dialog_->labelEditing_ = true;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* edit = qobject_cast<QLineEdit*>(editor);
        QTreeWidgetItem* item = dialog_->tree_->itemFromIndex(index);
        if (edit && item && dialog_->EndRename(item, edit->text()))
            QStyledItemDelegate::setModelData(editor, model, index);
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        dialog_->labelEditing_ = false;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

private:
    CGVCfgDlg* dialog_;
};

CGVCfgDlg::CGVCfgDlg(std::vector<const wave::WaveChannel*> blocks, const WaveChannelInfo& config,
                     bool referenceGroup, wave::GraphDefaults defaults, QWidget* parent)
    : QDialog(parent), model_(std::move(blocks), config, std::move(defaults))
{
    chooseColor_ = [this](uint32_t& colour) {
        const QColor chosen = QColorDialog::getColor(QColorOf(colour), this);
        if (!chosen.isValid())
            return false;
        colour = ColorRefOf(chosen);
        return true;
    };
    Build(referenceGroup);
}

CGVCfgDlg::~CGVCfgDlg() = default;

QWidget* CGVCfgDlg::Control(int id) const
{
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->property("controlId").toInt() == id)
            return child;
    }
    return nullptr;
}

void CGVCfgDlg::Build(bool referenceGroup)
{
    setWindowTitle(ui::StringText(uitext::GraphDisplaySettings));
    setProperty("dialogId", 434);
    const GraphFrameSettings& frame = model_.Frame();
    const bool several = model_.HasSeveralBuffers();

    // Titles and colours.
    title_ = Tagged(new QLineEdit(Q(wave::FieldText(frame.title, 64)), this), 1729);
    subtitle_ = Tagged(new QLineEdit(Q(wave::FieldText(frame.subtitle, 64)), this), 1730);
    const auto colourButton = [this](int id, uint32_t colour) {
        auto* button = Tagged(new ColorSelBtn(this), id);
        button->SetColor(colour);
        button->SetNotify(kColourNotice, static_cast<quintptr>(id));
        connect(button, &ColorSelBtn::Notify, this, [this] {
            model_.SetModified();
            UpdateApply();
        });
        return button;
    };
    inner_ = colourButton(1734, frame.colBk1);
    outer_ = colourButton(1735, frame.colBk2);
    gridColour_ = colourButton(1733, frame.colGrid);
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(ui::StringText(uitext::Title), this), 0, 0);
    top->addWidget(title_, 0, 1);
    top->addWidget(new QLabel(ui::StringText(uitext::BackgroundOnInsideOfGraph), this), 0, 2);
    top->addWidget(inner_, 0, 3);
    top->addWidget(new QLabel(ui::StringText(uitext::SubTitle), this), 1, 0);
    top->addWidget(subtitle_, 1, 1);
    top->addWidget(new QLabel(ui::StringText(uitext::BackgroundOnOutsideOfGraph), this), 1, 2);
    top->addWidget(outer_, 1, 3);

    // Grid.
    auto* gridBox = new QGroupBox(ui::StringText(uitext::GridLineSettings), this);
    auto* grid = new QGridLayout(gridBox);
    gridX_ = Tagged(new QCheckBox("X", gridBox), 1736);
    gridY_ = Tagged(new QCheckBox("Y", gridBox), 1738);
    gridX_->setChecked(frame.grid == 1 || frame.grid == 3);
    gridY_->setChecked(frame.grid == 2 || frame.grid == 3);
    xInterval_ = Tagged(new QLineEdit(Q(model_.XIntervalText()), gridBox), 1739);
    yInterval_ = Tagged(new QLineEdit(Q(win::FormatString("%f", frame.intervalH)), gridBox), 1740);
    unit_ = Tagged(new QLabel(Text(model_.XIntervalUnit()), gridBox), 1756);
    grid->addWidget(new QLabel(ui::StringText(uitext::GridLines), gridBox), 0, 0);
    grid->addWidget(gridX_, 0, 1);
    grid->addWidget(gridY_, 0, 2);
    grid->addWidget(new QLabel(ui::StringText(uitext::GridLineFrequencies), gridBox), 1, 0);
    grid->addWidget(xInterval_, 1, 1);
    grid->addWidget(unit_, 1, 2);
    grid->addWidget(yInterval_, 1, 3);
    grid->addWidget(new QLabel(ui::StringText(uitext::LineColor), gridBox), 2, 0);
    grid->addWidget(gridColour_, 2, 1);

    // Hidden channels, the axis tree and the buttons between them.
    hidden_ = Tagged(new QTreeWidget(this), 1711);
    hidden_->setRootIsDecorated(false);
    hidden_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QStringList hiddenHeaders;
    QList<int> hiddenWidths;
    if (several) {
        hiddenHeaders << Text(wave::IDS_INFO_INPUT_DEVICE);
        hiddenWidths << 100;
    }
    hiddenHeaders << Text(wave::IDS_CHANNEL_NO_COLUMN) << Text(wave::IDS_CHANNEL_NAME_COLUMN);
    hiddenWidths << 40 << 100;
    hidden_->setHeaderLabels(hiddenHeaders);
    for (int i = 0; i < hiddenWidths.size(); ++i)
        hidden_->header()->resizeSection(i, hiddenWidths[i]);
    tree_ = Tagged(new QTreeWidget(this), 1716);
    tree_->setHeaderHidden(true);
    tree_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::SelectedClicked);
    tree_->setItemDelegate(new AxisNameDelegate(this));
    const auto button = [this](const QString& text, int id, void (CGVCfgDlg::*handler)()) {
        auto* b = Tagged(new QPushButton(text, this), id);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(button("=>", 1713, &CGVCfgDlg::OnShow));
    moves->addWidget(button("<=", 1715, &CGVCfgDlg::OnHide));
    moves->addWidget(button(ui::StringText(uitext::JoinAll), 1718, &CGVCfgDlg::OnJoinAll));
    moves->addWidget(button(ui::StringText(uitext::SeparateAll), 1719, &CGVCfgDlg::OnSeparateAll));
    moves->addStretch();
    auto* hiddenColumn = new QVBoxLayout;
    hiddenColumn->addWidget(new QLabel(ui::StringText(uitext::ChannelsWhichNotDisplay), this));
    hiddenColumn->addWidget(hidden_);
    auto* treeColumn = new QVBoxLayout;
    treeColumn->addWidget(new QLabel(ui::StringText(uitext::YAxis), this));
    treeColumn->addWidget(tree_);
    auto* axisButtons = new QHBoxLayout;
    axisButtons->addWidget(button(ui::StringText(uitext::AddYAxis), 1720, &CGVCfgDlg::OnAddAxis));
    axisButtons->addWidget(button(ui::StringText(uitext::DeleteYAxis), 1721, &CGVCfgDlg::OnDeleteAxis));
    treeColumn->addLayout(axisButtons);

    // The selected axis.
    auto* axisBox = new QGroupBox(ui::StringText(uitext::YAxisSettings), this);
    auto* axisLayout = new QVBoxLayout(axisBox);
    scale_ = Tagged(new QLineEdit(axisBox), 1727);
    scale_->setReadOnly(true);
    auto* scaleRow = new QHBoxLayout;
    scaleRow->addWidget(new QLabel(ui::StringText(uitext::YAxisScaleControl), axisBox));
    scaleRow->addWidget(scale_, 1);
    scaleRow->addWidget(button(ui::StringText(uitext::Change), 1728, &CGVCfgDlg::OnChangeScale));
    axisLayout->addLayout(scaleRow);
    axisLayout->addWidget(new QLabel(ui::StringText(uitext::SettingsOfDisplayedChannels), axisBox));
    list_ = new CGVChList(axisBox, several);
    axisLayout->addWidget(list_);
    connect(list_, &CGVChList::ColorRequested, this, &CGVCfgDlg::OnColorRequested);
    connect(list_, &CGVChList::CellEdited, this, &CGVCfgDlg::OnCellEdited);

    // The G-S graph's reference.
    auto* referenceBox = new QGroupBox(ui::StringText(uitext::GSGrahpReferencePosition), this);
    auto* referenceLayout = new QHBoxLayout(referenceBox);
    ground_ = Tagged(new QRadioButton(ui::StringText(uitext::Ground), referenceBox), 2636);
    vehicle_ = Tagged(new QRadioButton(ui::StringText(uitext::Vehicle), referenceBox), 2635);
    reference_ = Tagged(new QComboBox(referenceBox), 2638);
    referenceLayout->addWidget(ground_);
    referenceLayout->addWidget(vehicle_);
    referenceLayout->addWidget(new QLabel(ui::StringText(uitext::ReferencePositionChannel), referenceBox));
    referenceLayout->addWidget(reference_, 1);

    auto* middle = new QHBoxLayout;
    middle->addLayout(hiddenColumn, 2);
    middle->addLayout(moves);
    middle->addLayout(treeColumn, 2);
    middle->addWidget(axisBox, 5);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = Tagged(new QPushButton("OK", this), 1);
    ok->setDefault(true);
    auto* cancel = Tagged(new QPushButton(ui::StringText(uitext::Cancel), this), 2);
    cancel->setAutoDefault(false);
    applyButton_ = Tagged(new QPushButton(ui::StringText(uitext::Apply), this), 1726);
    applyButton_->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &CGVCfgDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CGVCfgDlg::reject);
    connect(applyButton_, &QPushButton::clicked, this, &CGVCfgDlg::OnApply);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(applyButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(gridBox);
    layout->addLayout(middle, 1);
    layout->addWidget(referenceBox);
    layout->addLayout(buttons);

    // Edits take effect when they are left.
    connect(title_, &QLineEdit::editingFinished, this, [this] {
        if (const wave::Refusal refusal = model_.SetTitle(title_->text().toStdString()))
            wave::ShowWarning(refusal);
        UpdateApply();
    });
    connect(subtitle_, &QLineEdit::editingFinished, this, [this] {
        if (const wave::Refusal refusal = model_.SetSubtitle(subtitle_->text().toStdString()))
            wave::ShowWarning(refusal);
        UpdateApply();
    });
    connect(xInterval_, &QLineEdit::editingFinished, this, [this] {
        model_.SetXIntervalText(xInterval_->text().toStdString());
        UpdateApply();
    });
    connect(yInterval_, &QLineEdit::editingFinished, this, [this] {
        model_.SetYIntervalText(yInterval_->text().toStdString());
        UpdateApply();
    });
    for (QCheckBox* box : {gridX_, gridY_}) {
        connect(box, &QCheckBox::clicked, this, [this] {
            model_.SetGrid(gridX_->isChecked(), gridY_->isChecked());
            UpdateApply();
        });
    }
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        const QTreeWidgetItem* root = item && item->parent() ? item->parent() : item;
        ShowAxis(ItemData<const wave::GVAxisItem>(root));
    });

    if (referenceGroup && !model_.Blocks().empty() && model_.Blocks().front()) {
        const wave::WaveChannel& first = *model_.Blocks().front();
        for (uint32_t c = 0; c < first.GetChannelCount(); ++c)
            reference_->addItem(Q(first.ChannelName(c)));
        reference_->setCurrentIndex(0);
        const int stored = model_.Frame().referenceChannel;
        vehicle_->setChecked(stored != 0);
        ground_->setChecked(stored == 0);
        reference_->setEnabled(stored != 0);
        if (stored > 0 && stored <= reference_->count())
            reference_->setCurrentIndex(stored - 1);
        connect(ground_, &QRadioButton::clicked, this, [this] {
            reference_->setEnabled(false);
            model_.SetReference(0);
            UpdateApply();
        });
        connect(vehicle_, &QRadioButton::clicked, this, [this] {
            reference_->setEnabled(true);
            model_.SetReference(reference_->currentIndex() + 1);
            UpdateApply();
        });
        connect(reference_, &QComboBox::activated, this, [this] {
            model_.SetReference(vehicle_->isChecked() ? reference_->currentIndex() + 1 : 0);
            UpdateApply();
        });
    } else {
        for (QWidget* w : {static_cast<QWidget*>(ground_), static_cast<QWidget*>(vehicle_),
                           static_cast<QWidget*>(reference_)})
            w->setEnabled(false);
    }
    FillControls();
    model_.SetModified(false);
    UpdateApply();
    resize(1100, 640);
}

int CGVCfgDlg::AxisIndex(const wave::GVAxisItem* axis) const
{
    for (int i = 0; i < model_.AxisCount(); ++i) {
        if (&model_.Axis(i) == axis)
            return i;
    }
    return -1;
}

int CGVCfgDlg::SelectedAxis() const
{
    const QTreeWidgetItem* item = tree_->currentItem();
    const QTreeWidgetItem* root = item && item->parent() ? item->parent() : item;
    return AxisIndex(ItemData<const wave::GVAxisItem>(root));
}

void CGVCfgDlg::FillControls(const wave::GVAxisItem* select)
{
    hidden_->clear();
    for (const wave::GVChannelItem* item : model_.Hidden()) {
        QStringList texts;
        if (model_.HasSeveralBuffers())
            texts << Q(model_.DeviceName(*item));
        texts << QString::number(model_.ChannelNumber(*item)) << Q(model_.ChannelName(*item));
        auto* row = new QTreeWidgetItem(hidden_, texts);
        SetItemData(row, item);
    }
    QTreeWidgetItem* selected = nullptr;
    {
        const QSignalBlocker quiet(tree_);
        tree_->clear();
        for (int i = 0; i < model_.AxisCount(); ++i) {
            const wave::GVAxisItem& axis = model_.Axis(i);
            auto* root = new QTreeWidgetItem(tree_, {Q(axis.name)});
            root->setFlags(root->flags() | Qt::ItemIsEditable);
            SetItemData(root, &axis);
            for (const wave::GVChannelItem* item : axis.channels) {
                auto* child = new QTreeWidgetItem(root, {Q(model_.TreeLabel(*item))});
                SetItemData(child, item);
            }
            root->setExpanded(true);
            if (&axis == select || (!select && i == 0))
                selected = root;
        }
    }
    list_->setRowCount(0);
    scale_->clear();
    if (selected)
        tree_->setCurrentItem(selected);
    else
        ShowAxis(nullptr);
}

void CGVCfgDlg::ShowAxis(const wave::GVAxisItem* axis)
{
    list_->setRowCount(0);
    if (!axis) {
        scale_->clear();
        return;
    }
    scale_->setText(Q(wave::DescribeYRange(axis->scale.mode, axis->scale.minimum, axis->scale.maximum)));
    for (wave::GVChannelItem* item : axis->channels) {
        list_->AddChannelRow(Q(model_.DeviceName(*item)), model_.ChannelNumber(*item), Q(model_.ChannelName(*item)),
                             Q(wave::GraphConfigModel::SwitchTexts()[item->linear ? 1 : 0]), item);
    }
    list_->SortRows();
}

void CGVCfgDlg::OnShow()
{
    const int axis = SelectedAxis();
    QList<QTreeWidgetItem*> rows = hidden_->selectedItems();
    if (axis < 0 || rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end(),
              [this](auto* a, auto* b) { return hidden_->indexOfTopLevelItem(a) < hidden_->indexOfTopLevelItem(b); });
    const int position = hidden_->indexOfTopLevelItem(rows.front());
    model_.ShowOnAxis(ItemData<wave::GVChannelItem>(rows.front()), axis);
    FillControls(&model_.Axis(axis));
    if (hidden_->topLevelItemCount() > 0) {
        QTreeWidgetItem* next = hidden_->topLevelItem(std::min(position, hidden_->topLevelItemCount() - 1));
        hidden_->setCurrentItem(next);
    }
    UpdateApply();
}

void CGVCfgDlg::OnHide()
{
    const QTreeWidgetItem* item = tree_->currentItem();
    if (!item)
        return;
    const int axis = SelectedAxis();
    if (item->parent())
        model_.HideChannel(ItemData<wave::GVChannelItem>(item));
    else
        model_.HideAxisChannels(axis);
    FillControls(axis >= 0 ? &model_.Axis(axis) : nullptr);
    UpdateApply();
}

void CGVCfgDlg::OnJoinAll()
{
    model_.JoinAll(SelectedAxis());
    FillControls();
    UpdateApply();
}

void CGVCfgDlg::OnSeparateAll()
{
    if (const wave::Refusal refusal = model_.SeparateAll(SelectedAxis())) {
        wave::ShowWarning(refusal);
        return;
    }
    FillControls();
    UpdateApply();
}

void CGVCfgDlg::OnAddAxis()
{
    if (const wave::Refusal refusal = model_.AddAxis(SelectedAxis())) {
        wave::ShowWarning(refusal);
        return;
    }
    const wave::GVAxisItem* added = &model_.Axis(model_.AxisCount() - 1);
    const int hiddenRow = hidden_->currentItem() ? hidden_->indexOfTopLevelItem(hidden_->currentItem()) : -1;
    FillControls(added);
    if (hiddenRow >= 0 && hiddenRow < hidden_->topLevelItemCount())
        hidden_->setCurrentItem(hidden_->topLevelItem(hiddenRow));
    tree_->setFocus();
    tree_->editItem(tree_->currentItem());
}

void CGVCfgDlg::OnDeleteAxis()
{
    const int axis = SelectedAxis();
    if (axis < 0)
        return;
    // The next axis is selected, else the one before.
    const wave::GVAxisItem* next = axis + 1 < model_.AxisCount() ? &model_.Axis(axis + 1)
                                   : axis > 0                    ? &model_.Axis(axis - 1)
                                                                 : nullptr;
    model_.DeleteAxis(axis);
    FillControls(next);
    UpdateApply();
}

bool CGVCfgDlg::EndRename(QTreeWidgetItem* item, const QString& text)
{
    // The warning takes the focus from the editor, which would end the edit
    // a second time.
    if (warning_)
        return false;
    const int axis = AxisIndex(ItemData<const wave::GVAxisItem>(item));
    if (const wave::Refusal refusal = model_.RenameAxis(axis, text.toStdString())) {
        warning_ = true;
        wave::ShowWarning(refusal);
        warning_ = false;
        return false;
    }
    UpdateApply();
    return true;
}

void CGVCfgDlg::OnChangeScale()
{
    const int axis = SelectedAxis();
    if (axis < 0)
        return;
    const wave::YScale now = model_.Axis(axis).scale;
    YAxisRangeDlg dialog(this, now.mode, now.minimum, now.maximum);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (model_.SetScale(axis, {dialog.GetScaleMode(), dialog.GetMin(), dialog.GetMax()})) {
        const wave::YScale& scale = model_.Axis(axis).scale;
        scale_->setText(Q(wave::DescribeYRange(scale.mode, scale.minimum, scale.maximum)));
    }
    UpdateApply();
}

void CGVCfgDlg::OnColorRequested(int row)
{
    wave::GVChannelItem* item = list_->ChannelAt(row);
    if (!item)
        return;
    uint32_t colour = item->color;
    if (chooseColor_ && chooseColor_(colour))
        model_.SetColor(*item, colour);
    list_->viewport()->update();
    UpdateApply();
}

void CGVCfgDlg::OnCellEdited(int row, int column, const QString& text)
{
    wave::GVChannelItem* item = list_->ChannelAt(row);
    if (!item)
        return;
    if (column == list_->GetLineStyleColumn()) {
        model_.SetLineStyleText(*item, text.toStdString());
    } else if (column == list_->GetSwitchColumn()) {
        model_.SetLinearText(*item, text.toStdString());
        if (QTableWidgetItem* cell = list_->item(row, column))
            cell->setText(Q(wave::GraphConfigModel::SwitchTexts()[item->linear ? 1 : 0]));
    }
    list_->viewport()->update();
    UpdateApply();
}

bool CGVCfgDlg::Valid() const
{
    const wave::Refusal refusal = model_.Validate(title_->text().toStdString(), subtitle_->text().toStdString());
    if (refusal)
        wave::ShowWarning(refusal);
    return !refusal;
}

void CGVCfgDlg::ReadFrameFromControls()
{
    model_.SetTitle(title_->text().toStdString());
    model_.SetSubtitle(subtitle_->text().toStdString());
    model_.SetXIntervalText(xInterval_->text().toStdString());
    model_.SetYIntervalText(yInterval_->text().toStdString());
    model_.SetGrid(gridX_->isChecked(), gridY_->isChecked());
    model_.SetReference(vehicle_->isChecked() ? reference_->currentIndex() + 1 : 0);
    model_.SetColours(inner_->GetColor(), outer_->GetColor(), gridColour_->GetColor());
    model_.SetModified();
}

void CGVCfgDlg::accept()
{
    if (labelEditing_ || !Valid())
        return;
    ReadFrameFromControls();
    QDialog::accept();
}

void CGVCfgDlg::reject()
{
    if (!labelEditing_)
        QDialog::reject();
}

void CGVCfgDlg::OnApply()
{
    if (!Valid() || !model_.IsModified() || !apply_)
        return;
    ReadFrameFromControls();
    apply_(model_.GetConfig());
    model_.SetApplied();
    UpdateApply();
}

void CGVCfgDlg::UpdateApply() { applyButton_->setEnabled(model_.IsModified()); }

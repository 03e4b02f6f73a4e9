#include "app/ui/SuperimposeDialogs.h"

#include "controls/ui/InPlaceCombo.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kCancelText = 64678;

// The rows of the item selection, in item order.
constexpr uint32_t kItemTexts[CSpiParam::kItemCount] = {
    IDS_SPI_ITEM_ID,    IDS_SPI_ITEM_SCENE, IDS_SPI_ITEM_TRIGGER, IDS_SPI_ITEM_TRIGGER_TIME, IDS_SPI_ITEM_FRAME,
    IDS_SPI_ITEM_NICKNAME, IDS_SPI_ITEM_CID, IDS_SPI_ITEM_REC_RATE, IDS_SPI_ITEM_SHUTTER,  IDS_SPI_ITEM_DEV_TYPE};

QDialogButtonBox* OkCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("2"));
    buttons->button(QDialogButtonBox::Cancel)->setText(ui::StringText(kCancelText));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

template <class W>
W* Named(W* widget, int id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

// The font's pitch-and-family byte as the settings keep it.
uint8_t KeptPitch(uint8_t pitchAndFamily)
{
    return static_cast<uint8_t>((pitchAndFamily & 0xFD) | 1);
}

} // namespace

// ---- item selection -----------------------------------------------------

CSpiCustomDlg::CSpiCustomDlg(CSpiParam& edited, SuperimposeSettingsRef app, QWidget* parent)
    : QDialog(parent), edited_(edited), saved_(edited), app_(std::move(app))
{
    setWindowTitle(ui::StringText(spidlg::SelectCaption));
    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(ui::StringText(spidlg::SelectPrompt), this));
    list_ = Named(new QListWidget(this), 1947);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int i = 0; i < CSpiParam::kItemCount; ++i) {
        auto* item = new QListWidgetItem(ui::StringText(kItemTexts[i]), list_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(edited_.GetItem(i) != 0 ? Qt::Checked : Qt::Unchecked);
    }
    top->addWidget(list_);
    top->addWidget(OkCancel(this));
    connect(list_, &QListWidget::itemChanged, this, &CSpiCustomDlg::OnItemChanged);
    // Filling the list applied nothing: only clicks from here on do.
    initialised_ = true;
    customFontChoice_ = app_.conversion.siUseSiCustomFont;
    customFont_ = app_.conversion.siCustomFont;
}

void CSpiCustomDlg::OnItemChanged(QListWidgetItem* item)
{
    if (!initialised_ || !item)
        return;
    const int row = list_->row(item);
    const bool checked = item->checkState() == Qt::Checked;
    // Only a check box that changed applies.
    if ((edited_.GetItem(row) != 0) == checked)
        return;
    StoreChecks();
    ApplyToApplication(edited_);
}

void CSpiCustomDlg::StoreChecks()
{
    for (int i = 0; i < CSpiParam::kItemCount; ++i) {
        const int value = list_->item(i)->checkState() == Qt::Checked ? 1 : 0;
        edited_.SetItem(i, &value);
    }
}

void CSpiCustomDlg::ApplyToApplication(const CSpiParam& settings)
{
    app_.items = settings;
    if (app_.redraw)
        app_.redraw();
}

void CSpiCustomDlg::accept()
{
    StoreChecks();
    QDialog::accept();
}

void CSpiCustomDlg::reject()
{
    ApplyToApplication(saved_);
    QDialog::reject();
}

// ---- item list and style ------------------------------------------------

SpiItemList::SpiItemList(QWidget* parent) : CObrGridCtrl(parent) {}

CInPlaceCombo* SpiItemList::OpenCombo(int row, const std::vector<std::string>& entries, int selection)
{
    if (row < 0 || row >= GetItemCount())
        return nullptr;
    if (!combo_)
        combo_ = new CInPlaceCombo(this); // a child of the list
    const QRect cell = GetCellRect(row, 1);
    combo_->OpenOnCell(cell.adjusted(1, -1, 1, 1), 55556, row, 1, entries, {}, selection, false, true);
    combo_->setObjectName(QStringLiteral("55556"));
    return combo_;
}

intptr_t SpiItemList::OnEndLabelEdit(controls::ListNotice& notice)
{
    if (itemChosen)
        itemChosen(notice.row, notice.text);
    return 0;
}

void SpiItemList::mousePressEvent(QMouseEvent* event)
{
    CObrGridCtrl::mousePressEvent(event);
    HitTest hit;
    if (CellForClick(event->position().toPoint(), hit) && hit.row >= 0 && rowClicked)
        rowClicked(hit.row);
}

SpiItemDetailDlg::Style SpiItemDetailDlg::StyleOf(const AppSettings::Conversion& c)
{
    return {c.siUseSiCustomFont, c.siCustomFont, c.siFontSize, c.siFontColor, c.siItemAlignLeft,
            c.siItemAlignDistributed, c.siLayout, c.siLayoutList};
}

void SpiItemDetailDlg::PutStyle(AppSettings::Conversion& c, const Style& style)
{
    c.siUseSiCustomFont = style.customFontOn;
    c.siCustomFont = style.font;
    c.siFontSize = style.fontSize;
    c.siFontColor = style.fontColor;
    c.siItemAlignLeft = style.alignLeft;
    c.siItemAlignDistributed = style.distributed;
    c.siLayout = style.layout;
    c.siLayoutList = style.layoutList;
}

SpiItemDetailDlg::SpiItemDetailDlg(CSpiParam& edited, SuperimposeSettingsRef app, QWidget* parent)
    : QDialog(parent), edited_(edited), saved_(edited), app_(std::move(app)), savedStyle_(StyleOf(app_.conversion))
{
    const Style now = StyleOf(app_.conversion);
    fontSize_ = now.fontSize;
    fontColor_ = now.fontColor;
    font_ = now.font;
    customFontOn_ = now.customFontOn != 0 ? 1 : 0;
    alignLeft_ = now.alignLeft;
    distributed_ = now.distributed;
    app_.conversion.siUseSiCustomFont = customFontOn_;
    LoadLayoutList(now.layoutList, rows_);
    BuildWidgets();
    ShowRows();
    ShowFont();
}

void SpiItemDetailDlg::BuildWidgets()
{
    setWindowTitle(ui::StringText(spidlg::DetailCaption));
    auto* top = new QHBoxLayout(this);
    list_ = Named(new SpiItemList(this), 2465);
    list_->SetDlgCtrlID(2465);
    SetUpList();
    list_->setMinimumWidth(190);
    // A click anywhere on a row opens the drop-down over its item.
    list_->rowClicked = [this](int row) { OpenChoice(row); };
    list_->itemChosen = [this](int row, const std::string& text) { SetItemChoice(row, text); };
    top->addWidget(list_);

    auto* side = new QVBoxLayout;
    auto* fontBox = new QGroupBox(ui::StringText(spidlg::FontGroup), this);
    auto* fontGrid = new QGridLayout(fontBox);
    faceName_ = Named(new QLabel(fontBox), 2466);
    sizeText_ = Named(new QLabel(fontBox), 2467);
    auto* choose = Named(new QPushButton(QStringLiteral("..."), fontBox), 2462);
    connect(choose, &QPushButton::clicked, this, &SpiItemDetailDlg::ChooseFont);
    fontGrid->addWidget(faceName_, 0, 0);
    fontGrid->addWidget(choose, 0, 1);
    fontGrid->addWidget(sizeText_, 1, 0);
    side->addWidget(fontBox);

    auto* alignBox = new QGroupBox(ui::StringText(spidlg::AlignGroup), this);
    auto* alignRow = new QHBoxLayout(alignBox);
    left_ = Named(new QRadioButton(QStringLiteral("L"), alignBox), 2469);
    right_ = Named(new QRadioButton(QStringLiteral("R"), alignBox), 2470);
    distributedBox_ = Named(new QCheckBox(ui::StringText(spidlg::Distributed), alignBox), 2471);
    (alignLeft_ != 0 ? left_ : right_)->setChecked(true);
    distributedBox_->setChecked(distributed_ != 0);
    alignRow->addWidget(left_);
    alignRow->addWidget(right_);
    alignRow->addWidget(distributedBox_);
    side->addWidget(alignBox);
    connect(left_, &QRadioButton::clicked, this, [this] {
        alignLeft_ = 1;
        Apply();
    });
    connect(right_, &QRadioButton::clicked, this, [this] {
        alignLeft_ = 0;
        Apply();
    });
    connect(distributedBox_, &QCheckBox::clicked, this, [this](bool on) {
        distributed_ = on ? 1 : 0;
        Apply();
    });

    auto* apply = Named(new QPushButton(ui::StringText(spidlg::Apply), this), 2468);
    connect(apply, &QPushButton::clicked, this, &SpiItemDetailDlg::Apply);
    side->addWidget(apply);
    // "Compatible" is the custom font switched off.
    compatible_ = Named(new QCheckBox(ui::StringText(spidlg::Compatible), this), 2500);
    compatible_->setChecked(customFontOn_ == 0);
    connect(compatible_, &QCheckBox::clicked, this, [this](bool on) {
        customFontOn_ = on ? 0 : 1;
        Apply();
    });
    side->addWidget(compatible_);
    side->addStretch();
    side->addWidget(OkCancel(this));
    top->addLayout(side);
}

void SpiItemDetailDlg::SetUpList()
{
    list_->InsertColumn(0, ui::StringText(IDS_SPI_LOCATION), ListCtrl::kFormatLeft, 60);
    list_->InsertColumn(1, ui::StringText(IDS_SPI_ITEM), ListCtrl::kFormatLeft, 100);
    list_->SetGridLines(true);
    list_->SetRowSelect(1);
}

void SpiItemDetailDlg::ShowRows()
{
    list_->DeleteAllItems();
    for (size_t i = 0; i < rows_.size(); ++i) {
        const int row = list_->InsertItem(static_cast<int>(i), QString::fromStdString(rows_[i].location));
        list_->SetItemText(row, 1, QString::fromStdString(rows_[i].item));
        list_->SetItemData(row, 1);
    }
}

void SpiItemDetailDlg::ShowFont()
{
    faceName_->setText(QString::fromStdString(font_.faceName));
    sizeText_->setText(QString::fromStdString(SpiFontSizeText(fontSize_)));
}

QComboBox* SpiItemDetailDlg::OpenChoice(int row)
{
    if (row < 0 || static_cast<size_t>(row) >= rows_.size())
        return nullptr;
    const std::string& starting = rows_[static_cast<size_t>(row)].item;
    choiceStart_ = starting;
    choiceSnapshot_ = rows_;
    std::vector<std::string> entries(kSpiItemChoices.begin(), kSpiItemChoices.end());
    // A starting item outside the choices is offered too.
    auto at = std::find(entries.begin(), entries.end(), starting);
    if (at == entries.end())
        at = entries.insert(entries.end(), starting);
    return list_->OpenCombo(row, entries, static_cast<int>(at - entries.begin()));
}

void SpiItemDetailDlg::SetItemChoice(int row, const std::string& text)
{
    if (row < 0 || static_cast<size_t>(row) >= rows_.size() || rows_[static_cast<size_t>(row)].item == text)
        return;
    if (text != choiceStart_ || choiceSnapshot_.size() != rows_.size()) {
        rows_[static_cast<size_t>(row)].item = text;
        list_->SetItemText(row, 1, QString::fromStdString(text));
        return;
    }
    // Each row gets its own item back, so rows of one location keep theirs.
    rows_ = choiceSnapshot_;
    for (size_t i = 0; i < rows_.size(); ++i)
        list_->SetItemText(static_cast<int>(i), 1, QString::fromStdString(rows_[i].item));
}

void SpiItemDetailDlg::ChooseFont()
{
    QFont current(QString::fromStdString(font_.faceName));
    current.setPointSizeF(fontSize_ > 0 ? fontSize_ / 10.0 : 12.0);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, current, this);
    if (ok) {
        font_.faceName = chosen.family().toStdString().substr(0, SpiLogFont::kFaceNameMax);
        font_.pitchAndFamily = KeptPitch(font_.pitchAndFamily);
        fontSize_ = static_cast<int>(std::lround(chosen.pointSizeF() * 10.0));
        font_.height = SpiFontHeightOfSize(fontSize_);
        ShowFont();
    }
    Apply();
}

void SpiItemDetailDlg::Apply()
{
    const SpiLayoutTexts texts = BuildSpiLayoutTexts(rows_);
    for (int i = 0; i < kSpiFlagCount; ++i)
        edited_.SetItem(i, &texts.flags[static_cast<size_t>(i)]);
    PutStyle(app_.conversion,
             {customFontOn_, font_, fontSize_, fontColor_, alignLeft_, distributed_, texts.layout, texts.layoutList});
    app_.items = edited_;
    if (app_.redraw)
        app_.redraw();
}

void SpiItemDetailDlg::accept()
{
    Apply();
    QDialog::accept();
}

void SpiItemDetailDlg::reject()
{
    // The style goes back before the redraw, so the frame shows what the
    // restored settings say.
    app_.items = saved_;
    PutStyle(app_.conversion, savedStyle_);
    if (app_.redraw)
        app_.redraw();
    QDialog::reject();
}

// ---- custom frame time --------------------------------------------------

CSpiTimeCustomDlg::CSpiTimeCustomDlg(int16_t frameType, int16_t unitSetting, int16_t digitsSetting,
                                     SuperimposeSettingsRef app, QWidget* parent)
    : QDialog(parent), app_(std::move(app)), savedFrameType_(frameType), savedUnit_(unitSetting),
      savedDigits_(digitsSetting)
{
    setWindowTitle(ui::StringText(spidlg::TimeCaption));
    auto* top = new QVBoxLayout(this);
    auto* unitBox = new QGroupBox(ui::StringText(spidlg::UnitGroup), this);
    auto* unitRow = new QHBoxLayout(unitBox);
    auto* units = new QButtonGroup(this);
    const std::pair<int, const char*> unitButtons[] = {{2456, "    s"}, {2457, "  ms"}, {2458, "   us"}};
    unitChoice_ = SpiTimeUnitChoice(unitSetting);
    for (int i = 0; i < 3; ++i) {
        auto* button = Named(new QRadioButton(QString::fromLatin1(unitButtons[i].second), unitBox), unitButtons[i].first);
        button->setChecked(unitChoice_ == i + 1);
        units->addButton(button, i + 1);
        unitRow->addWidget(button);
    }
    connect(units, &QButtonGroup::idClicked, this, [this](int choice) {
        unitChoice_ = choice;
        StoreUnit(choice);
    });
    displayUnit_ = Named(new QCheckBox(ui::StringText(spidlg::DisplayUnit), unitBox), 2459);
    displayUnit_->setChecked(SpiTimeShowsUnit(unitSetting));
    connect(displayUnit_, &QCheckBox::clicked, this, [this] { StoreUnit(unitChoice_); });
    unitRow->addWidget(displayUnit_);
    top->addWidget(unitBox);

    auto* digitsRow = new QHBoxLayout;
    digitsRow->addWidget(new QLabel(ui::StringText(spidlg::DecimalPlaces), this));
    digits_ = Named(new QComboBox(this), 2460);
    for (const std::string& entry : SpiTimeDigitEntries())
        digits_->addItem(QString::fromStdString(entry));
    // A setting that is no entry leaves the list without a selection.
    digits_->setCurrentIndex(digits_->findText(QString::number(digitsSetting)));
    connect(digits_, &QComboBox::activated, this, &CSpiTimeCustomDlg::OnDigitsChosen);
    digitsRow->addWidget(digits_);
    top->addLayout(digitsRow);
    top->addWidget(OkCancel(this));
}

void CSpiTimeCustomDlg::StoreUnit(int choice)
{
    app_.conversion.spiFtimeUnit = SpiTimeUnitSetting(choice, displayUnit_->isChecked());
    if (app_.redraw)
        app_.redraw();
}

void CSpiTimeCustomDlg::OnDigitsChosen(int index)
{
    app_.conversion.spiFtimeDigits = index >= 0 ? SpiTimeDigitsOfText(digits_->itemText(index).toStdString()) : 0;
    if (app_.redraw)
        app_.redraw();
}

void CSpiTimeCustomDlg::reject()
{
    app_.conversion.siFrameType = savedFrameType_;
    app_.conversion.spiFtimeUnit = savedUnit_;
    app_.conversion.spiFtimeDigits = savedDigits_;
    if (app_.redraw)
        app_.redraw();
    QDialog::reject();
}

#include "options/ui/ReportExportSettingsDlg.h"

#include "controls/ui/ColorBtn.h"
#include "foundation/TextFormat.h"
#include "options/AppSettingsStore.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QButtonGroup* Radios(QWidget* owner, QHBoxLayout* row, std::initializer_list<QString> texts, const char* name)
{
    auto* group = new QButtonGroup(owner);
    int id = 0;
    for (const QString& text : texts) {
        auto* radio = new QRadioButton(text, owner);
        radio->setObjectName(QString::fromLatin1(name) + QString::number(id));
        group->addButton(radio, id++);
        row->addWidget(radio);
    }
    row->addStretch();
    return group;
}

QLineEdit* NumberEdit(QWidget* owner, const char* name)
{
    auto* edit = new QLineEdit(owner);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setValidator(new QIntValidator(0, 99999, edit)); // digits only
    edit->setMaximumWidth(70);
    return edit;
}

void Check(QButtonGroup* group, int id)
{
    if (QAbstractButton* button = group->button(id))
        button->setChecked(true);
}

} // namespace

CReportExportSettingsDlg::CReportExportSettingsDlg(_APP_SETTINGS& store, QWidget* parent)
    : QWidget(parent), store_(store), record_(store.ReportExport)
{
    setObjectName(QStringLiteral("CReportExportSettingsDlg"));
    auto* layout = new QVBoxLayout(this);

    auto* common = new QGroupBox(ui::StringText(uitext::CommonSettings), this);
    auto* commonForm = new QFormLayout(common);
    format_ = new QComboBox(common);
    format_->setObjectName(QStringLiteral("exportFormat"));
    format_->addItems({QStringLiteral("BMP"), QStringLiteral("JPEG"), QStringLiteral("Word"), QStringLiteral("PowerPoint")});
    commonForm->addRow(ui::StringText(uitext::ExportFormat), format_);
    auto* colorRow = new QHBoxLayout;
    color_ = Radios(common, colorRow, {ui::StringText(uitext::Color), ui::StringText(uitext::Mono)}, "colorMode");
    commonForm->addRow(ui::StringText(uitext::ColorFormat), colorRow);
    auto* gridRow = new QHBoxLayout;
    grid_ = Radios(common, gridRow, {tr("OFF"), tr("ON")}, "grid");
    commonForm->addRow(ui::StringText(uitext::Visible), gridRow);
    gridColor_ = new CColorBtn(common);
    gridColor_->setObjectName(QStringLiteral("gridColor"));
    commonForm->addRow(ui::StringText(uitext::GridColor), gridColor_);
    auto* intervalRow = new QHBoxLayout;
    intervalType_ = Radios(common, intervalRow, {ui::StringText(uitext::ByPixelInterval), ui::StringText(uitext::ByNumOfGrid)}, "intervalType");
    commonForm->addRow(ui::StringText(uitext::Interval), intervalRow);
    auto* intervalEditRow = new QHBoxLayout;
    interval_ = NumberEdit(common, "gridInterval");
    unit_ = new QLabel(QStringLiteral("px"), common);
    unit_->setObjectName(QStringLiteral("gridUnit"));
    intervalEditRow->addWidget(interval_);
    intervalEditRow->addWidget(unit_);
    intervalEditRow->addStretch();
    commonForm->addRow(QString(), intervalEditRow);
    layout->addWidget(common);

    auto* office = new QGroupBox(ui::StringText(uitext::WordPowerPointExport), this);
    auto* officeForm = new QFormLayout(office);
    auto* countRow = new QHBoxLayout;
    vertical_ = NumberEdit(office, "layoutVertical");
    horizontal_ = NumberEdit(office, "layoutHorizontal");
    countRow->addWidget(new QLabel(ui::StringText(uitext::Virtical), office));
    countRow->addWidget(vertical_);
    countRow->addWidget(new QLabel(ui::StringText(uitext::XHorizontal), office));
    countRow->addWidget(horizontal_);
    countRow->addStretch();
    officeForm->addRow(ui::StringText(uitext::ImageLayout), countRow);
    auto* wrapRow = new QHBoxLayout;
    wrap_ = Radios(office, wrapRow, {QStringLiteral("Z"), QStringLiteral("N")}, "wrap");
    officeForm->addRow(ui::StringText(uitext::WrapDirection), wrapRow);
    lockAspect_ = new QCheckBox(ui::StringText(uitext::LockAspectRatioPowerPointOnly), office);
    lockAspect_->setObjectName(QStringLiteral("layoutLockAspect"));
    printNames_ = new QCheckBox(ui::StringText(uitext::PrintImageFileNamesToReportPowerPointOnl), office);
    printNames_->setObjectName(QStringLiteral("printNames"));
    officeForm->addRow(lockAspect_);
    officeForm->addRow(printNames_);
    layout->addWidget(office);

    auto* image = new QGroupBox(ui::StringText(uitext::ImageExport), this);
    auto* imageForm = new QFormLayout(image);
    auto* scaleRow = new QHBoxLayout;
    scale_ = Radios(image, scaleRow, {ui::StringText(uitext::Original), QStringLiteral("50%"), QStringLiteral("25%"), ui::StringText(uitext::Custom)}, "scale");
    imageForm->addRow(ui::StringText(uitext::Scale), scaleRow);
    auto* sizeRow = new QHBoxLayout;
    width_ = NumberEdit(image, "customWidth");
    height_ = NumberEdit(image, "customHeight");
    sizeRow->addWidget(new QLabel(ui::StringText(uitext::Width), image));
    sizeRow->addWidget(width_);
    sizeRow->addWidget(new QLabel(ui::StringText(uitext::Height), image));
    sizeRow->addWidget(height_);
    sizeRow->addWidget(new QLabel(QStringLiteral("px"), image));
    sizeRow->addStretch();
    imageForm->addRow(QString(), sizeRow);
    customLock_ = new QCheckBox(ui::StringText(uitext::LockAspectRatio), image);
    customLock_->setObjectName(QStringLiteral("customLock"));
    imageForm->addRow(customLock_);
    layout->addWidget(image);
    layout->addStretch();

    const auto changed = [this] {
        Pull();
        UpdateControls();
    };
    connect(format_, qOverload<int>(&QComboBox::currentIndexChanged), this, changed);
    for (QButtonGroup* group : {color_, grid_, intervalType_, wrap_, scale_})
        connect(group, &QButtonGroup::idClicked, this, changed);
    for (QCheckBox* box : {lockAspect_, printNames_, customLock_})
        connect(box, &QCheckBox::clicked, this, [this] { Pull(); });
    connect(interval_, &QLineEdit::editingFinished, this, [this] { CheckNumber(interval_, record_.GridInterval); });
    connect(vertical_, &QLineEdit::editingFinished, this, [this] { CheckNumber(vertical_, record_.LayoutVerticalCount); });
    connect(horizontal_, &QLineEdit::editingFinished, this,
            [this] { CheckNumber(horizontal_, record_.LayoutHorizontalCount); });
    connect(width_, &QLineEdit::editingFinished, this, [this] { CheckNumber(width_, record_.ScaleCustomWidth); });
    connect(height_, &QLineEdit::editingFinished, this, [this] { CheckNumber(height_, record_.ScaleCustomHeight); });
    Push();
}

void CReportExportSettingsDlg::Push()
{
    // Setting the controls one by one must not pull the half-set ones back.
    const QSignalBlocker block(format_);
    format_->setCurrentIndex(record_.ExportFormat >= 0 && record_.ExportFormat < 4 ? record_.ExportFormat : -1);
    Check(color_, record_.ColorMode);
    Check(grid_, record_.GridVisible);
    gridColor_->SetColor(record_.GridColor);
    Check(intervalType_, record_.GridIntervalType);
    interval_->setText(QString::number(record_.GridInterval));
    vertical_->setText(QString::number(record_.LayoutVerticalCount));
    horizontal_->setText(QString::number(record_.LayoutHorizontalCount));
    Check(wrap_, record_.LayoutWrapDirection);
    lockAspect_->setChecked(record_.LayoutLockAspectRatio != 0);
    printNames_->setChecked(record_.LayoutPrintImageFileNamesToReport != 0);
    Check(scale_, record_.ScaleType);
    width_->setText(QString::number(record_.ScaleCustomWidth));
    height_->setText(QString::number(record_.ScaleCustomHeight));
    customLock_->setChecked(record_.ScaleCustomLockAspectRatio != 0);
}

void CReportExportSettingsDlg::Pull()
{
    record_.ExportFormat = format_->currentIndex();
    record_.ColorMode = color_->checkedId();
    record_.GridVisible = grid_->checkedId();
    record_.GridColor = gridColor_->GetColor();
    record_.GridIntervalType = intervalType_->checkedId();
    record_.GridInterval = CStringToLong(interval_->text().toStdString());
    record_.LayoutVerticalCount = CStringToLong(vertical_->text().toStdString());
    record_.LayoutHorizontalCount = CStringToLong(horizontal_->text().toStdString());
    record_.LayoutWrapDirection = wrap_->checkedId();
    record_.LayoutLockAspectRatio = lockAspect_->isChecked() ? 1 : 0;
    record_.LayoutPrintImageFileNamesToReport = printNames_->isChecked() ? 1 : 0;
    record_.ScaleType = scale_->checkedId();
    record_.ScaleCustomWidth = CStringToLong(width_->text().toStdString());
    record_.ScaleCustomHeight = CStringToLong(height_->text().toStdString());
    record_.ScaleCustomLockAspectRatio = customLock_->isChecked() ? 1 : 0;
}

const ReportExportSettings& CReportExportSettingsDlg::Record()
{
    Pull();
    return record_;
}

void CReportExportSettingsDlg::CheckNumber(QLineEdit* edit, int32_t& field)
{
    const std::string text = edit->text().toStdString();
    if (IsNumericCString(text) && CStringToLong(text) > 0) {
        edit->setText(QString::number(CStringToLong(text)));
        Pull();
    } else {
        edit->setText(QString::number(field));
    }
}

void CReportExportSettingsDlg::UpdateControls()
{
    const bool grid = record_.GridVisible == 1;
    const bool office = record_.ExportFormat == 2 || record_.ExportFormat == 3;
    const bool images = record_.ExportFormat == 0 || record_.ExportFormat == 1;
    gridColor_->setEnabled(grid);
    for (QAbstractButton* b : intervalType_->buttons())
        b->setEnabled(grid);
    interval_->setEnabled(grid);
    vertical_->setEnabled(office);
    horizontal_->setEnabled(office);
    for (QAbstractButton* b : wrap_->buttons())
        b->setEnabled(office);
    lockAspect_->setEnabled(record_.ExportFormat == 3);
    printNames_->setEnabled(record_.ExportFormat == 3);
    for (QAbstractButton* b : scale_->buttons())
        b->setEnabled(images);
    const bool custom = images && record_.ScaleType == 3;
    width_->setEnabled(custom);
    height_->setEnabled(custom);
    customLock_->setEnabled(custom);
    unit_->setText(record_.GridIntervalType == 1 ? ui::StringText(IDS_REPORT_GRIDS) : QStringLiteral("px"));
}

void CReportExportSettingsDlg::showEvent(QShowEvent* event)
{
    gridColor_->SetColor(record_.GridColor);
    Pull();
    UpdateControls();
    QWidget::showEvent(event);
}

void CReportExportSettingsDlg::hideEvent(QHideEvent* event)
{
    Pull();
    store_.ReportExport = record_;
    QWidget::hideEvent(event);
}

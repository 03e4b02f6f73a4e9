#include "overlay/ui/ImageMeasurementAnalysisDlg.h"

#include "controls/ui/ListCtrlEx.h"
#include "foundation/TextFormat.h"
#include "overlay/IMAnalysisList.h"
#include "overlay/IMTrackList.h"
#include "overlay/MeasurementHost.h"
#include "overlay/MeasurementOptions.h"
#include "overlay/MeasurementOverlays.h"
#include "overlay/OverlayList.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString Res(win::UINT id) { return QString::fromStdString(LoadResString(id)); }

constexpr win::UINT kTypeNames[] = {measure::IDS_ANALYSIS_DISTANCE, measure::IDS_ANALYSIS_ANGLE3,
                                    measure::IDS_ANALYSIS_ANGLE4, measure::IDS_ANALYSIS_BRIGHTNESS};
constexpr win::UINT kDescriptions[] = {measure::IDS_ANALYSIS_DESC_DISTANCE, measure::IDS_ANALYSIS_DESC_ANGLE3,
                                       measure::IDS_ANALYSIS_DESC_ANGLE4, measure::IDS_ANALYSIS_DESC_BRIGHTNESS};

int Ask(win::UINT id)
{
    return ui::MessageBox(LoadResString(id), ui::MB_YESNO | ui::MB_ICONWARNING, LoadResString(IDS_PROGRAM_NAME));
}

} // namespace

CImageMeasurementAnalysisDlg::CImageMeasurementAnalysisDlg(QWidget* parent) : CImageMeasurementTabDlg(parent)
{
    setWindowTitle(ui::StringText(measure::text::PageAnalysis));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* typeBox = new QGroupBox(ui::StringText(measure::text::AnalysisType), this);
    auto* typeLayout = new QVBoxLayout(typeBox);
    types_ = new QListWidget(typeBox);
    types_->setObjectName(QStringLiteral("2664"));
    for (win::UINT id : kTypeNames)
        types_->addItem(Res(id));
    typeLayout->addWidget(types_);
    description_ = new QPlainTextEdit(typeBox);
    description_->setObjectName(QStringLiteral("1765"));
    description_->setReadOnly(true);
    description_->setMaximumHeight(50);
    typeLayout->addWidget(description_);
    top->addWidget(typeBox);
    auto* settings = new QGroupBox(ui::StringText(measure::text::AnalysisSettings), this);
    auto* settingsLayout = new QGridLayout(settings);
    for (int k = 0; k < 4; ++k) {
        auto* label = new QLabel(QString(QChar('A' + k)), settings);
        auto* combo = new QComboBox(settings);
        combo->setObjectName(QStringLiteral("point%1").arg(k));
        settingsLayout->addWidget(label, k, 0);
        settingsLayout->addWidget(combo, k, 1);
        slotLabels_.push_back(label);
        slots_.push_back(combo);
    }
    add_ = new QPushButton(ui::StringText(measure::text::AddAnalysis), settings);
    add_->setObjectName(QStringLiteral("2666"));
    settingsLayout->addWidget(add_, 4, 0, 1, 2);
    top->addWidget(settings);
    auto* view = new QGroupBox(ui::StringText(measure::text::ViewSettings), this);
    auto* viewLayout = new QVBoxLayout(view);
    drawings_ = new QCheckBox(ui::StringText(measure::text::ShowDrawings), view);
    drawings_->setObjectName(QStringLiteral("2673"));
    annotation_ = new QCheckBox(ui::StringText(measure::text::ShowAnnotation), view);
    annotation_->setObjectName(QStringLiteral("2678"));
    selectedOnly_ = new QCheckBox(ui::StringText(measure::text::ShowSelectedAnalysisOnly), view);
    selectedOnly_->setObjectName(QStringLiteral("1934"));
    viewLayout->addWidget(drawings_);
    viewLayout->addWidget(annotation_);
    viewLayout->addWidget(selectedOnly_);
    top->addWidget(view);
    layout->addLayout(top);

    list_ = new CListCtrlEx(this);
    list_->setObjectName(QStringLiteral("2668"));
    SetListViewGridStyle(*list_);
    list_->AddColumn(Res(measure::IDS_COL_VISIBLE), 50, CListCtrlEx::kCheckBox);
    list_->AddColumn(Res(measure::IDS_COL_COLOR), 40, CListCtrlEx::kColour);
    list_->AddColumn(Res(measure::IDS_COL_NO), 30, CListCtrlEx::kPlainText);
    list_->AddColumn(Res(measure::IDS_COL_NAME), 145, CListCtrlEx::kEditText);
    list_->AddColumn(Res(measure::IDS_COL_VALUE), 95, CListCtrlEx::kPlainText);
    list_->AddColumn(Res(measure::IDS_COL_UNIT), 40, CListCtrlEx::kPlainText);
    list_->AddColumn(Res(measure::IDS_COL_TYPE), 80, CListCtrlEx::kPlainText);
    layout->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    delete_ = new QPushButton(ui::StringText(measure::text::Delete), this);
    delete_->setObjectName(QStringLiteral("2484"));
    deleteAll_ = new QPushButton(ui::StringText(measure::text::DeleteAll), this);
    deleteAll_->setObjectName(QStringLiteral("2485"));
    buttons->addWidget(delete_);
    buttons->addWidget(deleteAll_);
    buttons->addStretch();
    layout->addLayout(buttons);
    auto* cursor = new QHBoxLayout;
    cursorX_ = new QLineEdit(this);
    cursorX_->setObjectName(QStringLiteral("2473"));
    cursorY_ = new QLineEdit(this);
    cursorY_->setObjectName(QStringLiteral("1767"));
    cursorX_->setReadOnly(true);
    cursorY_->setReadOnly(true);
    cursor->addWidget(new QLabel(ui::StringText(measure::text::CursorPointX), this));
    cursor->addWidget(cursorX_);
    cursor->addWidget(new QLabel(QStringLiteral("Y"), this));
    cursor->addWidget(cursorY_);
    layout->addLayout(cursor);
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);

    const MeasurementOptions options = MeasurementSettings().Load();
    drawings_->setChecked(options.drawingVisible != 0);
    annotation_->setChecked(options.textVisible != 0);
    selectedOnly_->setChecked(options.selectedVisible != 0);
    delete_->setEnabled(false);
    deleteAll_->setEnabled(false);
    types_->setCurrentRow(0);
    SelectType(0);

    connect(types_, &QListWidget::currentRowChanged, this, [this] { OnTypeSelected(); });
    connect(add_, &QPushButton::clicked, this, &CImageMeasurementAnalysisDlg::OnAdd);
    connect(delete_, &QPushButton::clicked, this, &CImageMeasurementAnalysisDlg::OnDelete);
    connect(deleteAll_, &QPushButton::clicked, this, &CImageMeasurementAnalysisDlg::OnDeleteAll);
    for (QCheckBox* c : {drawings_, annotation_, selectedOnly_})
        connect(c, &QCheckBox::toggled, this, [this] {
            StoreChecks();
            ApplyVisibility();
            Redraw();
        });
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] {
        const int row = ListCtrlGetSelected(*list_);
        delete_->setEnabled(row >= 0);
        ApplyVisibility();
        Redraw();
    });
    connect(list_, &ListCtrl::listNotice, this, [this](controls::ListNotice& notice) {
        if (notice.message == controls::kCellValueChanged)
            OnCellChanged(notice.row, notice.column);
    });
}

void CImageMeasurementAnalysisDlg::StoreChecks()
{
    MeasurementOptions options = MeasurementSettings().Load();
    options.drawingVisible = drawings_->isChecked();
    options.textVisible = annotation_->isChecked();
    options.selectedVisible = selectedOnly_->isChecked();
    MeasurementSettings().Store(options);
}

void CImageMeasurementAnalysisDlg::SelectType(int type)
{
    if (type < 0 || type > 3)
        return;
    if (types_->currentRow() != type) {
        types_->setCurrentRow(type);
        return; // the row change comes back here
    }
    description_->setPlainText(Res(kDescriptions[type]));
    const IMTrackList* points = GetTrackList();
    const size_t n = AnalysisPointCount(type);
    for (size_t k = 0; k < slots_.size(); ++k) {
        QComboBox* combo = slots_[k];
        const int keep = combo->currentIndex();
        combo->clear();
        for (int i = 0; points && i < points->GetCount(); ++i)
            combo->addItem(QString::fromStdString(points->GetAt(i)->name));
        combo->setCurrentIndex(keep >= 0 && keep < combo->count() ? keep : (combo->count() > 0 ? 0 : -1));
        combo->setVisible(k < n);
        slotLabels_[k]->setVisible(k < n);
    }
}

void CImageMeasurementAnalysisDlg::ChoosePoint(int slot, int pointIndex)
{
    if (slot >= 0 && slot < static_cast<int>(slots_.size()))
        slots_[static_cast<size_t>(slot)]->setCurrentIndex(pointIndex);
}

void CImageMeasurementAnalysisDlg::OnTypeSelected()
{
    if (!GetTrackList())
        return;
    SelectType(types_->currentRow());
}

void CImageMeasurementAnalysisDlg::showEvent(QShowEvent* event)
{
    CImageMeasurementTabDlg::showEvent(event);
    const IMTrackList* points = GetTrackList();
    add_->setEnabled(points && points->GetCount() > 0);
    SelectType(types_->currentRow());
}

void CImageMeasurementAnalysisDlg::OnAdd()
{
    IMAnalysisList* analyses = GetAnalysisList();
    const IMTrackList* points = GetTrackList();
    if (analyses && points) {
        const int type = types_->currentRow();
        IMAnalysisData* record = analyses->Add(type, MeasurementSettings().Load().dataColor);
        std::vector<int> indexes;
        for (size_t k = 0; k < AnalysisPointCount(type); ++k)
            indexes.push_back(slots_[k]->currentIndex());
        if (!ApplyAnalysisPoints(*record, *points, indexes)) {
            analyses->Remove(record);
            ui::MessageBox(LoadResString(measure::IDS_ADD_ANALYSIS_FAILED), ui::MB_OK | ui::MB_ICONERROR,
                           LoadResString(IDS_PROGRAM_NAME));
        } else {
            RefreshList();
            if (OverlayListEdit overlays = Host()->EditOverlayList())
                overlays->Add(MakeAnalysisOverlay(record->id, record->color));
            deleteAll_->setEnabled(true);
            delete_->setEnabled(true);
            ListCtrlSelectItem(*list_, list_->GetItemCount() - 1);
            list_->scrollToItem(list_->topLevelItem(list_->GetItemCount() - 1));
        }
    }
    ApplyVisibility();
    Redraw();
}

void CImageMeasurementAnalysisDlg::OnDelete()
{
    IMAnalysisList* analyses = GetAnalysisList();
    const int row = ListCtrlGetSelected(*list_);
    if (analyses && row >= 0 && analyses->GetCount() > 0 && Ask(measure::IDS_DELETE_ANALYSIS) == ui::IDYES) {
        if (IMAnalysisData* record = analyses->GetAt(row)) {
            if (OverlayListEdit overlays = Host()->EditOverlayList())
                overlays->RemoveByName(AnalysisOverlayName(record->id), 1);
            analyses->RemoveAt(row);
            list_->DeleteItem(row);
        }
        RefreshList();
        deleteAll_->setEnabled(analyses->GetCount() > 0);
    }
    Redraw();
}

void CImageMeasurementAnalysisDlg::OnDeleteAll()
{
    IMAnalysisList* analyses = GetAnalysisList();
    if (analyses && analyses->GetCount() > 0 && Ask(measure::IDS_DELETE_ALL_ANALYSES) == ui::IDYES) {
        if (OverlayListEdit overlays = Host()->EditOverlayList())
            for (int i = 0; i < analyses->GetCount(); ++i)
                overlays->RemoveByName(AnalysisOverlayName(analyses->GetAt(i)->id), 1);
        analyses->RemoveAll();
        list_->DeleteAllItems();
        RefreshList();
        deleteAll_->setEnabled(false);
        delete_->setEnabled(false);
    }
    Redraw();
}

void CImageMeasurementAnalysisDlg::RefreshList(const QImage* bitmap)
{
    const IMTrackList* points = GetTrackList();
    const IMAnalysisList* analyses = GetAnalysisList();
    if (!points || !analyses)
        return;
    QImage current;
    if (!bitmap) {
        current = Host()->GetCurrentImage();
        bitmap = &current;
    }
    const QSignalBlocker block(list_);
    for (int i = 0; i < analyses->GetCount(); ++i) {
        const IMAnalysisData* a = analyses->GetAt(i);
        const bool existing = i < list_->GetItemCount();
        std::vector<QString> texts{existing ? list_->GetCellText(i, 0) : QStringLiteral("TRUE"),
                                   QString::number(static_cast<int>(a->color)),
                                   QString::number(a->id),
                                   QString::fromStdString(a->name),
                                   QString::fromStdString(a->GetValueText(Host()->GetMeasureDocument(), points, bitmap)),
                                   QString::fromStdString(a->GetUnitText(points)),
                                   QString::fromStdString(a->GetTypeText())};
        if (existing)
            list_->SetRowTexts(i, texts);
        else
            list_->AppendRow(texts);
    }
    while (list_->GetItemCount() > analyses->GetCount())
        list_->DeleteItem(list_->GetItemCount() - 1);
}

void CImageMeasurementAnalysisDlg::RefreshForImage(const QImage* bitmap)
{
    RefreshList(bitmap);
    OnTypeSelected();
}

void CImageMeasurementAnalysisDlg::ApplyVisibility()
{
    IMAnalysisList* analyses = GetAnalysisList();
    if (!analyses)
        return;
    const bool drawings = drawings_->isChecked();
    const bool texts = annotation_->isChecked();
    const bool selectedOnly = selectedOnly_->isChecked();
    const int s = ListCtrlGetSelected(*list_);
    OverlayListEdit overlays = Host() ? Host()->EditOverlayList() : OverlayListEdit();
    for (int i = 0; i < list_->GetItemCount() && i < analyses->GetCount(); ++i) {
        IMAnalysisData* a = analyses->GetAt(i);
        const bool ticked = CStringIsTrue(list_->GetCellText(i, 0).toStdString());
        const bool shown = !selectedOnly || i == s;
        a->visible = ticked && drawings && shown;
        if (overlays)
            SetOverlayVisible(*overlays, AnalysisOverlayName(a->id), ticked && texts && shown);
    }
}

void CImageMeasurementAnalysisDlg::OnCellChanged(int row, int column)
{
    IMAnalysisList* analyses = GetAnalysisList();
    IMAnalysisData* a = analyses ? analyses->GetAt(row) : nullptr;
    if (!a)
        return;
    const std::string text = list_->GetCellText(row, column).toStdString();
    if (column == 0) {
        ApplyVisibility();
    } else if (column == 1) {
        const double value = IsNumericCString(text) ? CStringToDouble(text) : -1.0;
        // Only a colour value is taken; anything else keeps the old colour.
        if (value >= 0 && value <= 0xFFFFFF && value == std::floor(value)) {
            const auto colour = static_cast<win::COLORREF>(value);
            if (OverlayListEdit overlays = Host()->EditOverlayList())
                RecolourOverlay(*overlays, AnalysisOverlayName(a->id), colour);
            a->color = colour;
            MeasurementOptions options = MeasurementSettings().Load();
            options.dataColor = colour;
            MeasurementSettings().Store(options);
        }
    } else if (column == 3) {
        a->name = text;
    }
    RefreshList();
    Redraw();
}

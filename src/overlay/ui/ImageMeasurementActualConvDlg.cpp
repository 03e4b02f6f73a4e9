#include "overlay/ui/ImageMeasurementActualConvDlg.h"

#include "controls/ui/ListCtrlEx.h"
#include "foundation/TextFormat.h"
#include "overlay/AngleGeometry.h"
#include "overlay/BitmapHelpers.h"
#include "overlay/IMAnalysisList.h"
#include "overlay/IMTrackList.h"
#include "overlay/MeasureDocument.h"
#include "overlay/MeasurementHost.h"
#include "overlay/MeasurementOptions.h"
#include "overlay/MeasurementOverlays.h"
#include "overlay/OverlayList.h"
#include "overlay/PointCsvFiles.h"
#include "overlay/RectHelpers.h"
#include "overlay/ui/ImageProcessProgressDlg.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/MessageQueueTarget.h"
#include "platform/win/Format.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString Res(win::UINT id) { return QString::fromStdString(LoadResString(id)); }

int Ask(win::UINT id)
{
    return ui::MessageBox(LoadResString(id), ui::MB_YESNO | ui::MB_ICONWARNING, LoadResString(IDS_PROGRAM_NAME));
}

void Inform(const std::string& text)
{
    ui::MessageBox(text, ui::MB_OK | ui::MB_ICONINFORMATION, LoadResString(IDS_PROGRAM_NAME));
}

// The texts of the three edits are numbers; an empty text counts as 0.
bool ReadNumbers(std::initializer_list<QLineEdit*> edits, std::vector<double>& values)
{
    values.clear();
    for (QLineEdit* edit : edits) {
        const std::string text = edit->text().toStdString();
        if (text.empty()) {
            values.push_back(0.0);
            continue;
        }
        if (!IsNumericCString(text))
            return false;
        values.push_back(CStringToDouble(text));
    }
    return true;
}

template <class W>
W* Named(W* widget, int id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

constexpr win::COLORREF kPlainButton = 0xF0F0F0;

QString ButtonStyle(win::COLORREF back, win::COLORREF text)
{
    const auto css = [](win::COLORREF c) {
        return QStringLiteral("#%1%2%3")
            .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
            .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
            .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
    };
    return QStringLiteral("QPushButton { background-color: %1; color: %2; padding: 3px 8px; }").arg(css(back), css(text));
}

} // namespace

CImageMeasurementActualConvDlg::CImageMeasurementActualConvDlg(QWidget* parent) : CImageMeasurementTabDlg(parent)
{
    setWindowTitle(ui::StringText(measure::text::PageActualConv));
    messages_ = std::make_unique<ui::MessageQueueTarget>(static_cast<ui::MessageHandler&>(*this));
    redraw_ = false;
    BuildControls();
    const MeasurementOptions options = MeasurementSettings().Load();
    axisVisible_->setChecked(true);
    refVisible_->setChecked(true);
    visible_->setChecked(true);
    magnify_->setChecked(false);
    selectedOnly_->setChecked(options.selectedOnly != 0);
    drawTracks_->setChecked(options.drawTracks != 0);
    plusOnly_->setChecked(options.plusMarkOnly != 0);
    showAnnotation_->setChecked(options.showAnnotation != 0);
    moveToFrame_->setChecked(options.moveToRelFrame != 0);
    (options.pointTypeFixed ? fixed_ : tracking_)->setChecked(true);
    RefreshHeaders();
    UpdateButtons();
    SetMode(mode_);
    redraw_ = true;
    Redraw();
}

CImageMeasurementActualConvDlg::~CImageMeasurementActualConvDlg() = default;

void CImageMeasurementActualConvDlg::BuildControls()
{
    auto* layout = new QVBoxLayout(this);

    auto* axis = new QGroupBox(this);
    auto* axisGrid = new QGridLayout(axis);
    modeButtons_[0] = Named(new QPushButton(ui::StringText(measure::text::SetCoordSyst), axis), 2674);
    axisVisible_ = Named(new QCheckBox(ui::StringText(measure::text::Visible), axis), 2679);
    originX_ = Named(new QLineEdit(axis), 2475);
    originY_ = Named(new QLineEdit(axis), 1769);
    angle_ = Named(new QLineEdit(axis), 1766);
    axisGrid->addWidget(modeButtons_[0], 0, 0);
    axisGrid->addWidget(axisVisible_, 0, 1);
    axisGrid->addWidget(new QLabel(ui::StringText(measure::text::Origin), axis), 1, 0);
    axisGrid->addWidget(new QLabel(QStringLiteral("X"), axis), 1, 1);
    axisGrid->addWidget(originX_, 1, 2);
    axisGrid->addWidget(new QLabel(QStringLiteral("Y"), axis), 1, 3);
    axisGrid->addWidget(originY_, 1, 4);
    axisGrid->addWidget(new QLabel(ui::StringText(measure::text::AngleDeg), axis), 1, 5);
    axisGrid->addWidget(angle_, 1, 6);

    modeButtons_[1] = Named(new QPushButton(ui::StringText(measure::text::SetRefLength), axis), 2675);
    refVisible_ = Named(new QCheckBox(ui::StringText(measure::text::Visible), axis), 2680);
    pixelOutput_ = Named(new QCheckBox(ui::StringText(measure::text::OutputInPixels), axis), 2677);
    startX_ = Named(new QLineEdit(axis), 2478);
    startY_ = Named(new QLineEdit(axis), 1770);
    endX_ = Named(new QLineEdit(axis), 2479);
    endY_ = Named(new QLineEdit(axis), 1771);
    length_ = Named(new QLineEdit(axis), 1772);
    unit_ = Named(new QComboBox(axis), 2480);
    unit_->setEditable(true);
    unit_->addItems({QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("m"), QStringLiteral("px")});
    unit_->setMaxVisibleItems(4);
    axisGrid->addWidget(modeButtons_[1], 2, 0);
    axisGrid->addWidget(refVisible_, 2, 1);
    axisGrid->addWidget(pixelOutput_, 2, 2, 1, 3);
    axisGrid->addWidget(new QLabel(ui::StringText(measure::text::StartPoint), axis), 3, 0);
    axisGrid->addWidget(new QLabel(QStringLiteral("X"), axis), 3, 1);
    axisGrid->addWidget(startX_, 3, 2);
    axisGrid->addWidget(new QLabel(QStringLiteral("Y"), axis), 3, 3);
    axisGrid->addWidget(startY_, 3, 4);
    axisGrid->addWidget(new QLabel(ui::StringText(measure::text::EndPoint), axis), 4, 0);
    axisGrid->addWidget(new QLabel(QStringLiteral("X"), axis), 4, 1);
    axisGrid->addWidget(endX_, 4, 2);
    axisGrid->addWidget(new QLabel(QStringLiteral("Y"), axis), 4, 3);
    axisGrid->addWidget(endY_, 4, 4);
    axisGrid->addWidget(new QLabel(ui::StringText(measure::text::ActualLength), axis), 5, 0);
    axisGrid->addWidget(length_, 5, 2);
    axisGrid->addWidget(unit_, 5, 4);
    layout->addWidget(axis);

    auto* points = new QGroupBox(this);
    auto* pointGrid = new QGridLayout(points);
    modeButtons_[2] = Named(new QPushButton(ui::StringText(measure::text::AddPoints), points), 2676);
    visible_ = Named(new QCheckBox(ui::StringText(measure::text::Visible), points), 2681);
    selectedOnly_ = Named(new QCheckBox(ui::StringText(measure::text::ShowSelectedPointOnly), points), 2682);
    drawTracks_ = Named(new QCheckBox(ui::StringText(measure::text::DrawTracks), points), 2683);
    magnify_ = Named(new QCheckBox(ui::StringText(measure::text::Magnify), points), 2490);
    plusOnly_ = Named(new QCheckBox(ui::StringText(measure::text::PlusMarkOnly), points), 2684);
    showAnnotation_ = Named(new QCheckBox(ui::StringText(measure::text::ShowAnnotation), points), 2685);
    pointGrid->addWidget(modeButtons_[2], 0, 0);
    pointGrid->addWidget(visible_, 0, 1);
    pointGrid->addWidget(selectedOnly_, 0, 2);
    pointGrid->addWidget(drawTracks_, 0, 3);
    pointGrid->addWidget(magnify_, 1, 1);
    pointGrid->addWidget(plusOnly_, 1, 2);
    pointGrid->addWidget(showAnnotation_, 1, 3);
    auto* type = new QGroupBox(ui::StringText(measure::text::PointType), points);
    auto* typeRow = new QHBoxLayout(type);
    fixed_ = Named(new QRadioButton(ui::StringText(measure::text::Fixed), type), 2686);
    tracking_ = Named(new QRadioButton(ui::StringText(measure::text::Tracking), type), 2687);
    typeRow->addWidget(fixed_);
    typeRow->addWidget(tracking_);
    pointGrid->addWidget(type, 2, 0, 1, 2);
    auto* control = new QGroupBox(ui::StringText(measure::text::TrackingControl), points);
    auto* controlGrid = new QGridLayout(control);
    trackSelected_ = Named(new QPushButton(ui::StringText(measure::text::TrackSelected), control), 2643);
    trackAll_ = Named(new QPushButton(ui::StringText(measure::text::TrackAll), control), 2650);
    delResult_ = Named(new QPushButton(ui::StringText(measure::text::DelSelectedResult), control), 2647);
    delAllResults_ = Named(new QPushButton(ui::StringText(measure::text::DelAllResults), control), 2653);
    controlGrid->addWidget(trackSelected_, 0, 0);
    controlGrid->addWidget(trackAll_, 0, 1);
    controlGrid->addWidget(delResult_, 1, 0);
    controlGrid->addWidget(delAllResults_, 1, 1);
    pointGrid->addWidget(control, 2, 2, 1, 2);
    layout->addWidget(points);

    list_ = Named(new CListCtrlEx(this), 2482);
    SetListViewGridStyle(*list_);
    list_->AddColumn(Res(measure::IDS_COL_VISIBLE), 50, CListCtrlEx::kCheckBox);
    list_->AddColumn(Res(measure::IDS_COL_COLOR), 40, CListCtrlEx::kColour);
    list_->AddColumn(Res(measure::IDS_COL_NO), 30, CListCtrlEx::kPlainText);
    list_->AddColumn(Res(measure::IDS_COL_NAME), 90, CListCtrlEx::kEditText);
    list_->AddColumn(Res(measure::IDS_COL_X), 80, CListCtrlEx::kPlainText);
    list_->AddColumn(Res(measure::IDS_COL_Y), 80, CListCtrlEx::kPlainText);
    list_->AddColumn(Res(measure::IDS_COL_ANGLE), 80, CListCtrlEx::kPlainText);
    list_->AddColumn(Res(measure::IDS_COL_REL_TIME), 100, CListCtrlEx::kPlainText);
    list_->AddColumn(Res(measure::IDS_COL_TYPE), 60, CListCtrlEx::kPlainText);
    list_->AddColumn(Res(measure::IDS_COL_TRACK_STATUS), 80, CListCtrlEx::kPlainText);
    list_->setMinimumHeight(140);
    layout->addWidget(list_, 1);

    auto* rows = new QHBoxLayout;
    change_ = Named(new QPushButton(ui::StringText(measure::text::Change), this), 2494);
    change_->setCheckable(true);
    delete_ = Named(new QPushButton(ui::StringText(measure::text::Delete), this), 2484);
    deleteAll_ = Named(new QPushButton(ui::StringText(measure::text::DeleteAll), this), 2485);
    import_ = Named(new QPushButton(ui::StringText(measure::text::Import), this), 2491);
    export_ = Named(new QPushButton(ui::StringText(measure::text::Export), this), 2492);
    for (QPushButton* b : {change_, delete_, deleteAll_, import_, export_})
        rows->addWidget(b);
    layout->addLayout(rows);
    moveToFrame_ = Named(new QCheckBox(ui::StringText(measure::text::MoveToRelFrame), this), 2688);
    timeline_ = Named(new QPushButton(ui::StringText(measure::text::SaveAsTimeline), this), 2496);
    auto* last = new QHBoxLayout;
    last->addWidget(moveToFrame_);
    last->addStretch();
    last->addWidget(timeline_);
    layout->addLayout(last);
    auto* cursor = new QHBoxLayout;
    cursorX_ = Named(new QLineEdit(this), 2473);
    cursorY_ = Named(new QLineEdit(this), 1767);
    cursorX_->setReadOnly(true);
    cursorY_->setReadOnly(true);
    cursor->addWidget(new QLabel(ui::StringText(measure::text::CursorPointX), this));
    cursor->addWidget(cursorX_);
    cursor->addWidget(new QLabel(QStringLiteral("Y"), this));
    cursor->addWidget(cursorY_);
    layout->addLayout(cursor);

    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);

    for (int m = 0; m < 3; ++m)
        connect(modeButtons_[m], &QPushButton::clicked, this, [this, m] { OnModeButton(m); });
    for (QCheckBox* redrawOnly : {axisVisible_, refVisible_, magnify_})
        connect(redrawOnly, &QCheckBox::toggled, this, [this] { Redraw(); });
    connect(change_, &QPushButton::toggled, this, [this] { Redraw(); });
    for (QLineEdit* e : {originX_, originY_, angle_})
        connect(e, &QLineEdit::textChanged, this, [this] { OnOriginEdited(); });
    for (QLineEdit* e : {startX_, startY_, endX_, endY_, length_})
        connect(e, &QLineEdit::textChanged, this, [this] { OnReferenceEdited(); });
    connect(unit_, &QComboBox::editTextChanged, this, &CImageMeasurementActualConvDlg::OnUnitChanged);
    connect(pixelOutput_, &QCheckBox::toggled, this, &CImageMeasurementActualConvDlg::OnPixelOutput);
    connect(visible_, &QCheckBox::toggled, this, &CImageMeasurementActualConvDlg::OnVisibleAll);
    for (QCheckBox* option : {selectedOnly_, drawTracks_, plusOnly_})
        connect(option, &QCheckBox::toggled, this, [this] {
            StoreChecks();
            Redraw();
        });
    for (QAbstractButton* option : std::initializer_list<QAbstractButton*>{fixed_, tracking_, moveToFrame_})
        connect(option, &QAbstractButton::toggled, this, [this] { StoreChecks(); });
    connect(showAnnotation_, &QCheckBox::toggled, this, &CImageMeasurementActualConvDlg::OnShowAnnotation);
    connect(trackSelected_, &QPushButton::clicked, this, [this] {
        if (IMTrackList* list = GetTrackList(); list && list->IndexOfSelected() >= 0)
            StartTracking(list->IndexOfSelected());
    });
    connect(trackAll_, &QPushButton::clicked, this, [this] { StartTracking(-1); });
    connect(delResult_, &QPushButton::clicked, this, [this] { OnDeleteResults(false); });
    connect(delAllResults_, &QPushButton::clicked, this, [this] { OnDeleteResults(true); });
    connect(delete_, &QPushButton::clicked, this, &CImageMeasurementActualConvDlg::OnDelete);
    connect(deleteAll_, &QPushButton::clicked, this, &CImageMeasurementActualConvDlg::OnDeleteAll);
    connect(import_, &QPushButton::clicked, this, &CImageMeasurementActualConvDlg::OnImport);
    connect(export_, &QPushButton::clicked, this, &CImageMeasurementActualConvDlg::OnExport);
    connect(timeline_, &QPushButton::clicked, this, &CImageMeasurementActualConvDlg::OnSaveTimeline);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &CImageMeasurementActualConvDlg::OnSelectionChanged);
    connect(list_, &ListCtrl::listNotice, this, [this](controls::ListNotice& notice) {
        if (notice.message == controls::kCellValueChanged)
            OnCellChanged(notice.row, notice.column);
    });
}

bool CImageMeasurementActualConvDlg::IsChangeMode() const { return change_->isChecked(); }
bool CImageMeasurementActualConvDlg::IsFixedType() const { return fixed_->isChecked(); }
bool CImageMeasurementActualConvDlg::IsAxisVisibleChecked() const { return axisVisible_->isChecked(); }
bool CImageMeasurementActualConvDlg::IsReferenceVisibleChecked() const { return refVisible_->isChecked(); }
bool CImageMeasurementActualConvDlg::IsVisibleChecked() const { return visible_->isChecked(); }
bool CImageMeasurementActualConvDlg::IsMagnifyChecked() const { return magnify_->isChecked(); }
bool CImageMeasurementActualConvDlg::IsTrackingRunning() const { return tracker_ && (tracker_->IsRunning() || progress_); }

void CImageMeasurementActualConvDlg::SetMode(int mode)
{
    mode_ = mode;
    for (int m = 0; m < 3; ++m)
        modeButtons_[m]->setStyleSheet(m == mode_ ? ButtonStyle(0xFF0000, 0xFFFFFF) : ButtonStyle(kPlainButton, 0));
}

void CImageMeasurementActualConvDlg::OnModeButton(int mode) { SetMode(mode_ == mode ? kModeNone : mode); }

void CImageMeasurementActualConvDlg::StoreChecks()
{
    MeasurementOptions options = MeasurementSettings().Load();
    options.selectedOnly = selectedOnly_->isChecked();
    options.drawTracks = drawTracks_->isChecked();
    options.plusMarkOnly = plusOnly_->isChecked();
    options.showAnnotation = showAnnotation_->isChecked();
    options.moveToRelFrame = moveToFrame_->isChecked();
    options.pointTypeFixed = fixed_->isChecked();
    MeasurementSettings().Store(options);
}

int CImageMeasurementActualConvDlg::ImageHeight() const
{
    const MeasureDocument* document = Host() ? Host()->GetMeasureDocument() : nullptr;
    return document ? document->GetImageSizePacked().cy : 0;
}

QImage CImageMeasurementActualConvDlg::TemplateImage() const { return Host() ? Host()->GetCurrentImage() : QImage(); }

int CImageMeasurementActualConvDlg::ClickAt(const std::string& relTime, double x, double y)
{
    IMTrackList* list = GetTrackList();
    if (!list)
        return -1;
    const MeasureDocument* document = Host()->GetMeasureDocument();
    const int32_t frame = document ? document->GetCurrentFrameIndex() : 0;
    const std::string frameTime =
        win::FormatString("%.6f", document ? document->GetFrameTimeMs(frame) / 1000.0 : 0.0);
    if (IsChangeMode() && list->selectedId != -1) {
        IMPointData* point = list->FindById(list->selectedId);
        if (!point)
            return list->selectedId;
        point->relTimeText = relTime;
        point->x = x;
        point->y = y;
        if (point->type == IMPointTrack) {
            auto* track = static_cast<IMTrackData*>(point);
            track->SetFrameResult(frame, frameTime, IMTrackFound, x, y, 1.0);
            if (track->tracked)
                track->SelectFrame(frame);
            else
                track->UpdateTrackingRects();
        }
        return list->selectedId;
    }
    if (mode_ != kModeAddPoints) {
        SetAxisOrReference(x, y, x, y);
        return -1;
    }
    const MeasurementOptions options = MeasurementSettings().Load();
    StoreChecks();
    IMPointData* added = nullptr;
    bool flat = false;
    if (IsFixedType()) {
        added = list->AddPoint(relTime, x, y, options.pointColor);
    } else {
        win::POINT p{static_cast<int32_t>(std::trunc(x)), static_cast<int32_t>(std::trunc(y))};
        if (document && document->IsTrimmingEnabled()) {
            p.x -= document->GetTrimmingRect().left;
            p.y -= document->GetTrimmingRect().top;
        }
        const win::SIZE templ{options.templateWidth, options.templateHeight};
        const win::SIZE search{options.templateWidth * options.searchWidthPercent / 100,
                               options.templateHeight * options.searchHeightPercent / 100};
        const GdiRect area = RectAroundPoint(p, templ);
        const QImage bitmap = CopyBitmapArea(TemplateImage(), GdiRect(area.left, area.top, area.right + 1, area.bottom + 1));
        IMTrackData* track =
            list->AddTrack(relTime, x, y, options.pointColor, templ, search, options.thresholdPercent / 100.0, bitmap);
        if (document)
            track->ResetFrames(static_cast<size_t>(std::max(document->GetFrameCount(), 0)));
        track->SetFrameResult(frame, frameTime, IMTrackFound, x, y, 1.0);
        track->cancelOnLowCorrelation = options.cancelTrackingEnabled;
        track->templateUpdate = options.templateUpdate;
        track->templateUpdateFrames = options.templateUpdateFrames;
        added = track;
        flat = track->TakeTemplate().IsFlat();
    }
    if (OverlayListEdit overlays = Host()->EditOverlayList())
        overlays->Add(MakePointOverlay(added->id, added->color, showAnnotation_->isChecked()));
    RefreshRows();
    if (list_->GetItemCount() > 0)
        list_->scrollToItem(list_->topLevelItem(list_->GetItemCount() - 1));
    emit pointsChanged();
    // Said where the point is placed: a run would only find it failed.
    if (flat)
        Inform(win::FormatString(LoadResString(measure::IDS_TRACK_TEMPLATE_FLAT).c_str(), added->name.c_str(),
                                 int(options.templateWidth), int(options.templateHeight)));
    return added->id;
}

void CImageMeasurementActualConvDlg::SetAxisOrReference(double x1, double y1, double x2, double y2)
{
    IMTrackList* list = GetTrackList();
    if (!list)
        return;
    if (mode_ == kModeAxis) {
        double ox = 0, oy = 0, angle = 0;
        list->GetOrigin(ox, oy, angle);
        double d = Host()->ViewDistance(x1, y1, x2, y2);
        if (d < 0)
            d = std::hypot(x2 - x1, y2 - y1);
        if (d > 50)
            angle = -DirectionAngle(x1, y1, x2, y2);
        list->SetOrigin(x1, y1, angle);
    } else if (mode_ == kModeReference) {
        list->SetReferenceLine(x1, y1, x2, y2);
    }
}

void CImageMeasurementActualConvDlg::RefreshEdits()
{
    IMTrackList* list = GetTrackList();
    SetMode(mode_);
    if (!list)
        return;
    const double h = ImageHeight();
    double ox = 0, oy = 0, angle = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, length = 0;
    list->GetOrigin(ox, oy, angle);
    list->GetReference(x1, y1, x2, y2, length);
    originX_->setText(FormatMeasure(ox));
    originY_->setText(FormatMeasure(h - oy));
    angle_->setText(FormatMeasure(angle));
    startX_->setText(FormatMeasure(x1));
    startY_->setText(FormatMeasure(h - y1));
    endX_->setText(FormatMeasure(x2));
    endY_->setText(FormatMeasure(h - y2));
    length_->setText(FormatMeasure(length));
    refreshing_ = true;
    unit_->setEditText(QString::fromStdString(list->GetUnit()));
    refreshing_ = false;
}

void CImageMeasurementActualConvDlg::OnOriginEdited()
{
    IMTrackList* list = GetTrackList();
    std::vector<double> v;
    if (!list || Host()->IsDragging() || !ReadNumbers({originX_, originY_, angle_}, v))
        return;
    list->SetOrigin(v[0], ImageHeight() - v[1], v[2]);
    RefreshRows();
    Redraw();
}

void CImageMeasurementActualConvDlg::OnReferenceEdited()
{
    IMTrackList* list = GetTrackList();
    std::vector<double> v;
    if (!list || !ReadNumbers({startX_, startY_, endX_, endY_, length_}, v))
        return;
    const double h = ImageHeight();
    list->SetReference(v[0], h - v[1], v[2], h - v[3], v[4]);
    RefreshRows();
    Redraw();
}

void CImageMeasurementActualConvDlg::OnUnitChanged(const QString& unit)
{
    IMTrackList* list = GetTrackList();
    if (refreshing_ || !list)
        return;
    MeasurementOptions options = MeasurementSettings().Load();
    options.unit = unit.toStdString();
    MeasurementSettings().Store(options);
    list->SetUnit(options.unit);
    RefreshHeaders();
}

void CImageMeasurementActualConvDlg::OnPixelOutput(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{modeButtons_[1], startX_, startY_, endX_, endY_, length_, unit_})
        w->setEnabled(!on);
    IMTrackList* list = GetTrackList();
    if (!on || !list)
        return;
    if (mode_ == kModeReference)
        SetMode(kModeNone);
    list->SetUnit("px");
    MeasurementOptions options = MeasurementSettings().Load();
    options.unit = "px";
    MeasurementSettings().Store(options);
    const double h = ImageHeight();
    list->SetReference(0, h, 1, h, 1.0);
    RefreshEdits();
    RefreshHeaders();
    RefreshRows();
}

void CImageMeasurementActualConvDlg::RefreshHeaders()
{
    const IMTrackList* list = GetTrackList();
    const std::string unit = list ? list->GetUnit() : MeasurementSettings().Load().unit;
    list_->SetColumnHeading(0, Res(measure::IDS_COL_VISIBLE));
    list_->SetColumnHeading(4, QString::fromStdString(win::FormatString(LoadResString(measure::IDS_COL_X).c_str(), unit.c_str())));
    list_->SetColumnHeading(5, QString::fromStdString(win::FormatString(LoadResString(measure::IDS_COL_Y).c_str(), unit.c_str())));
    list_->SetColumnHeading(7, QString::fromStdString(win::FormatString(LoadResString(measure::IDS_COL_REL_TIME).c_str(), "sec")));
}

void CImageMeasurementActualConvDlg::RefreshRows()
{
    const IMTrackList* list = GetTrackList();
    const int count = list ? list->GetCount() : 0;
    const QSignalBlocker block(list_);
    for (int i = 0; i < count; ++i) {
        const IMPointData* p = list->GetAt(i);
        if (!p || p->id < 0)
            continue;
        std::vector<QString> texts(10);
        texts[0] = p->visible ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        texts[1] = QString::number(static_cast<int>(p->color));
        texts[2] = QString::number(p->id);
        texts[3] = QString::fromStdString(p->name);
        const bool shown = (p->type == IMPointFixed) || (p->type == IMPointTrack && p->validInFrame);
        if (shown) {
            const ActualPoint a = list->PointToActual(*p);
            texts[4] = FormatMeasure(a.x);
            texts[5] = FormatMeasure(a.y);
            texts[6] = FormatMeasure(list->GetPointAngle(*p));
            texts[7] = QString::fromStdString(p->relTimeText);
        } else {
            texts[4] = texts[5] = texts[6] = texts[7] = QStringLiteral("-");
        }
        texts[8] = QString::fromStdString(p->GetTypeText());
        if (p->type == IMPointTrack) {
            const auto* t = static_cast<const IMTrackData*>(p);
            texts[9] = !t->tracked ? Res(measure::IDS_TRACK_NOT_TRACKED)
                                   : (t->HasFailedFrame() ? Res(measure::IDS_TRACK_FAILED) : Res(measure::IDS_TRACK_DONE));
        } else {
            texts[9] = QStringLiteral("-");
        }
        if (i < list_->GetItemCount())
            list_->SetRowTexts(i, texts);
        else
            list_->AppendRow(texts);
    }
    while (list_->GetItemCount() > count)
        list_->DeleteItem(list_->GetItemCount() - 1);
}

void CImageMeasurementActualConvDlg::SelectPoint(int32_t id)
{
    IMTrackList* list = GetTrackList();
    if (!list)
        return;
    list->selectedId = id;
    {
        const QSignalBlocker block(list_);
        ListCtrlSelectItem(*list_, list->IndexOfId(id));
    }
    UpdateButtons();
}

void CImageMeasurementActualConvDlg::OnSelectionChanged()
{
    IMTrackList* list = GetTrackList();
    if (!list)
        return;
    const int row = ListCtrlGetSelected(*list_);
    const int32_t id = row >= 0 ? list->IdAt(row) : -1;
    if (id != list->selectedId) {
        list->selectedId = id;
        const IMPointData* point = list->FindById(id);
        if (point && moveToFrame_->isChecked())
            Host()->SeekToTime(CStringToDouble(point->relTimeText) * 1000.0);
    }
    UpdateButtons();
    Redraw();
    if (list->selectedId == -1 && change_->isChecked())
        change_->setChecked(false);
    emit pointsChanged();
}

void CImageMeasurementActualConvDlg::OnCellChanged(int row, int column)
{
    IMTrackList* list = GetTrackList();
    IMPointData* point = list ? list->GetAt(row) : nullptr;
    if (!point)
        return;
    const std::string text = list_->GetCellText(row, column).toStdString();
    if (column == 0) {
        point->visible = CStringIsTrue(text) ? 1 : 0;
    } else if (column == 1) {
        // A colour is a COLORREF: anything else keeps the old one.
        const bool number = IsNumericCString(text);
        const double value = number ? CStringToDouble(text) : -1.0;
        if (value >= 0 && value <= 0xFFFFFF && value == std::floor(value)) {
            const auto colour = static_cast<win::COLORREF>(value);
            if (OverlayListEdit overlays = Host()->EditOverlayList())
                RecolourOverlay(*overlays, PointOverlayName(point->id), colour);
            point->color = colour;
            MeasurementOptions options = MeasurementSettings().Load();
            options.pointColor = colour;
            MeasurementSettings().Store(options);
        }
    } else if (column == 3) {
        point->name = text;
        emit pointsChanged();
    }
    RefreshRows();
    Redraw();
}

void CImageMeasurementActualConvDlg::OnDelete()
{
    IMTrackList* list = GetTrackList();
    if (!list || Ask(measure::IDS_DELETE_POINT) != ui::IDYES)
        return;
    change_->setChecked(false);
    const int i = list->IndexOfId(list->selectedId);
    const int32_t id = list->IdAt(i);
    if (IMAnalysisList* analyses = GetAnalysisList(); analyses && id >= 0)
        analyses->InvalidatePoint(id);
    if (OverlayListEdit overlays = Host()->EditOverlayList(); overlays && id >= 0)
        overlays->RemoveByName(PointOverlayName(id), 1);
    if (list->RemoveAt(i))
        list_->DeleteItem(i);
    list->selectedId = -1;
    RefreshRows();
    UpdateButtons();
    Redraw();
    emit pointsChanged();
}

void CImageMeasurementActualConvDlg::OnDeleteAll()
{
    IMTrackList* list = GetTrackList();
    if (!list || Ask(measure::IDS_DELETE_ALL_POINTS) != ui::IDYES)
        return;
    change_->setChecked(false);
    if (IMAnalysisList* analyses = GetAnalysisList())
        analyses->InvalidateAll();
    if (OverlayListEdit overlays = Host()->EditOverlayList())
        for (int i = 0; i < list->GetCount(); ++i)
            overlays->RemoveByName(PointOverlayName(list->IdAt(i)), 1);
    list->Clear();
    list_->DeleteAllItems();
    list->selectedId = -1;
    UpdateButtons();
    Redraw();
    emit pointsChanged();
}

void CImageMeasurementActualConvDlg::OnVisibleAll(bool on)
{
    if (IMTrackList* list = GetTrackList())
        for (int i = 0; i < list->GetCount(); ++i)
            list->GetAt(i)->visible = on ? 1 : 0;
    RefreshRows();
    Redraw();
}

void CImageMeasurementActualConvDlg::OnShowAnnotation(bool on)
{
    StoreChecks();
    if (IMTrackList* list = GetTrackList())
        if (OverlayListEdit overlays = Host()->EditOverlayList())
            for (int i = 0; i < list->GetCount(); ++i)
                SetOverlayVisible(*overlays, PointOverlayName(list->IdAt(i)), on);
    Redraw();
}

void CImageMeasurementActualConvDlg::UpdateButtons()
{
    const IMTrackList* list = GetTrackList();
    const bool idle = !IsTrackingRunning();
    const IMPointData* selected = list ? list->FindById(list->selectedId) : nullptr;
    const bool selectedTrack = selected && selected->type == IMPointTrack;
    bool anyTracked = false;
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (const IMPointData* p = list->GetAt(i); p && p->type == IMPointTrack && static_cast<const IMTrackData*>(p)->tracked)
            anyTracked = true;
    const bool hasRecords = list && list->GetCount() > 0;
    change_->setEnabled(list && list->selectedId != -1 && idle);
    delete_->setEnabled(list && list->selectedId != -1 && idle);
    trackSelected_->setEnabled(selectedTrack && idle);
    delResult_->setEnabled(selectedTrack && static_cast<const IMTrackData*>(selected)->tracked && idle);
    import_->setEnabled(list && idle);
    deleteAll_->setEnabled(hasRecords && idle);
    export_->setEnabled(hasRecords && idle);
    timeline_->setEnabled(hasRecords && idle);
    trackAll_->setEnabled(list && list->HasTracks() && idle);
    delAllResults_->setEnabled(anyTracked && idle);
}

void CImageMeasurementActualConvDlg::CreateTracker()
{
    tracker_.reset();
    IMTrackList* list = GetTrackList();
    const MeasureDocument* document = Host() ? Host()->GetMeasureDocument() : nullptr;
    if (!list || !document)
        return;
    // The worker posts; the events run here on the user-interface thread. A
    // post after the page is gone is dropped with its event.
    std::shared_ptr<ui::MessageTarget> target = messages_->Handle();
    tracker_ = std::make_unique<AutoTracker>(*list, *document, [target](TrackEvent event) {
        target->PostMessage(kMsgTracking, 0, 0, ui::MakePayload(std::move(event)));
    });
}

bool CImageMeasurementActualConvDlg::OnMessage(uint32_t, uintptr_t, intptr_t) { return false; }

bool CImageMeasurementActualConvDlg::OnPayloadMessage(uint32_t msg, uintptr_t, intptr_t,
                                                      std::unique_ptr<ui::MessagePayload>& payload)
{
    const TrackEvent* event = ui::PayloadValue<TrackEvent>(payload.get());
    if (msg != kMsgTracking || !event)
        return false;
    OnTrackEvent(*event);
    return true;
}

void CImageMeasurementActualConvDlg::StartTracking(int n)
{
    if (!tracker_ || IsTrackingRunning())
        return;
    Host()->StopPlayback();
    const auto ask = [](const std::string& text) {
        return ui::MessageBox(text, ui::MB_YESNO | ui::MB_ICONINFORMATION, LoadResString(IDS_PROGRAM_NAME)) == ui::IDYES;
    };
    if (!tracker_->CanStart(n, Inform, ask))
        return;
    const std::optional<TrackRange> range = Host()->GetTrackRange();
    std::shared_ptr<TrackFrameSource> frames = Host()->OpenTrackFrames();
    if (!range || !frames)
        return;
    // The progress dialog is the page's child: a layout that closes during
    // the run takes the page, the dialog and the run away together, and the
    // modal loop then returns to a page that is gone.
    const QPointer<CImageMeasurementActualConvDlg> self(this);
    const QPointer<CImageProcessProgressDlg> dialog = new CImageProcessProgressDlg(this);
    tracker_->SetShowFrames(dialog->IsUpdateImageChecked());
    connect(dialog, &CImageProcessProgressDlg::updateImageToggled, this,
            [this](bool on) { tracker_->SetShowFrames(on); });
    connect(dialog, &CImageProcessProgressDlg::interruptionRequested, this, [this] { tracker_->RequestStop(); });
    Host()->SetViewUpdates(false);
    finalFrame_ = range->start;
    if (!tracker_->Start(n, *range, std::move(frames))) {
        delete dialog;
        Host()->SetViewUpdates(true);
        return;
    }
    progress_ = dialog;
    UpdateButtons();
    dialog->exec();
    if (!self)
        return;
    progress_ = nullptr;
    delete dialog;
    tracker_->Finish();
    // Close All and the exit stop a run and take its document away.
    if (!Host()->GetMeasureDocument()) {
        UpdateButtons();
        return;
    }
    Host()->SetViewUpdates(true);
    Host()->ShowFrame(finalFrame_);
    tracker_->ApplyCurrentFrame();
    UpdateButtons();
    RefreshRows();
    Redraw();
    emit pointsChanged();
    TellNotFound(n);
}

void CImageMeasurementActualConvDlg::TellNotFound(int n)
{
    // The list's status column may lie out of sight: the points of the run
    // that were not found somewhere are named when it ends.
    IMTrackList* list = GetTrackList();
    if (!list)
        return;
    std::string points;
    for (int k = 0; k < list->GetCount(); ++k) {
        const auto* track = dynamic_cast<const IMTrackData*>(list->GetAt(k));
        if (!track || (n >= 0 && k != n) || !track->tracked)
            continue;
        int failed = 0, results = 0;
        for (const auto& slot : track->frames) {
            results += slot ? 1 : 0;
            failed += slot && slot->status != IMTrackFound && slot->status != IMTrackNotTracked ? 1 : 0;
        }
        if (failed > 0)
            points += "\n" + win::FormatString(LoadResString(measure::IDS_TRACK_NOT_FOUND_POINT).c_str(),
                                               track->name.c_str(), failed, results);
    }
    if (!points.empty())
        Inform(win::FormatString(LoadResString(measure::IDS_TRACK_NOT_FOUND).c_str(), points.substr(1).c_str()));
}

void CImageMeasurementActualConvDlg::OnTrackEvent(const TrackEvent& event)
{
    if (!tracker_)
        return;
    switch (event.kind) {
    case TrackEvent::Progress:
        if (progress_) {
            progress_->SetRange(event.total, false);
            progress_->SetPos(event.processed, false);
            progress_->SetText(LoadResString(measure::IDS_TRACKING_NOW), false);
            progress_->UpdateText();
        }
        break;
    case TrackEvent::ShowFrame:
        if (IMTrackList* list = GetTrackList()) {
            for (const TrackPointPosition& p : event.positions)
                if (auto* track = dynamic_cast<IMTrackData*>(list->FindById(p.id))) {
                    // The run's own records come back at its end; until
                    // then the shown frame's position is kept here, where
                    // the layout draws it from.
                    track->SetFrameResult(event.frame, track->relTimeText, p.valid ? IMTrackFound : IMTrackFailed,
                                          p.x, p.y, 1.0);
                    track->SelectFrame(event.frame);
                }
        }
        Host()->ShowFrame(event.frame);
        Redraw();
        tracker_->FrameShown();
        break;
    case TrackEvent::LowCorrelation: {
        const std::string text =
            win::FormatString(LoadResString(measure::IDS_TRACK_LOW_CORRELATION).c_str(), event.pointName.c_str(),
                              event.correlationPercent, event.thresholdPercent);
        const bool cancel =
            ui::MessageBox(text, ui::MB_YESNO | ui::MB_ICONQUESTION, LoadResString(IDS_PROGRAM_NAME)) == ui::IDYES;
        tracker_->Answer(cancel);
        break;
    }
    case TrackEvent::Finished:
        finalFrame_ = event.frame;
        if (progress_)
            progress_->Done();
        break;
    }
}

void CImageMeasurementActualConvDlg::OnDeleteResults(bool all)
{
    IMTrackList* list = GetTrackList();
    if (!list || !tracker_)
        return;
    int i = -1;
    if (!all) {
        i = list->IndexOfId(list->selectedId);
        const IMPointData* point = list->GetAt(i);
        if (!point || point->type != IMPointTrack || Ask(measure::IDS_DELETE_TRACK_RESULT) != ui::IDYES)
            return;
    } else if (Ask(measure::IDS_DELETE_ALL_TRACK_RESULTS) != ui::IDYES) {
        return;
    }
    tracker_->ClearResults(i, TemplateImage());
    Redraw();
    RefreshRows();
    UpdateButtons();
}

std::string CImageMeasurementActualConvDlg::ChooseCsv(bool save)
{
    MeasurementOptions options = MeasurementSettings().Load();
    const QString filter = QStringLiteral("CSV Files (*.csv);;All Files (*)");
    const QString folder = QString::fromStdString(options.csvFolder);
    QString path = save ? QFileDialog::getSaveFileName(this, QString(), folder, filter)
                        : QFileDialog::getOpenFileName(this, QString(), folder, filter);
    if (path.isEmpty())
        return {};
    if (save && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    if (options.saveLastFolder) {
        options.csvFolder = QFileInfo(path).absolutePath().toStdString();
        MeasurementSettings().Store(options);
    }
    return path.toStdString();
}

void CImageMeasurementActualConvDlg::OnExport()
{
    IMTrackList* list = GetTrackList();
    const std::string path = list ? ChooseCsv(true) : std::string();
    if (path.empty())
        return;
    if (!ExportCsv(list, ImageHeight(), path))
        Inform(LoadResString(measure::IDS_EXPORT_FAILED));
    else
        Inform(LoadResString(list->HasTracks() ? measure::IDS_EXPORT_DONE_TRACKS : measure::IDS_EXPORT_DONE));
}

void CImageMeasurementActualConvDlg::OnImport()
{
    IMTrackList* list = GetTrackList();
    const std::string path = list ? ChooseCsv(false) : std::string();
    if (path.empty())
        return;
    // The overlays of the points replaced go with them.
    if (OverlayListEdit overlays = Host()->EditOverlayList())
        for (int i = 0; i < list->GetCount(); ++i)
            overlays->RemoveByName(PointOverlayName(list->IdAt(i)), 1);
    PointCsvError error;
    const bool ok = ImportCsv(list, GetAnalysisList(), ImageHeight(), path, error);
    Inform(ok ? LoadResString(measure::IDS_IMPORT_DONE)
              : error.text.empty() ? LoadResString(measure::IDS_IMPORT_FAILED) : error.text);
    SetMode(kModeAddPoints);
    redraw_ = false;
    RefreshEdits();
    RefreshHeaders();
    RefreshRows();
    UpdateButtons();
    redraw_ = true;
    Redraw();
    emit pointsChanged();
}

void CImageMeasurementActualConvDlg::OnSaveTimeline()
{
    IMTrackList* list = GetTrackList();
    const std::string path = list ? ChooseCsv(true) : std::string();
    if (path.empty())
        return;
    const bool ok = SaveTimeline(list, Host()->GetMeasureDocument(), path);
    Inform(LoadResString(ok ? measure::IDS_TIMELINE_DONE : measure::IDS_TIMELINE_FAILED));
    // The timeline leaves the points on the range's last frame.
    if (tracker_)
        tracker_->ApplyCurrentFrame();
    RefreshRows();
}

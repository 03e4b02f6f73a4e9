#include "overlay/ui/ImageMeasurementDlg.h"

#include "foundation/TextFormat.h"
#include "overlay/IMTrackList.h"
#include "overlay/MeasurementHost.h"
#include "overlay/ui/ImageMeasurementActualConvDlg.h"
#include "overlay/ui/ImageMeasurementAnalysisDlg.h"
#include "overlay/ui/ImageMeasurementTrackParamDlg.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>

CImageMeasurementDlg::CImageMeasurementDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(ui::StringText(measure::text::Measurement));
    setObjectName(QStringLiteral("CImageMeasurementDlg"));
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("2659"));
    pointPage_ = new CImageMeasurementActualConvDlg(tabs_);
    analysisPage_ = new CImageMeasurementAnalysisDlg(tabs_);
    trackPage_ = new CImageMeasurementTrackParamDlg(tabs_);
    for (QWidget* page : std::initializer_list<QWidget*>{pointPage_, analysisPage_, trackPage_})
        tabs_->addTab(page, page->windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    // The pages keep each other's view of the points up to date.
    connect(pointPage_, &CImageMeasurementActualConvDlg::pointsChanged, this, [this] {
        trackPage_->FillTrackPointList();
        analysisPage_->RefreshList();
    });
    connect(trackPage_, &CImageMeasurementTrackParamDlg::selectionChanged, this, [this] {
        if (IMTrackList* list = pointPage_->GetTrackList())
            pointPage_->SelectPoint(list->selectedId);
    });
}

CImageMeasurementDlg::~CImageMeasurementDlg() = default;

void CImageMeasurementDlg::SetDocument(MeasurementHost* host)
{
    if (!host || !host->GetTrackList() || !host->GetAnalysisList() || host == host_)
        return;
    host_ = host;
    for (CImageMeasurementTabDlg* page :
         std::initializer_list<CImageMeasurementTabDlg*>{pointPage_, analysisPage_, trackPage_})
        page->SetHost(host);
    pointPage_->CreateTracker();
    pointPage_->RefreshEdits();
    pointPage_->RefreshHeaders();
    pointPage_->UpdateButtons();
    analysisPage_->RefreshForImage();
    RefreshPages();
}

void CImageMeasurementDlg::RefreshPages()
{
    const int mode = pointPage_->GetMode();
    if (mode == CImageMeasurementActualConvDlg::kModeAxis || mode == CImageMeasurementActualConvDlg::kModeReference)
        pointPage_->RefreshEdits();
    pointPage_->RefreshRows();
    trackPage_->FillTrackPointList();
}

void CImageMeasurementDlg::ShowCursorPosition(int vx, int vy)
{
    pointPage_->ShowCursorPosition(vx, vy);
    analysisPage_->ShowCursorPosition(vx, vy);
}

bool CImageMeasurementDlg::IsPointPageCurrent() const { return tabs_->currentWidget() == pointPage_; }

bool CImageMeasurementDlg::ForwardDrag(double x1, double y1, double x2, double y2)
{
    if (pointPage_->IsTrackingRunning() || !IsPointPageCurrent())
        return false;
    pointPage_->SetAxisOrReference(x1, y1, x2, y2);
    return true;
}

bool CImageMeasurementDlg::AddPointAt(const std::string& relTime, double x, double y)
{
    if (pointPage_->IsTrackingRunning() || !IsPointPageCurrent())
        return false;
    IMTrackList* list = pointPage_->GetTrackList();
    if (pointPage_->GetMode() == CImageMeasurementActualConvDlg::kModeAddPoints && !pointPage_->IsFixedType() &&
        !pointPage_->IsChangeMode() && list &&
        list->CountTracks() >= CImageMeasurementActualConvDlg::kMaxTrackPoints) {
        if (!limitShown_) {
            limitShown_ = true;
            ui::MessageBox(win::FormatString(LoadResString(measure::IDS_TRACK_POINT_LIMIT).c_str(),
                                             CImageMeasurementActualConvDlg::kMaxTrackPoints),
                           ui::MB_OK | ui::MB_ICONINFORMATION, LoadResString(IDS_PROGRAM_NAME));
            limitShown_ = false;
        }
        return false;
    }
    const int id = pointPage_->ClickAt(relTime, x, y);
    if (id == -1)
        return false;
    if (list)
        list->selectedId = id;
    pointPage_->SelectPoint(id);
    trackPage_->FillTrackPointList();
    return true;
}

void CImageMeasurementDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter closes neither the dialog nor a page.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CImageMeasurementDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
    if (host_)
        host_->Redraw();
}

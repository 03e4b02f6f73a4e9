#pragma once

// The measurement dialog of the thumbnail layout: the point page, the
// analysis page and the tracking parameter page on tabs. The layout window
// gives it the measured document's host and forwards the view's clicks,
// drags and cursor moves; closing only hides it, its pages keep their data.

#include <QDialog>

#include <string>

class CImageMeasurementActualConvDlg;
class CImageMeasurementAnalysisDlg;
class CImageMeasurementTrackParamDlg;
class MeasurementHost;
class QTabWidget;

class CImageMeasurementDlg : public QDialog {
    Q_OBJECT
public:
    explicit CImageMeasurementDlg(QWidget* parent = nullptr);
    ~CImageMeasurementDlg() override;

    // The host of the measured document; ignored when it has no point list
    // or analysis list, or is already the current one.
    void SetDocument(MeasurementHost* host);
    MeasurementHost* Document() const { return host_; }
    void RefreshPages();
    void ShowCursorPosition(int vx, int vy);
    // A drag over the image from (x1, y1) to (x2, y2), image pixels; true
    // when the point page took it.
    bool ForwardDrag(double x1, double y1, double x2, double y2);
    // A click that places a point; true when a point was added or moved.
    bool AddPointAt(const std::string& relTime, double x, double y);

    CImageMeasurementActualConvDlg* PointPage() const { return pointPage_; }
    CImageMeasurementAnalysisDlg* AnalysisPage() const { return analysisPage_; }
    CImageMeasurementTrackParamDlg* TrackParamPage() const { return trackPage_; }
    QTabWidget* Tabs() const { return tabs_; }
    bool IsPointPageCurrent() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QTabWidget* tabs_;
    MeasurementHost* host_ = nullptr;
    CImageMeasurementActualConvDlg* pointPage_;
    CImageMeasurementAnalysisDlg* analysisPage_;
    CImageMeasurementTrackParamDlg* trackPage_;
    bool limitShown_ = false;
};

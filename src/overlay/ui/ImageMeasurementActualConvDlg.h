#pragma once

// The measurement dialog's point page, "Actual size conversion": the user
// coordinate system and the reference line (dragged on the image or typed),
// fixed and tracked points added by clicks, the list of points with their
// actual coordinates, the point files, and the automatic tracking with its
// progress dialog.

#include "overlay/AutoTracker.h"
#include "overlay/ui/ImageMeasurementTabDlg.h"
#include "platform/app/MessageTarget.h"

#include <memory>
#include <string>

class CImageProcessProgressDlg;
class CListCtrlEx;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
namespace ui {
class MessageQueueTarget;
}

class CImageMeasurementActualConvDlg : public CImageMeasurementTabDlg, private ui::MessageHandler {
    Q_OBJECT
public:
    // The tracking worker's events: a TrackEvent as the payload.
    static constexpr uint32_t kMsgTracking = 0x801;

    enum Mode { kModeNone = -1, kModeAxis = 0, kModeReference = 1, kModeAddPoints = 2 };
    // Tracked points a list may hold.
    static constexpr int kMaxTrackPoints = 5;

    explicit CImageMeasurementActualConvDlg(QWidget* parent = nullptr);
    ~CImageMeasurementActualConvDlg() override;

    // A click on the image: adds a point, moves the point being changed, or
    // sets the origin or the reference line; the id of the point, or -1.
    int ClickAt(const std::string& relTime, double x, double y);
    // A drag on the image in the axis or reference mode.
    void SetAxisOrReference(double x1, double y1, double x2, double y2);
    void SelectPoint(int32_t id);
    void RefreshRows();
    void RefreshEdits();
    void RefreshHeaders();
    void UpdateButtons();
    // A new tracker for the host's document (the old one's run is stopped).
    void CreateTracker();
    bool IsTrackingRunning() const;
    // Tracking of point index n (-1: all) under the progress dialog; returns
    // when the run has ended.
    void StartTracking(int n);

    int GetMode() const { return mode_; }
    void SetMode(int mode);
    bool IsChangeMode() const;
    bool IsFixedType() const;
    bool IsAxisVisibleChecked() const;
    bool IsReferenceVisibleChecked() const;
    bool IsVisibleChecked() const;
    bool IsMagnifyChecked() const;
    CListCtrlEx* PointList() const { return list_; }
    // The progress dialog of the run going on; null between runs.
    CImageProcessProgressDlg* ProgressDialog() const { return progress_; }

signals:
    // The tracked points' parameters or the points changed.
    void pointsChanged();

private:
    // After a run of point index n (-1: all): the points not found in some
    // of their frames, named in one message.
    void TellNotFound(int n);
    void BuildControls();
    void OnModeButton(int mode);
    void OnOriginEdited();
    void OnReferenceEdited();
    void OnUnitChanged(const QString& unit);
    void OnPixelOutput(bool on);
    void OnSelectionChanged();
    void OnCellChanged(int row, int column);
    void OnDelete();
    void OnDeleteAll();
    void OnShowAnnotation(bool on);
    void OnVisibleAll(bool on);
    void OnDeleteResults(bool all);
    void OnExport();
    void OnImport();
    void OnSaveTimeline();
    void OnTrackEvent(const TrackEvent& event);
    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
    bool OnPayloadMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam,
                          std::unique_ptr<ui::MessagePayload>& payload) override;
    void StoreChecks();
    std::string ChooseCsv(bool save);
    int ImageHeight() const;
    QImage TemplateImage() const;

    int mode_ = kModeAxis;
    bool refreshing_ = false;
    // Before the tracker: the tracker (and its worker) goes first.
    std::unique_ptr<ui::MessageQueueTarget> messages_;
    std::unique_ptr<AutoTracker> tracker_;
    CImageProcessProgressDlg* progress_ = nullptr;
    int32_t finalFrame_ = -1;

    QPushButton* modeButtons_[3] = {};
    QCheckBox* axisVisible_ = nullptr;
    QCheckBox* refVisible_ = nullptr;
    QCheckBox* pixelOutput_ = nullptr;
    QLineEdit* originX_ = nullptr;
    QLineEdit* originY_ = nullptr;
    QLineEdit* angle_ = nullptr;
    QLineEdit* startX_ = nullptr;
    QLineEdit* startY_ = nullptr;
    QLineEdit* endX_ = nullptr;
    QLineEdit* endY_ = nullptr;
    QLineEdit* length_ = nullptr;
    QComboBox* unit_ = nullptr;
    QCheckBox* visible_ = nullptr;
    QCheckBox* selectedOnly_ = nullptr;
    QCheckBox* drawTracks_ = nullptr;
    QCheckBox* magnify_ = nullptr;
    QCheckBox* plusOnly_ = nullptr;
    QCheckBox* showAnnotation_ = nullptr;
    QCheckBox* moveToFrame_ = nullptr;
    QRadioButton* fixed_ = nullptr;
    QRadioButton* tracking_ = nullptr;
    QPushButton* trackSelected_ = nullptr;
    QPushButton* trackAll_ = nullptr;
    QPushButton* delResult_ = nullptr;
    QPushButton* delAllResults_ = nullptr;
    CListCtrlEx* list_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* deleteAll_ = nullptr;
    QPushButton* import_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* timeline_ = nullptr;
};

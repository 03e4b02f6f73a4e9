#pragma once

// The program's main window: the MDI frame with the status bar, the control
// bars docked at their places (shells that the bars' own code fills), menu
// 120 and the accelerators, the digital I/O binding, and the close that can
// be refused or deferred until the open test has closed.

#include "app/PacDio.h"
#include "camera/download/ContConvLists.h"
#include "foundation/DiskCheck.h"
#include "platform/app/MessageTarget.h"
#include "platform/ui/MainFrameBase.h"
#include "platform/ui/ModelessDialog.h"
#include "strings/StringIds.h"

#include <map>
#include <memory>
#include <string>

class QDockWidget;
class QWidget;
class CDuVozeApp;
class CSarnBar;
class CameraBarPort;
class CameraMainFramePort;
class MultiCameraBarPort;
struct CameraFrameServices;
class RefLumiPanelHost;

namespace conversion {
class CFormatConvDlg;
}
namespace ui {
class MessageQueueTarget;
}

class CMainFrame : public ui::MainFrameBase, public ui::MessageHandler {
    Q_OBJECT
public:
    // Dialog-bar template ids, which name the bars.
    enum BarId : int {
        kMainPlaybackBar = 136,
        kSubPlaybackBar = 1106,
        kMultiCameraBar = 131,
        kCameraControlBar = 135,
        kCameraInfoBar = 1403,
        kParameterBar = 132,
        kParameterListBar = 376,
        kOverExposureBar = 486,
        kExposureColorBar = 485,
    };
    // Status-bar indicators after the message pane, in order.
    static constexpr uint32_t kIndicators[] = {IDS_PANE_POINTER, IDS_PANE_COLOR, IDS_INDICATOR_CAP, IDS_INDICATOR_NUM,
                                               IDS_INDICATOR_SCRL};
    // Where the bar layout is kept in the settings file.
    static constexpr const char* kBarStateName = "COTROLBAR";
    static constexpr uint32_t kCloseTestsMessage = ui::WM_APP + 103;
    // Rebuild the active document's wave graph; nothing; reopen the active
    // document with a new graph division. No part of this program sends the
    // first two.
    static constexpr uint32_t kRebuildGraphMessage = ui::WM_APP + 102;
    static constexpr uint32_t kNothingMessage = ui::WM_APP + 104;
    static constexpr uint32_t kReopenMessage = ui::WM_APP + 105;

    // Reads DioSetting.ini and, when it names a device, opens it through
    // the driver and writes the outputs once.
    CMainFrame(CDuVozeApp& app, const ui::CommandTable& table, std::unique_ptr<DioDriver> dioDriver,
               const std::string& dioSettingPath);
    // Returns the digital I/O outputs to their off levels and closes the card.
    ~CMainFrame() override;

    // Builds the status bar and the bars and restores the bar layout; false
    // when the window must not be created.
    bool OnCreate();
    // Shows the parameter bar by the basic mode (when refresh is set),
    // applies the basic mode and saves the bar layout.
    void ReloadBarState(bool refresh);
    void ShowParamListBar(bool show);
    // Activates the next (or previous) window shown, round the windows in
    // the order they opened.
    void WalkWindows(bool forward);
    void SaveBarState();
    // False when the settings file holds no layout.
    bool LoadBarState();

    // The bar with the template id (the multi-camera bar is a hidden window);
    // null for an unknown id.
    QWidget* Bar(int id) const;
    CVoDuvePacDio& Dio() { return dio_; }
    // The multi-camera bar, made with the frame; its window exists once the
    // frame is created.
    CSarnBar& SarnBar() { return *sarnBar_; }
    // The PZ cameras' reference-luminance panel, and the main frame as the
    // camera frames and the bar reach it.
    RefLumiPanelHost& RefLumi() { return *refLumi_; }
    CameraMainFramePort& CameraMainFrame() { return *cameraPort_; }
    // What a camera's child frame is made with: the bar and this window as
    // it reaches them.
    CameraFrameServices CameraFramePorts() const;
    MultiCameraBarPort& CameraBarPort() { return *sarnBarPort_; }
    // The free-space watcher, stopped until a conversion or save starts it.
    CDiskCheck* DiskCheck() const { return diskCheck_.get(); }
    bool ClosePending() const { return closePending_; }
    // Before the cameras are let go: when a camera holds recordings not yet
    // saved the user is asked; 1 when the user keeps them (Cancel), else 0.
    // An OK stands for the next ask too (the close repeated after the open
    // test has closed does not ask again).
    int ConfirmDetach();
    // A detach the user confirmed outside a close: the next close asks again.
    void ForgetDetachConfirmation() { detachConfirmed_ = false; }

    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

    // What lies under the pointer over a picture, for the status bar's X/Y
    // and R/G/B panes; the image views report it as the pointer moves.
    void SetPointerInfo(double x, double y, bool valid);
    void SetColorInfo(uint8_t r, uint8_t g, uint8_t b, bool valid);

    // The title names the active window's document: "VARIR - [name]", the
    // recording's file or, for the layout, its test; "VARIR" without one.
    void UpdateTitle();

protected:
    void closeEvent(QCloseEvent* event) override;
    void OnActiveFrameChanged(ui::ChildFrameBase* now, ui::ChildFrameBase* before) override;

private:
    QDockWidget* AddDockBar(int id, uint32_t titleId, Qt::DockWidgetAreas allowed);
    // Docks the bar and makes it float, hidden, at the screen's corner.
    void FloatHidden(QDockWidget* bar);
    // The close procedure; true when the window may go.
    bool OnClose();
    void HideStartHiddenBars();
    // The title and pointer record without a document window.
    void ShowNoDocument();
    // A child frame went; the last one may go without another becoming active.
    void OnFrameDestroyed();

    CDuVozeApp& theApp_;
    CVoDuvePacDio dio_;
    std::unique_ptr<CSarnBar> sarnBar_;
    // Made after the bar, whose cameras they ask for.
    std::unique_ptr<RefLumiPanelHost> refLumi_;
    std::shared_ptr<CameraMainFramePort> cameraPort_;
    // The bar as the camera frames ask for it.
    std::shared_ptr<::CameraBarPort> cameraFrameBar_;
    std::unique_ptr<MultiCameraBarPort> sarnBarPort_;
    std::unique_ptr<CDiskCheck> diskCheck_;
    std::map<int, QWidget*> bars_; // children of this window
    ui::MessageQueueTarget* messages_; // child of this window
    struct {
        double x = 0, y = 0;
        bool valid = false;
    } pointer_;
    struct {
        uint8_t r = 0, g = 0, b = 0;
        bool valid = false;
    } color_;
    bool closePending_ = false;
    bool closing_ = false;
    bool detachConfirmed_ = false;

    // ---- the downloads of the multi-camera bar ----
public:
    // File > Download posts it; carried out once the main playback bar has
    // committed a typed position.
    static constexpr uint32_t kDownloadMessage = ui::WM_APP + 100;
    // Posts the download unless one is pending already.
    void RequestDownload();
    bool DownloadPending() const { return downloadPending_; }
    // The two continuous-conversion job lists a download's automatic
    // conversion stores in.
    ContConvLists& ContConv() { return contConvLists_; }

    // The format conversion dialog, kept while it is open (Format
    // Conversion makes it).
    ui::ModelessDialog<conversion::CFormatConvDlg>& ConvDlg() { return convDlg_; }
    // A converted recording was not opened for the limit of open
    // recordings: the open dialog notes the value (1: tell the user when its
    // conversion ends) and true; false when no dialog is open.
    bool SetConvDlgValue(int value);
    // The open dialog tells what it noted; nothing without one.
    void PollConvDlg();

private:
    void OnDownloadMessage();
    ContConvLists contConvLists_;
    ui::ModelessDialog<conversion::CFormatConvDlg> convDlg_;
    bool downloadPending_ = false;
};

#pragma once

// What the multi-camera bar reaches outside itself: the application's
// settings and run flags, its documents and the bar window's timers. Each
// operation answers as a program without them would (default settings,
// nothing open, no timers), so a bar made in a test behaves sensibly.

#include "app/AppSettings.h"
#include "app/PacDio.h"
#include "camera/docs/CameraFramePorts.h"
#include "camparam/ConnectParam.h"

#include <cstdint>
#include <string>
#include <vector>

class CBNLightDoc;

class SarnBarHost {
public:
    virtual ~SarnBarHost() = default;

    virtual const AppSettings& Settings() const;
    // The application's one-shot run flag.
    virtual bool IsOneShotRunning() const { return oneShotRunning_; }
    virtual void SetOneShotRunning(bool running) { oneShotRunning_ = running; }
    // The base name the next multi-camera save offers.
    virtual void StoreLastBaseName(const std::string& /*name*/) {}
    // The application's close of every open document.
    virtual void CloseAllDocuments() {}
    // The bar window's timers by id.
    virtual void SetTimer(uint32_t /*id*/, uint32_t /*ms*/) {}
    virtual void KillTimer(uint32_t /*id*/) {}

    // ---- the program's folder, with a trailing '/' ----
    // The acquisition devices' files lie in its "addins/".
    virtual std::string ProgramFolder() const;

    // ---- the main frame's modeless message box ----
    // Puts the text into the box and shows it.
    virtual void ShowMessageDlg(const std::string& /*text*/) {}

    // ---- the main frame for the commands on all cameras ----
    // Its busy cursor, modeless message box and sequence-run flag; null
    // while there is no main frame.
    virtual CameraMainFramePort* MainFrame() { return &mainFrame_; }
    // The camera frames' request to stop the sequence once all cameras are
    // READY again.
    virtual bool IsStopOnReadyRequested() const { return stopOnReady_; }
    virtual void SetStopOnReadyRequest(bool on) { stopOnReady_ = on; }
    // The application's connection records, in list order.
    virtual std::vector<CConnectParam> ConnectParams() const { return {}; }

    // ---- the main frame as registration, icons and the outputs need it ----
    virtual bool HasMainFrame() const { return false; }
    // The main window's active document; null without one.
    virtual const CBNLightDoc* ActiveDocument() const { return nullptr; }
    // The digital I/O card with its ARM and VALID points; null without one.
    virtual CVoDuvePacDio* DioCard() { return nullptr; }
    // The text of the countdown control (2092) of the camera control bar,
    // when that bar has one.
    virtual void SetCountdownText(const std::string& /*text*/) {}

    // ---- the recording priority the SDK cameras are given ----
    // The application's flag: 0 selects "QUALITY", any other value
    // "SENSITIVE"; -2 until the application sets it.
    virtual int32_t RecPriorityFlag() const { return -2; }

    // ---- the main window's widgets the bar refreshes and clears ----
    // The camera bars of the main window whose controls the bar reaches.
    enum class CameraBar { CamCtrl, ParamList, ParamListCtrl, ToolBarKt };
    // Each answers false, doing nothing, when the bar has no such control.
    virtual bool ResetComboBox(CameraBar /*bar*/, int32_t /*id*/) { return false; }
    virtual bool SetCheckBox(CameraBar /*bar*/, int32_t /*id*/, bool /*checked*/) { return false; }
    virtual bool SetControlText(CameraBar /*bar*/, int32_t /*id*/, const std::string& /*text*/) { return false; }
    virtual bool EnableControl(CameraBar /*bar*/, int32_t /*id*/) { return false; }
    // The main frame takes the keyboard focus; the Close item of its system
    // menu is enabled.
    virtual void FocusMainFrame() {}
    virtual void EnableSysMenuClose() {}
    // The document of the main frame's active child frame (null without
    // one), and that frame's refresh of all its panels.
    virtual CBNLightDoc* ActiveFrameDocument() { return nullptr; }
    virtual void RefreshActiveFrame() {}
    // The frame showing doc updates the main frame's bars / is activated;
    // false when doc has no frame.
    virtual bool UpdateFrameMainBars(CBNLightDoc& /*doc*/) { return false; }
    virtual bool ActivateDocFrame(CBNLightDoc& /*doc*/) { return false; }
    // Some SDK-v5 or v6 camera has its auto view (1083) on.
    virtual bool AnyCameraParam1083On() const { return false; }
    // doc is one of the application's test documents (the test list).
    virtual bool IsTestDocument(const CBNLightDoc* /*doc*/) const { return false; }

private:
    bool oneShotRunning_ = false;
    CameraMainFramePort mainFrame_;
    bool stopOnReady_ = false;
};

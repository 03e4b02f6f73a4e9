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

    // ---- the frame-counter question after EST and DUAL recordings ----
    // The application's option to ask it; off unless the application sets it.
    virtual bool AsksFrameCounterQuestion() const { return false; }
    // The main frame's frame counter shows frames from now on.
    virtual void SetCounterDisplayFrames() {}

private:
    bool oneShotRunning_ = false;
    CameraMainFramePort mainFrame_;
    bool stopOnReady_ = false;
};

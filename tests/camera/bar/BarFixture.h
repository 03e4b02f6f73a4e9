#pragma once

// A multi-camera bar whose window is a message queue the test dispatches,
// on a clock the test owns: every wait of the bar or its controls delivers
// what the cameras have raised so far to the bar and, when the condition
// still fails, lets the clock run past the wait's limit.

#include "camera/bar/CSarnBar.h"
#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CameraDocSource.h"
#include "platform/app/MessageQueue.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bartest {

// The camera documents the bar's walks find: the ones a test lists.
class ListedDocs : public CameraDocSource {
public:
    std::vector<std::shared_ptr<CDevCtlDoc>> docs;
    std::vector<std::shared_ptr<CDevCtlDoc>> AllCameraDocs() const override { return docs; }
};

// Records what the bar asks of the application.
struct RecordingHost : SarnBarHost {
    AppSettings settings;
    std::vector<std::string> baseNames;
    int closeAllCalls = 0;
    std::vector<std::pair<uint32_t, uint32_t>> timers; // (id, ms); ms 0 = killed
    const AppSettings& Settings() const override { return settings; }
    void StoreLastBaseName(const std::string& name) override { baseNames.push_back(name); }
    void CloseAllDocuments() override { ++closeAllCalls; }
    void SetTimer(uint32_t id, uint32_t ms) override { timers.emplace_back(id, ms); }
    void KillTimer(uint32_t id) override { timers.emplace_back(id, 0); }

    // ---- the main frame's message box ----
    std::vector<std::string> messageDlgTexts;
    void ShowMessageDlg(const std::string& text) override { messageDlgTexts.push_back(text); }

    // ---- the program's warning box and the camera frames' lock ----
    // The boxes shown, each answered with customAnswer; the locks in order
    // ("lock <nickname>", "unlock <nickname>"), in frameLockLog when a test
    // points it at a log of its own.
    std::vector<BarCustomMessage> customMessages;
    int customAnswer = 1;
    std::vector<std::string> frameLocks;
    std::vector<std::string>* frameLockLog = &frameLocks;
    bool docsHaveFrames = true;
    int ShowCustomMessage(const BarCustomMessage& message) override
    {
        customMessages.push_back(message);
        return customAnswer;
    }
    bool LockDocFrame(CDevCtlDoc& doc, bool lock) override
    {
        if (!docsHaveFrames)
            return false;
        frameLockLog->push_back((lock ? "lock " : "unlock ") + doc.GetNickname());
        return true;
    }

    // ---- the application's recording-priority flag ----
    int32_t recPriority = -2;
    int32_t RecPriorityFlag() const override { return recPriority; }

    // ---- the continuous save's conversion jobs and time log ----
    std::vector<std::string> convJobScenes; // the scenes' camera names
    std::vector<std::string> timeLog;        // "key label ms"
    uint32_t downloadStart = 0;
    void UpdateConvJobsForScene(CDevCtlDoc&, const SceneParam& scene) override
    {
        convJobScenes.push_back(scene.m_strCamName);
    }
    void LogTime(const std::string& key, const std::string& label, uint32_t ms) override
    {
        timeLog.push_back(key + " " + label + " " + std::to_string(ms));
    }
    // ---- the application log ----
    std::vector<std::string> appLog;
    void WriteAppLogLine(const std::string& line) override { appLog.push_back(line); }
    uint32_t DownloadStartTime() const override { return downloadStart; }
    void SetDownloadStartTime(uint32_t tick) override { downloadStart = tick; }

    // ---- the main window's active document and its auto-view query ----
    CBNLightDoc* activeFrameDoc = nullptr;
    bool autoViewOn = false;
    CBNLightDoc* ActiveFrameDocument() override { return activeFrameDoc; }
    bool AnyCameraParam1083On() const override { return autoViewOn; }

    // ---- the camera table of a connection ----
    std::string cameraTablePath;
    std::string CameraTablePath() const override { return cameraTablePath; }

    // ---- the save folder, the one-shot conversions and the copy-frame reads ----
    struct SequenceFrame : CameraMainFramePort {
        bool running = false;
        bool IsSequenceRunning() const override { return running; }
    } sequenceFrame;
    std::string saveFolder;
    std::vector<OneShotConversion> conversions;
    bool recordingsOpen = true;
    int32_t copyFrameRepeats = 1;
    CameraMainFramePort* MainFrame() override { return &sequenceFrame; }
    std::string SaveFolder() const override { return saveFolder; }
    bool ConvertOneShotRecording(const OneShotConversion& job) override
    {
        conversions.push_back(job);
        return recordingsOpen;
    }
    int32_t CopyFrameReadRepeats() const override { return copyFrameRepeats; }

    // ---- the end of a connection ----
    // The application's side in order ("live on" / "live off", "item bars",
    // "connected once", "frame taken up <camera>"), kept in `completion`
    // unless a test points completionLog at a log of its own.
    std::vector<std::string> completion;
    std::vector<std::string>* completionLog = &completion;
    bool liveImages = true;
    bool mainFrameRefresh = false;
    bool LiveImagesOn() const override { return liveImages; }
    void SetLiveImagesOn(bool on) override
    {
        liveImages = on;
        completionLog->push_back(on ? "live on" : "live off");
    }
    void NoteConnectedOnce() override { completionLog->push_back("connected once"); }
    void RefreshCameraFrameAfterConnect(CDevCtlDoc& doc) override
    {
        completionLog->push_back("frame taken up " + doc.GetNickname());
    }
    void RefreshItemBars() override { completionLog->push_back("item bars"); }
    bool WantsMainFrameRefresh() const override { return mainFrameRefresh; }
};

class BarFixture {
public:
    BarFixture()
    {
        bar = std::make_unique<CSarnBar>(host, Context());
        bar->CreateBarWindow(window);
    }
    virtual ~BarFixture() = default;

    camsdk::WaitContext Context()
    {
        return {[this] { return clock; },
                [this](const std::function<bool()>& ready, uint32_t timeoutMs) {
                    for (int round = 0; round < 8 && !ready(); ++round) {
                        if (beforeDispatch)
                            beforeDispatch();
                        Dispatch();
                    }
                    waits.push_back(timeoutMs);
                    if (ready())
                        return true;
                    clock += timeoutMs;
                    return false;
                }};
    }
    // Hands the queued messages to the bar, keeping (message, wParam) of
    // each; the count delivered.
    size_t Dispatch()
    {
        Forward forward{*this};
        return window->DispatchTo(forward);
    }
    std::vector<std::pair<uint32_t, uintptr_t>> delivered;

private:
    struct Forward : ui::MessageHandler {
        BarFixture& fixture;
        explicit Forward(BarFixture& f) : fixture(f) {}
        bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
        {
            fixture.delivered.emplace_back(msg, wParam);
            // ---- the controls' message texts ----
            // Their text lives only while the control's send runs, which the
            // queue cannot keep: by the time it is dispatched it is gone.
            if (IsSentCameraText(msg))
                return true;
            return fixture.bar->OnMessage(msg, wParam, lParam);
        }
        static bool IsSentCameraText(uint32_t msg)
        {
            return msg == 0x8017 || msg == 0x8018 || msg == 0x8019 || msg == 0x801A || msg == 0x8022;
        }
        bool OnPayloadMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam,
                              std::unique_ptr<ui::MessagePayload>& payload) override
        {
            fixture.delivered.emplace_back(msg, wParam);
            return fixture.bar->OnPayloadMessage(msg, wParam, lParam, payload);
        }
    };

public:
    uint32_t clock = 1000;
    std::vector<uint32_t> waits;
    // Runs before each delivery inside a wait (cameras drain their events).
    std::function<void()> beforeDispatch;
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::shared_ptr<ui::MessageQueue> window = std::make_shared<ui::MessageQueue>();
    std::unique_ptr<CSarnBar> bar;
};

} // namespace bartest

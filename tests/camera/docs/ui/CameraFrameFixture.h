#pragma once

// A camera child frame in an offscreen main window with its playback and
// parameter bars, over a scripted camera document, with a multi-camera bar,
// main-frame services and download dialogs that write what they are asked
// into one log.

#include "camera/docs/CameraFrameMessages.h"
#include "camera/docs/TestCameraDoc.h"
#include "camera/docs/ui/CDevCtrlChildFrame.h"
#include "controls/ui/FileDlg2.h"
#include "docview/CameraMenuCommandIds.h"
#include "docview/FrameCommandIds.h"
#include "docview/DocTestKinds.h"
#include "docview/ui/MainFramePlaybars.h"
#include "platform/ui/AppBase.h"
#include "platform/ui/MainFrameBase.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QMdiArea>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace camframetest {

using Log = std::vector<std::string>;

inline std::string Join(const std::vector<std::string>& list)
{
    std::string text;
    for (const std::string& entry : list)
        text += (text.empty() ? "" : "|") + entry;
    return text;
}

// A camera whose state, lists and texts the test sets; it logs the lists
// asked for, the rates set, the settings applied and its commands.
class ScriptedCameraDoc : public camdoctest::EmptyFamilyDoc {
public:
    explicit ScriptedCameraDoc(Log& log) : log_(log) {}

    bool IsConnected() const override { return connected; }
    bool IsPlayDataUnavailable() const override { return noPlayData; }
    int GetOptionList(int32_t kind, std::vector<std::string>& list) override
    {
        log_.push_back("options " + std::to_string(kind));
        const auto it = lists.find(kind);
        list = it == lists.end() ? std::vector<std::string>{} : it->second;
        return 1;
    }
    std::string GetSettingText(int32_t kind) override
    {
        const auto it = texts.find(kind);
        return it == texts.end() ? std::string() : it->second;
    }
    int ApplySetting(int32_t kind, const std::string& text) override
    {
        log_.push_back("apply " + std::to_string(kind) + " " + text);
        texts[kind] = text;
        return 1;
    }
    std::string GetLowLight() override { return lowLight; }
    std::string GetLowLightSwitch() override { return lowLightSwitch; }
    bool IsBzSeries() override { return bz; }
    bool IsPzSeries() override { return false; }
    bool IsLSeries() override { return false; }
    std::string GetPlayFrameRateStr() override { return playRate; }
    win::BOOL SetStartFrame(const BlockFrame& position) override
    {
        starts.push_back(position);
        return EmptyFamilyDoc::SetStartFrame(position);
    }
    win::BOOL SetEndFrame(const BlockFrame& position) override
    {
        ends.push_back(position);
        return EmptyFamilyDoc::SetEndFrame(position);
    }
    std::vector<BlockFrame> starts, ends;
    // The document's own correction of a moved-to frame: a step added.
    win::BOOL RoundFramePosition(BlockFrame& position, int32_t& frame) const override
    {
        frame += roundStep;
        position.frame = frame;
        return win::TRUE;
    }
    int32_t roundStep = 0;
    void SetRecordRate(int32_t rate) override
    {
        log_.push_back("record rate " + std::to_string(rate));
        CDevCtlDoc::SetRecordRate(rate);
    }
    int CameraCommand6() override
    {
        log_.push_back("command 6");
        return 1;
    }
    int CameraCommand7() override
    {
        log_.push_back("command 7");
        return command7Result;
    }
    std::string GetChipTextA() override { return chipText; }
    std::string GetFamilyTextA() override { return familyText; }
    int GetRecParam2057() override { return recParam2057; }
    int RefreshRecordedInfo() override
    {
        log_.push_back("refresh recorded");
        return refreshResult;
    }
    std::string GetMarkListText() override
    {
        log_.push_back("mark list");
        return {};
    }
    std::string GetFrameMarkText() const override
    {
        log_.push_back("frame marks");
        return {};
    }

    bool connected = true;
    bool noPlayData = false;
    bool bz = false;
    int command7Result = 1;
    int recParam2057 = 0;
    int refreshResult = 1;
    std::string lowLight;
    std::string lowLightSwitch = "OFF";
    std::string playRate = "500";
    std::string chipText = "FULL";
    std::string familyText = "RAW";
    std::map<int32_t, std::vector<std::string>> lists;
    std::map<int32_t, std::string> texts;

private:
    Log& log_;
};

class RecordingBar : public CameraBarPort {
public:
    explicit RecordingBar(Log& log) : log_(log) {}

    void PostMultiDloadMsg(CDevCtlDoc* doc, int kind, uintptr_t wParam, intptr_t lParam) override
    {
        log_.push_back("post " + std::to_string(kind) + " (" + std::to_string(wParam) + "," +
                       std::to_string(lParam) + ")" + (doc ? "" : " no doc"));
    }
    std::optional<FrameDownloadScene> FindSceneOfDoc(const CDevCtlDoc&) const override { return scene; }
    bool GetDocDownloadRange(CDevCtlDoc&, BlockFrame& start, BlockFrame& end) const override
    {
        if (!downloadRange)
            return false;
        start = downloadRange->first;
        end = downloadRange->second;
        return true;
    }
    std::optional<std::pair<BlockFrame, BlockFrame>> downloadRange;
    int32_t SavingIndexOf(const CDevCtlDoc&) const override { return savingIndex; }
    void CancelDownload() override { log_.push_back("cancel"); }
    bool IsOneShotControl() const override { return oneShot; }
    bool IsSingleDownload() const override { return single; }
    bool IsContSaving() const override { return saving; }
    void NoteConversionStatus(const std::string& text, uint32_t stringId) override
    {
        log_.push_back("note " + text + " " + std::to_string(stringId));
    }
    std::vector<std::string> GetCommonChoiceList(int32_t kind) const override
    {
        log_.push_back("common " + std::to_string(kind));
        const auto it = common.find(kind);
        return it == common.end() ? std::vector<std::string>{} : it->second;
    }
    void ApplySettingToAllCameras(int32_t kind, const std::string& text, CDevCtlDoc&) override
    {
        log_.push_back("all " + std::to_string(kind) + " " + text);
    }
    bool IsLocked() const override { return locked; }
    void ResumeTimer114() override { log_.push_back("timer 114"); }
    bool IsRecordBlocked() const override { return recordBlocked; }
    void RunCommand6OnAllCameras() override { log_.push_back("stop all cameras"); }
    // ---- the end of a camera's save: the frame's next-download step ----
    void ClearSceneCheck(CDevCtlDoc&) override { log_.push_back("clear check"); }
    bool IsGroupDloadEnd(CDevCtlDoc&) const override { return groupEnded; }
    bool IsAllDloadEnd(CDevCtlDoc&) const override { return allEnded; }
    void UnDloadGroupStart() override { log_.push_back("group start"); }
    void AllDloadEnd(CDevCtlDoc&) override { log_.push_back("all end"); }
    bool groupEnded = true;
    bool allEnded = true;

    // ---- the PZ storage unit and segment status ----
    int32_t SetRecordingDevice(const std::vector<CDevCtlDoc*>& docs, const std::string& device) override
    {
        log_.push_back("device " + device + " x" + std::to_string(docs.size()));
        return 1;
    }
    void SaveToStorage(CDevCtlDoc&) override { log_.push_back("storage save"); }
    bool IsSegmentStatusSet(CDevCtlDoc&, int32_t segment) const override
    {
        log_.push_back("segment status " + std::to_string(segment));
        if (segment < 1 || segment > 64)
            throw std::out_of_range("out of range GetSegStatus");
        return segmentStatusSet;
    }
    bool segmentStatusSet = false;

    std::optional<FrameDownloadScene> scene = FrameDownloadScene{5, "/out/run", "/out/run/cam_1.tvr"};
    int32_t savingIndex = 0;
    bool oneShot = false;
    bool single = true;
    bool saving = true;
    bool locked = false;
    bool recordBlocked = false;
    std::map<int32_t, std::vector<std::string>> common;

private:
    Log& log_;
};

class WatchedMainFrame : public CameraMainFramePort {
public:
    bool IsDiskFull(const std::string&) const override { return diskFull; }
    bool CheckOutputSize(const std::string&, int64_t bytes) const override
    {
        checkedBytes = bytes;
        return sizeFits;
    }
    bool IsImageProtected() const override { return imageProtected; }
    bool IsAutoDownload() const override { return autoDownload; }
    bool IsSequenceRunning() const override { return sequenceRunning; }
    bool diskFull = false;
    bool sizeFits = true;
    bool imageProtected = true;
    bool autoDownload = false;
    bool sequenceRunning = false;
    mutable int64_t checkedBytes = -1;

    // Synchronised operation: asked for, and the commands posted.
    bool WantsSyncedOperation() const override { return syncWanted; }
    void PostCommand(uint32_t id) override { postedCommands.push_back(id); }
    bool syncWanted = false;
    std::vector<uint32_t> postedCommands;

    // The PZ reference-luminance dialog: how often shown and hidden.
    void ShowRefLumiSetupDlg() override { ++refLumiShown; }
    void UpdateRefLumiSetupDlg() override { ++refLumiUpdated; }
    int refLumiUpdated = 0;
    void HideRefLumiSetupDlg() override { ++refLumiHidden; }
    bool NoCameraInManualRefLumi() const override { return noneInManual; }
    int refLumiShown = 0;
    int refLumiHidden = 0;
    bool noneInManual = true;
    // ---- the message dialog and the lock title, in order ----
    void ShowMessage(const std::string& text) override { shown.push_back("show " + text); }
    void CloseMessage() override { shown.push_back("close"); }
    void UpdateLockTitle(bool withLock) override { shown.push_back(withLock ? "title lock" : "title"); }
    std::vector<std::string> shown;
};

class ScriptedDialog : public CameraDownloadDialog {
public:
    ScriptedDialog(Log& log, ScriptedDialog*& current) : log_(log), current_(current) { current_ = this; }
    ~ScriptedDialog() override
    {
        log_.push_back("dialog closed");
        if (current_ == this)
            current_ = nullptr;
    }
    void SetProgressText(const std::string& text) override { log_.push_back("progress " + text); }
    void SetSecondText(const std::string& text) override { log_.push_back("second " + text); }
    bool IsCancelPressed() const override { return cancel; }
    bool IsAllCancelPressed() const override { return allCancel; }

    bool cancel = false;
    bool allCancel = false;

private:
    Log& log_;
    ScriptedDialog*& current_;
};

class ScriptedDialogs : public CameraDownloadDialogs {
public:
    explicit ScriptedDialogs(Log& log) : log_(log) {}
    std::unique_ptr<CameraDownloadDialog> Open(Kind kind, const FrameDownloadScene& scene) override
    {
        log_.push_back(std::string("dialog ") + (kind == Kind::Recording ? "recording " : "conversion ") +
                       scene.outputFolder);
        return std::make_unique<ScriptedDialog>(log_, current);
    }
    ScriptedDialog* current = nullptr;

private:
    Log& log_;
};

// The frame, noting the direct-notification flag each parameter change meets.
class TestFrame : public CDevCtrlChildFrame {
public:
    TestFrame(ui::Document& d, ui::DocTemplate& t, CameraFrameServices s, Log& log)
        : CDevCtrlChildFrame(d, t, std::move(s)), log_(log)
    {
    }
    intptr_t OnCameraParamChanged(uintptr_t wParam, intptr_t lParam) override
    {
        if (GetActiveDocument())
            log_.push_back("direct " + std::to_string(DirectNotificationFlag()));
        return CDevCtrlChildFrame::OnCameraParamChanged(wParam, lParam);
    }

private:
    Log& log_;
};


class CameraFrame : public testing::Test {
protected:
    void SetUp() override
    {
        services.bar = bar;
        services.mainFrame = mainFrame;
        services.dialogs = dialogs;
        table.AddRows({{kCmdZoomIn}, {kCmdRecordingStatus}, {kCmdPzEvaluation}, {kCmdOneShotStart}});
        const auto popup = [](std::vector<uint32_t> ids) {
            ui::MenuItems entries;
            for (uint32_t id : ids)
                entries.push_back(ui::MenuEntry::Command(id));
            return ui::MenuEntry::SubMenu("popup", entries);
        };
        ui::DocTemplate::Parts parts;
        parts.kind = 9;
        // File, View, Control, ..., Settings: the positions the frame looks at.
        parts.menu = {popup({kCmdZoomIn}),         popup({kCmdZoomIn, kCmdRecordingStatus}),
                      popup({kCmdOneShotStart}),    popup({kCmdZoomIn}),
                      popup({kCmdZoomIn}),          popup({kCmdZoomIn}),
                      popup({kCmdPzEvaluation, kCmdZoomIn})};
        parts.makeDocument = [this]() -> std::unique_ptr<ui::Document> {
            if (makeDocument)
                return makeDocument();
            if (!cameraDocument)
                return std::make_unique<TestDoc>();
            return std::make_unique<ScriptedCameraDoc>(log);
        };
        parts.makeFrame = [this](ui::Document& d, ui::DocTemplate& t) -> ui::ChildFrameBase* {
            if (makeFrame)
                return makeFrame(d, t);
            return new TestFrame(d, t, services, log);
        };
        parts.makeView = [](ui::Document& d, QWidget* parent) {
            return new CBNLightView(dynamic_cast<CBNLightDoc*>(&d), CBNLightChildFrame::ViewFrameOf(parent), {},
                                    parent);
        };
        app.AddDocTemplate(std::move(parts));
        main = std::make_unique<ui::MainFrameBase>(app, table, ui::MenuItems{});
        bars = new MainFramePlaybars(*main, {.timeDisplay = false});
        main->resize(1200, 700);
        main->show();
        QApplication::setActiveWindow(main.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    void TearDown() override
    {
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }

    // Opens the document in its frame; a camera document is set up and in
    // the given state, the log emptied.
    void Open(const std::string& status = "READY")
    {
        ui::Document* opened = app.GetDocTemplate(0)->OpenDocumentFile("", true, *main);
        QCoreApplication::processEvents();
        ASSERT_NE(opened, nullptr);
        doc = dynamic_cast<ScriptedCameraDoc*>(opened);
        cameraFrame = dynamic_cast<CDevCtrlChildFrame*>(main->ActiveFrame());
        frame = dynamic_cast<TestFrame*>(main->ActiveFrame());
        ASSERT_NE(cameraFrame, nullptr);
        if (doc) {
            doc->SetStatusText(status);
            doc->SetInitialized(true);
        }
        log.clear();
    }
    void Post(uint32_t msg, uintptr_t wParam = 0, intptr_t lParam = 0)
    {
        ASSERT_TRUE(cameraFrame->FrameTarget()->PostMessage(msg, wParam, lParam));
        QCoreApplication::processEvents();
    }
    QComboBox* Combo(int id) const
    {
        QWidget* w = id >= 1361 && id <= 1369 ? cameraFrame->GetParamBarControl(id) : cameraFrame->GetCameraPanelControl(id);
        return qobject_cast<QComboBox*>(w);
    }
    static std::vector<std::string> Entries(const QComboBox* combo)
    {
        std::vector<std::string> entries;
        for (int i = 0; i < combo->count(); ++i)
            entries.push_back(combo->itemText(i).toStdString());
        return entries;
    }

    Log log;
    bool cameraDocument = true;
    // Another document for the frame, when set.
    std::function<std::unique_ptr<ui::Document>()> makeDocument;
    std::shared_ptr<RecordingBar> bar = std::make_shared<RecordingBar>(log);
    std::shared_ptr<WatchedMainFrame> mainFrame = std::make_shared<WatchedMainFrame>();
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>(log);
    CameraFrameServices services;
    ui::CommandTable table;
    ui::AppBase app;
    std::unique_ptr<ui::MainFrameBase> main;
    MainFramePlaybars* bars = nullptr; // child of the main frame
    ScriptedCameraDoc* doc = nullptr;
    TestFrame* frame = nullptr;

    // ---- a family's frame in place of the test frame ----
    // Made when set (frame then stays null); cameraFrame is the frame opened.
    std::function<CDevCtrlChildFrame*(ui::Document&, ui::DocTemplate&)> makeFrame;
    CDevCtrlChildFrame* cameraFrame = nullptr;
};

// ---- the frames' file dialogs ----
// The next file dialog the frame opens takes the path and is accepted; an
// empty path cancels it. The answer comes from the dialog's own loop, so
// the frame's command runs as it does for the user. A dialog that does not
// take the path fails the test and is cancelled rather than left waiting.
inline void AnswerNextFileDialog(const std::string& path)
{
    QTimer::singleShot(0, [path] {
        auto* dialog = dynamic_cast<CFileDlg2*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no file dialog for " << path;
        if (path.empty()) {
            dialog->reject();
            return;
        }
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
        QMetaObject::invokeMethod(dialog, "accept");
        QTimer::singleShot(0, dialog, [dialog, path] {
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the file dialog did not take " << path;
                dialog->reject();
            }
        });
    });
}

} // namespace camframetest

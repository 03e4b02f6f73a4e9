#pragma once

// Scripted cameras for the connection of all cameras: every family's
// control answers as the script says (a node that never connects, clock,
// sync and master/slave writes that fail a number of times), the connected
// nodes report through the messages the real controls post (the SDK event
// 0 of their family, the X9 "Connected" event, the V3 node event), and the
// bar's calls are logged in one list with the documents' own commands.

#include "AllCamerasFixture.h"
#include "camera/bar/CameraConnectSteps.h"
#include "camera/bar/OneShotConversion.h"
#include "platform/win/Registry.h"
#include "support/TempDir.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace bartest {

inline const char* FamilyName(camerabar::CameraFamily family)
{
    static const char* const kNames[] = {"V3", "V5", "V6", "JCam", "V7"};
    return kNames[family];
}

struct ScriptedCameras : CameraConnectSteps {
    ScriptedCameras(CallLog& calls, std::shared_ptr<ui::MessageQueue> barWindow)
        : log(calls), window(std::move(barWindow))
    {
    }

    // The message the family's control posts when one of its nodes connected.
    static uint32_t ConnectedMessage(CameraFamily family)
    {
        switch (family) {
        case camerabar::kFamilyV3: return camerabar::kMsgV3ConnectionState;
        case camerabar::kFamilyV5: return 0x8400;
        case camerabar::kFamilyV6: return 0x841B;
        case camerabar::kFamilyJCam: return camerabar::kJCamConnected;
        default: return 0x8700;
        }
    }

    void StartFamily(CSarnBar& bar, CameraFamily family, int32_t) override
    {
        log.push_back(std::string("start ") + FamilyName(family));
        for (const auto& [node, entry] : bar.NodeMap(family)) {
            if (neverConnects.count(entry.Document) != 0)
                continue;
            ++connected[family];
            window->PostMessage(ConnectedMessage(family), static_cast<uintptr_t>(node) << 16, 0);
        }
    }
    bool HasControl(CSarnBar&, CameraFamily family) override { return withoutControl.count(family) == 0; }
    // The cameras report INIT in their status until the test changes it.
    bool FamilyInitialised(CSarnBar& bar, CameraFamily family) override
    {
        for (const auto& [node, entry] : bar.NodeMap(family)) {
            if (entry.Document != nullptr && entry.Document->GetStatusText() == "INIT")
                return false;
        }
        return true;
    }
    int32_t ConnectedNodes(CSarnBar&, CameraFamily family) override { return connected[family]; }
    int32_t GivenNodes(CSarnBar& bar, CameraFamily family) override
    {
        return family == camerabar::kFamilyV3 ? static_cast<int32_t>(bar.NodeMap(family).size()) : connected[family];
    }
    // Unscripted, the bar's own check asks the V3 documents.
    bool CheckFrameTime(CSarnBar& bar, int32_t useParamSet, int32_t frameTime, std::string& message) override
    {
        if (!frameTimeFits)
            return CameraConnectSteps::CheckFrameTime(bar, useParamSet, frameTime, message);
        message = "The frame time differs.";
        return *frameTimeFits;
    }
    bool SendV3TextCommand(CSarnBar&, const std::string& text, bool keep) override
    {
        log.push_back(text + (keep ? " again" : ""));
        return true;
    }
    int32_t DecideSyncRoles(CSarnBar&, int32_t) override { return Scripted("roles", roleFailures) ? 1 : 0; }
    bool SetCameraClocks(CSarnBar&) override { return Scripted("clocks", clockFailures); }
    // Only connected kt-series cameras can need it.
    bool KtSyncNeeded(CSarnBar&) override { return ktSyncNeeded && connected[camerabar::kFamilyV3] > 0; }
    bool SetKtSync(CSarnBar&) override
    {
        if (!Scripted("kt sync", ktSyncFailures))
            return false;
        // The cameras' command ends go on with the BZ step.
        window->PostMessage(0x800C, 9, 0);
        return true;
    }
    bool SetBzSync(CSarnBar&) override { return Scripted("bz sync", bzSyncFailures); }
    void ShowConnectingDialog(CSarnBar&, const std::string& text) override { log.push_back("dialog " + text); }
    void CloseConnectingDialog(CSarnBar&) override { log.push_back("dialog closed"); }
    // ---- the connecting dialog's cancelled flag ----
    bool dialogCancelled = true;
    bool ConnectingDialogCancelled(CSarnBar&) override { return dialogCancelled; }
    void EnableMainWindow(CSarnBar&, bool enable) override { log.push_back(enable ? "enable" : "disable"); }
    bool StartAllDownload(CSarnBar&) override
    {
        log.push_back("download");
        if (downloadStarts)
            window->PostMessage(camerabar::kMsgSequenceStep, 6, 0); // the downloads' end
        return downloadStarts;
    }
    bool ConvertJob(CSarnBar&, const OneShotConversion& job) override
    {
        log.push_back("convert " + std::to_string(job.rotation));
        return true;
    }

    CallLog& log;
    std::shared_ptr<ui::MessageQueue> window;
    std::set<const CDevCtlDoc*> neverConnects;
    std::set<CameraFamily> withoutControl;
    std::array<int32_t, 5> connected{};
    std::optional<bool> frameTimeFits;
    bool ktSyncNeeded = true;
    bool downloadStarts = true;
    // How many of the next writes fail; -1: every one.
    int roleFailures = 0;
    int clockFailures = 0;
    int ktSyncFailures = 0;
    int bzSyncFailures = 0;

private:
    bool Scripted(const std::string& what, int& failures)
    {
        log.push_back(what);
        if (failures == 0)
            return true;
        if (failures > 0)
            --failures;
        return false;
    }
};

class ConnectFixture : public AllCamerasFixture {
public:
    ConnectFixture()
    {
        bar->Connection().SetSteps(cameras);
        host->settings.sarn.viewDelay = 30;
        host->settings.sarn.syncDelay = 40;
        host->settings.sarn.sinkRetry = 2;
        // The V3 camera list goes to a file of the test's own.
        win::LoadRegistryText("Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\SARN_V3]\n"
                              "\"S/NFile\"=\"" +
                              (dir.path() / "cameras.lst").string() + "\"\n");
    }
    ~ConnectFixture() override { win::LoadRegistryText("Windows Registry Editor Version 5.00\n"); }

    // A listed camera document of the family, READY, not yet registered.
    std::shared_ptr<ScriptedDoc> Camera(camerabar::CameraFamily family, const std::string& name)
    {
        auto doc = std::make_shared<ScriptedDoc>(log, KindOf(family), name);
        if (family == camerabar::kFamilyV3)
            doc->TableEntry().DevType = "ktu5";
        source->docs.push_back(doc);
        return doc;
    }
    // Delivers until nothing is left (a bound keeps a posting loop finite).
    void DeliverAll()
    {
        for (int round = 0; round < 400 && Dispatch() != 0; ++round) {
        }
    }
    // The bar's own steps that were delivered: (message, wParam) of 0x800B,
    // 0x800C and 0x800F.
    std::vector<std::pair<uint32_t, uintptr_t>> ChainSteps() const
    {
        std::vector<std::pair<uint32_t, uintptr_t>> steps;
        for (const auto& step : delivered) {
            if (step.first == 0x800B || step.first == 0x800C || step.first == camerabar::kMsgSequenceStep)
                steps.push_back(step);
        }
        return steps;
    }
    // The log entries that begin with one of the words, in order.
    std::vector<std::string> Calls(std::initializer_list<const char*> words) const
    {
        std::vector<std::string> kept;
        for (const std::string& entry : log) {
            if (std::any_of(words.begin(), words.end(),
                            [&entry](const char* word) { return entry.rfind(word, 0) == 0; }))
                kept.push_back(entry);
        }
        return kept;
    }
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& request : boxes.Asked())
            texts.push_back(request.text);
        return texts;
    }

    testing_support::TempDir dir;
    std::shared_ptr<ScriptedCameras> cameras = std::make_shared<ScriptedCameras>(log, window);
};

} // namespace bartest

#pragma once

// A bar with cameras of every family: scripted documents filed in the node
// maps and listed by the document source, and family controls that record
// each command in one log with the documents' own commands, so a test
// reads the order in which the families were reached.

#include "BarFixture.h"
#include "camera/docs/CameraDocSource.h"
#include "camera/docs/TestCameraDoc.h"
#include "platform/app/MessageBoxAnswers.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bartest {

using CallLog = std::vector<std::string>;

// The document kind of each family's cameras.
inline int KindOf(camerabar::CameraFamily family)
{
    switch (family) {
    case camerabar::kFamilyV3: return 18;
    case camerabar::kFamilyV5: return 9;
    case camerabar::kFamilyV6: return 13;
    case camerabar::kFamilyJCam: return 8;
    default: return 15;
    }
}

class ScriptedDoc : public camdoctest::TestCameraDoc {
public:
    ScriptedDoc(CallLog& log, int docKind, std::string nickname) : kind(docKind), name(std::move(nickname)), log_(log)
    {
        connected = true;
        statusText_ = "READY";
    }
    int GetDocType() const override { return kind; }
    std::string GetNickname() override { return name; }
    std::string GetRecTrigger() override { return mode; }
    std::string GetParam1083Text() override { return autoView; }
    std::string GetRecFrameRateStr() override { return rate; }
    std::string GetRecShutterSpeed() override { return shutter; }
    std::string GetDevType() override { return devType; }
    std::string GetCameraHead() override { return head; }
    std::string GetIpAddress() override { return ip; }
    std::string GetModelNameText() override { return model; }
    std::string GetRecParam2056Default() override { return timing; }
    bool IsEstOn() override { return est; }
    bool IsLinkConfirmed() override { return linked; }
    std::string GetCameraNumberText() override { return number; }
    int CameraCommand1() override { return Log("view", viewResult); }
    int CameraCommand2() override { return Log("rec", recResult); }
    int CameraCommand3() override { return Log("trigger", 1); }
    int CameraCommand6() override { return Log("stop", 1); }
    int SetSyncSignalText(const std::string& text) override { return Log("sync " + text, 1); }
    int SetExposureTiming(const std::string& text) override { return Log("timing " + text, 1); }
    int SetParamText(int32_t id, const std::string& text) override
    {
        return Log("set " + std::to_string(id) + " " + text, writeResult);
    }
    void RequestParam(int32_t id, const std::string&) override { Log("request " + std::to_string(id), 0); }
    void CallModeHook(int32_t flag) override { Log("hook " + std::to_string(flag), 0); }
    void RefreshBlockFlags() override { Log("refresh blocks", 0); }
    int SetRecMethodText(const std::string& text) override { return Log("method [" + text + "]", 1); }
    int GetSegmentCount() const override { return segments; }
    int SetOutputFormat(const std::string& text, int32_t width, int32_t height) override
    {
        return Log("format " + text + " " + std::to_string(width) + "x" + std::to_string(height), 1);
    }
    std::string GetCamParam1665Text() override { return param1665; }
    int SetCamParam1665(const std::string& text) override { return Log("1665 " + text, 1); }

    void SetStatus(const std::string& status) { statusText_ = status; }

    int kind;
    std::string name;
    std::string mode = "NORMAL";
    std::string autoView = "OFF";
    std::string rate = "1000";
    std::string shutter = "1/1000";
    std::string devType = "bz8";
    std::string head = "1";
    std::string ip = "10.0.0.2";
    std::string model = "M";
    std::string timing = "---";
    std::string number = "1";
    bool est = false;
    bool linked = true;
    int viewResult = 1;
    int recResult = 1;
    int writeResult = 1;
    int segments = 1;
    std::string param1665 = "OFF";

private:
    int Log(const std::string& what, int result)
    {
        log_.push_back(name + " " + what);
        return result;
    }
    CallLog& log_;
};

// The family controls: each command is logged as "<family> <command>
// <node>" and answers the family's scripted result (true unless set).
class RecordingTargets : public CSarnBar::CommandTargets {
public:
    RecordingTargets(CallLog& log, std::map<camerabar::CameraFamily, bool>& results) : log_(log), results_(results) {}
    bool Run(camerabar::CameraFamily family, CSarnBar::FamilyCommand command, int16_t node) override
    {
        static const char* const kFamilies[] = {"V3", "V5", "V6", "JCam", "V7"};
        static const char* const kCommands[] = {"view", "rec", "trigger", "stop", "stop-prepare", "node-trigger"};
        log_.push_back(std::string(kFamilies[family]) + " " + kCommands[static_cast<int>(command)] + " " +
                       std::to_string(node));
        const auto found = results_.find(family);
        return found == results_.end() || found->second;
    }

private:
    CallLog& log_;
    std::map<camerabar::CameraFamily, bool>& results_;
};

class AllCamerasFixture : public BarFixture {
public:
    AllCamerasFixture()
    {
        bar->SetCommandTargets(std::make_unique<RecordingTargets>(log, familyResults));
        InstallCameraDocSource(source);
    }
    ~AllCamerasFixture() override { InstallCameraDocSource(nullptr); }

    // A connected READY camera of the family, filed under the node and
    // listed.
    std::shared_ptr<ScriptedDoc> Add(camerabar::CameraFamily family, int32_t node, const std::string& name)
    {
        auto doc = std::make_shared<ScriptedDoc>(log, KindOf(family), name);
        source->docs.push_back(doc);
        bar->SetNodeEntry(family, node, doc.get(), nullptr);
        bar->Family(family).Nodes += 1;
        return doc;
    }
    // The messages the bar posted to its window, delivered now.
    std::vector<std::pair<uint32_t, uintptr_t>> Posted()
    {
        delivered.clear();
        Dispatch();
        return delivered;
    }

    CallLog log;
    std::map<camerabar::CameraFamily, bool> familyResults;
    std::shared_ptr<ListedDocs> source = std::make_shared<ListedDocs>();
    ui::MessageBoxAnswers boxes;
};

} // namespace bartest

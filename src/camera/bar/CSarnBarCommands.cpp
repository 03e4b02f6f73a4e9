// VIEW, REC, stop and trigger out on every connected camera, family after
// family, with the REC pre-check, the exposure-timing warning before VIEW
// and the link check; the cameras' records the acquisition add-ins are
// given before a recording and once it ended.

#include "camera/bar/CSarnBar.h"

#include "camera/bar/AddinCameraRecord.h"
#include "camera/bar/ExposureTimingCheck.h"
#include "camera/docs/CDevCtlDoc.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

using namespace camerabar;

namespace {

// The family controls, as the program has them.
class ControlTargets : public CSarnBar::CommandTargets {
public:
    explicit ControlTargets(CSarnBar& bar) : bar_(bar) {}
    bool Run(CameraFamily family, CSarnBar::FamilyCommand command, int16_t node) override
    {
        using enum CSarnBar::FamilyCommand;
        if (family == kFamilyV3) {
            camsdk::CSarnCtl& v3 = bar_.GetV3Control();
            switch (command) {
            case View: return v3.RunCmd157(node) != 0;
            case Rec: return v3.RunCmd158(node) != 0;
            case Trigger: return v3.RunCmd159(node) != 0;
            case Stop: return v3.RunCmd156(node) != 0;
            case NodeTrigger: return v3.RunCmd165(node) != 0;
            case StopPrepare: return false;
            }
            return false;
        }
        camsdk::CStoreCamCtl* control = nullptr;
        if (family == kFamilyV5)
            control = bar_.GetV5Control();
        else if (family == kFamilyV6)
            control = bar_.GetV6Control();
        else if (family == kFamilyV7)
            control = bar_.GetV7Control();
        if (control == nullptr)
            return false;
        switch (command) {
        case View: return control->RunCommand1(node) != 0;
        case Rec: return control->RunCommand2(node) != 0;
        case Trigger: return control->RunCommand3(node) != 0;
        case Stop: return control->RunCommand6(node) != 0;
        case StopPrepare: return control->RunCommand8(node) != 0;
        case NodeTrigger: return false;
        }
        return false;
    }

private:
    CSarnBar& bar_;
};

bool IsJCamType(CDevCtlDoc& doc)
{
    return doc.GetDevType().find("jcam") != std::string::npos;
}

bool OneOf(int32_t value, std::initializer_list<int32_t> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

constexpr std::array<int32_t, 19> kListedRates{1000,  2000,  3000,  4000,  5000,   6000,   8000,
                                               10000, 20000, 30000, 40000, 60000,  70000,  80000,
                                               84000, 105000, 120000, 168000, 210000};

// The code of a legacy exposure timing on the model classes of the SDK
// families: "LEGACY1" (fixed 11, below 1000 4) or "LEGACY2" (13 and 6).
int32_t LegacyTimingCode(int32_t rate, int32_t fixedRateCode, int32_t below1000Code)
{
    if (rate == 100 || rate == 250 || rate == 500)
        return fixedRateCode;
    if (rate < 1000)
        return below1000Code;
    if (std::find(kListedRates.begin(), kListedRates.end(), rate) != kListedRates.end())
        return 12;
    return rate % 1000 == 0 ? 15 : 5;
}

AddinCameraRecord MakeAddinCameraRecord(CDevCtlDoc& doc)
{
    AddinCameraRecord record;
    record.Param2512 = doc.GetParam2512Value();
    record.FrameRate = static_cast<int32_t>(std::atol(doc.GetRecFrameRateStr().c_str()));
    record.RecMode = static_cast<int16_t>(doc.GetRecModeValue());
    record.TriggerMode = TriggerModeFromText(doc.GetRecTrigger());
    record.Param2006 = doc.GetParam2006Value();
    record.Param2512Less1 = doc.GetParam2512Value() - 1;
    record.ModelClass2 = doc.IsBzSeries() ? 1 : 0;
    return record;
}

} // namespace

void CSarnBar::SetCommandTargets(std::unique_ptr<CommandTargets> targets)
{
    Commands = std::move(targets);
}

namespace {
bool RunOn(std::unique_ptr<CSarnBar::CommandTargets>& commands, CSarnBar& bar, CameraFamily family,
           CSarnBar::FamilyCommand command, int16_t node)
{
    if (!commands)
        commands = std::make_unique<ControlTargets>(bar);
    return commands->Run(family, command, node);
}
} // namespace

// VIEW, REC, stop and trigger out on every connected camera, family
// after family (V3, SDK v5, v6, v7, then each X9 document); a family
// that fails does not stop the others.
bool CSarnBar::RunCommand1OnAllCameras()
{
    WarnSyncMismatchBeforeView();
    bool result = true;
    if (!V3NodeMap.empty())
        result = RunOn(Commands, *this, kFamilyV3, FamilyCommand::View, 0);
    for (CameraFamily family : {kFamilyV5, kFamilyV6, kFamilyV7}) {
        if (!NodeMap(family).empty())
            result = RunOn(Commands, *this, family, FamilyCommand::View, 0) && result;
    }
    for (const auto& [node, entry] : JCamNodeMap) {
        if (entry.Document != nullptr)
            entry.Document->CameraCommand1();
    }
    return result;
}

int CSarnBar::RunCommand2OnAllCameras()
{
    CameraMainFramePort* mainFrame = MainFrame();
    if (mainFrame == nullptr)
        return kRecNoMainFrame;
    if (!CheckBeforeCommand2())
        return kRecStopped;
    // The status handling ends this level once the cameras report.
    mainFrame->BeginBusyCursor();
    bool ok = RunV3Command2();
    ok = RunV5Command2() && ok;
    ok = RunV6Command2() && ok;
    ok = RunV7Command2() && ok;
    for (const auto& [node, entry] : JCamNodeMap) {
        if (entry.Document != nullptr)
            ok = entry.Document->CameraCommand2() != 0 && ok;
    }
    return ok ? kRecDone : kRecFailed;
}

// The REC step of one family; true for a family without cameras. READY
// V3 cameras are first sent to VIEW (the view-first flag).
bool CSarnBar::RunV3Command2()
{
    if (V3NodeMap.empty())
        return true;
    bool viewResult = false;
    for (const auto& [node, entry] : V3NodeMap) {
        if (entry.Document == nullptr || !entry.Document->IsReady())
            continue;
        viewResult = RunOn(Commands, *this, kFamilyV3, FamilyCommand::View, 0);
        V3ViewFirst = 1;
    }
    if (V3ViewFirst != 0)
        return viewResult;
    return RunOn(Commands, *this, kFamilyV3, FamilyCommand::Rec, 0);
}

bool CSarnBar::RunV5Command2()
{
    return V5NodeMap.empty() || RunOn(Commands, *this, kFamilyV5, FamilyCommand::Rec, 0);
}

bool CSarnBar::RunV6Command2()
{
    return V6NodeMap.empty() || RunOn(Commands, *this, kFamilyV6, FamilyCommand::Rec, 0);
}

bool CSarnBar::RunV7Command2()
{
    return V7NodeMap.empty() || RunOn(Commands, *this, kFamilyV7, FamilyCommand::Rec, 0);
}

void CSarnBar::RunCommand6OnAllCameras()
{
    if (!V3NodeMap.empty())
        RunOn(Commands, *this, kFamilyV3, FamilyCommand::Stop, 0);
    for (CameraFamily family : {kFamilyV5, kFamilyV6}) {
        if (NodeMap(family).empty())
            continue;
        RunOn(Commands, *this, family, FamilyCommand::StopPrepare, 0);
        RunOn(Commands, *this, family, FamilyCommand::Stop, 0);
    }
    if (!V7NodeMap.empty())
        RunOn(Commands, *this, kFamilyV7, FamilyCommand::Stop, 0);
    for (const auto& [node, entry] : JCamNodeMap) {
        if (entry.Document != nullptr)
            entry.Document->CameraCommand6();
    }
    NotifyAddinsCameraStop();
}

void CSarnBar::TriggerOutAllCameras()
{
    if (CameraMainFramePort* mainFrame = MainFrame())
        mainFrame->BeginBusyCursor();
    const std::vector<int32_t>& firstTrigger = syncRoles_.FirstTriggerNodes();
    const std::vector<int32_t>& trigger = syncRoles_.TriggerNodes();
    for (int32_t node : firstTrigger)
        RunOn(Commands, *this, kFamilyV3, FamilyCommand::NodeTrigger, static_cast<int16_t>(node));
    for (CDevCtlDoc* doc : GetTrigOutSourceDocs())
        doc->CameraCommand3();
    if (firstTrigger.empty() && !trigger.empty()) {
        RunOn(Commands, *this, kFamilyV3, FamilyCommand::Trigger, 0);
    } else {
        for (int32_t node : trigger)
            RunOn(Commands, *this, kFamilyV3, FamilyCommand::Trigger, static_cast<int16_t>(node));
    }
    if (!V5NodeMap.empty())
        RunOn(Commands, *this, kFamilyV5, FamilyCommand::Trigger, 0);
    for (CDevCtlDoc* doc : GetNoTrigOutDocs())
        doc->CameraCommand3();
    // The sixth generation takes no trigger out.
    if (!V7NodeMap.empty())
        RunOn(Commands, *this, kFamilyV7, FamilyCommand::Trigger, 0);
    for (const auto& [node, entry] : JCamNodeMap) {
        if (entry.Document != nullptr)
            entry.Document->CameraCommand3();
    }
    NotifyAddinsTriggerOut();
}

// The REC pre-check: wave input and the acquisition add-ins; false
// stops the recording.
bool CSarnBar::CheckBeforeCommand2()
{
    if (addins_.IsPrepared())
        return true;
    addins_.SetArmed(false);
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    if (docs.empty())
        return false;
    if (HasActiveCameraAddins() == 0)
        return true;
    std::string sampling;
    if (CheckAddevSampling(sampling) == 0 && ui::MessageBox(sampling, ui::MB_YESNO) == ui::IDYES)
        return false;

    std::set<int32_t> misfits;
    std::vector<AddinCameraRecord> records;
    for (CDevCtlDoc* doc : docs) {
        if (!doc->IsConnected())
            continue;
        if (!CheckAddinParams(*doc, misfits))
            break;
        records.push_back(MakeAddinCameraRecord(*doc));
    }
    if (!misfits.empty()) {
        std::string text;
        AddinParamsText(misfits, text);
        text += win::LoadStringText(camera::IDS_WAVE_FORCE_ARM);
        // Yes records without wave input; the add-ins stay unarmed.
        return ui::MessageBox(text, ui::MB_YESNO) == ui::IDYES;
    }
    addins_.Prepare(records);
    return true;
}

// The connected cameras' recording records go to the acquisition
// add-ins, when they are active and the active document holds wave data.
void CSarnBar::NotifyAddinsOfRecording(const CameraDocList& docs)
{
    if (HasActiveCameraAddins() == 0 || HasNoActiveItem() != 0)
        return;
    std::vector<AddinCameraRecord> records;
    for (CDevCtlDoc* doc : docs) {
        if (doc != nullptr && doc->IsConnected())
            records.push_back(MakeAddinCameraRecord(*doc));
    }
    addins_.GiveCameraRecords(records);
}

void CSarnBar::WarnSyncMismatchBeforeView()
{
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    if (docs.empty())
        return;
    std::vector<int32_t> flags;
    for (CDevCtlDoc* doc : docs) {
        if (IsJCamType(*doc))
            continue;
        const int32_t flag = OneOf(GetExposureTimingCode(*doc), {1, 4, 8, 11, 18})
                                 ? 0
                                 : (doc->GetRecShutterSpeed() == "OPEN" ? 1 : 0);
        if (doc->IsConnected())
            flags.push_back(flag);
    }
    if (flags.size() == 1 || AllFlagsAreOpen(flags) != 0)
        return;
    CameraDocList connected;
    std::vector<int32_t> codes;
    for (CDevCtlDoc* doc : docs) {
        if (doc->IsConnected() && !IsJCamType(*doc)) {
            connected.push_back(doc);
            codes.push_back(GetExposureTimingCode(*doc));
        }
    }
    if (connected.size() == 1 || AreExposureTimingsCompatible(codes, host_->Settings().option.masterSlaveMode != 0) != 0)
        return;
    std::string text;
    BuildExposureTimingText(text, connected, codes);
    ui::MessageBox(text, ui::MB_OK, "VARIR");
}

// False (after telling the user) when a connected camera's link is not
// confirmed, or without cameras.
bool CSarnBar::CheckCamerasLinkedBeforeView()
{
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    if (docs.empty())
        return false;
    std::vector<std::string> lines;
    const std::string pattern = win::LoadStringText(camera::IDS_VIEW_NOT_LINKED_LINE);
    for (CDevCtlDoc* doc : docs) {
        if (!doc->IsConnected() || doc->IsLinkConfirmed())
            continue;
        lines.push_back(win::FormatString(pattern.c_str(), doc->GetNickname().c_str(), doc->GetModelNameText().c_str(),
                                          doc->GetCameraNumberText().c_str()));
    }
    if (lines.empty())
        return true;
    std::string text = win::LoadStringText(camera::IDS_VIEW_STOPPED_NOT_LINKED);
    for (const std::string& line : lines)
        text += "\n" + line;
    ui::MessageBox(text, ui::MB_OK | ui::MB_ICONWARNING);
    return false;
}

// The exposure-timing code of the camera's recording settings; -1 for
// a camera without one.
int32_t CSarnBar::GetExposureTimingCode(CDevCtlDoc& doc) const
{
    const int32_t rate = static_cast<int32_t>(std::atol(doc.GetRecFrameRateStr().c_str()));
    const std::string type = doc.GetDevType();
    const std::string timing = doc.GetRecParam2056Default();
    if (doc.IsEstOn()) {
        if (doc.IsPzSeries() && (timing == "LEGACY1" || timing == "LEGACY2"))
            return 18;
        return 8;
    }
    if (doc.TableEntry().IsKt()) {
        if (type == "ktk4" || type == "ktk5") {
            if (timing == "LEGACY")
                return rate < 1000 ? 1 : 2;
            return rate < 1000 ? 3 : 2;
        }
        if (type == "wkp5" || type == "ktp5")
            return timing == "LEGACY2" ? 3 : 9;
        if (rate >= 1000)
            return 2;
        return timing == "LEGACY2" ? 3 : 1;
    }
    if (doc.IsBzSeries() || doc.IsPzSeries() || doc.IsLSeries()) {
        if (timing == "LEGACY1")
            return LegacyTimingCode(rate, 11, 4);
        if (timing == "LEGACY2")
            return LegacyTimingCode(rate, 13, 6);
        return rate < 1000 ? 7 : 17;
    }
    return -1;
}

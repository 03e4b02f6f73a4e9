#include "camera/docs/CDazeDoc.h"

#include "camera/docs/CameraFrameMessages.h"
#include "camera/docs/CameraPopupMarks.h"
#include "camera/docs/CameraWordHelpers.h"
#include "docview/CameraMenuCommandIds.h"
#include "foundation/StringSplit.h"
#include "camparam/ModeValueParams.h"
#include "camparam/ThreeWordParams.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cstdlib>

// The DAze synchronisation source (a time source with an EST mode), the
// output signal, the acceleration trigger and the exposure timing.

namespace {

constexpr int32_t kRecEst = 2036;
constexpr int32_t kOutputParam = 8002;
constexpr int32_t kGTriggerParam = 8000;
constexpr int32_t kExposureTiming = 2056;
constexpr int32_t kSyncNotices[] = {1085, 1078, kRecEst};
constexpr int32_t kNoSyncMode = 255;

struct SyncMode {
    int32_t code;
    uint32_t timeSource; // string id
    const char* est;
    uint32_t command;
};

constexpr SyncMode kSyncModes[] = {
    {11, camparam::IDS_TIME_INTERNAL, "OFF", 40121}, {12, camparam::IDS_TIME_HUB, "OFF", 40123},
    {13, camparam::IDS_TIME_IRIG, "OFF", 40124},     {14, camparam::IDS_TIME_INTERNAL, "EST1", 40125},
    {15, camparam::IDS_TIME_INTERNAL, "SYNC1K", 40126}, {16, camparam::IDS_TIME_INTERNAL, "PERIOD", 40127},
};

struct OutputMode {
    const char* value;
    uint32_t command;
};

constexpr OutputMode kOutputModes[] = {
    {"OFF", kCmdIrigOutput}, {"SYNC1K", kCmd1kHzSyncOutput}, {"ON", kCmdEpoOutput}, {"THROUGH", kCmdThroughOutput},
    {"ARM", kCmdArmStatusOutput},
};

bool IsOneOf(const std::string& text, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        if (text == word)
            return true;
    return false;
}

// A decimal number; false for a text that is not one.
bool ReadNumber(const std::string& text, long& value)
{
    const std::string trimmed = TrimText(text);
    if (trimmed.empty())
        return false;
    char* end = nullptr;
    value = std::strtol(trimmed.c_str(), &end, 10);
    return *end == '\0';
}

} // namespace

// ---- synchronisation source ----

int32_t CLCamBaseDoc::GetSyncMode(uint32_t& command)
{
    const std::string source = GetTimeSourceText();
    const std::string est = GetRecEstMode();
    for (const SyncMode& mode : kSyncModes) {
        if (source == win::LoadStringText(mode.timeSource) && est == mode.est) {
            command = mode.command;
            return mode.code;
        }
    }
    return kNoSyncMode;
}

bool CLCamBaseDoc::ApplySyncMode(uint32_t command)
{
    for (const SyncMode& mode : kSyncModes) {
        if (mode.command != command)
            continue;
        uint32_t current = 0;
        if (GetSyncMode(current) != mode.code) {
            SetTimeSourceFromDisplay(win::LoadStringText(mode.timeSource));
            SetRecEstMode(mode.est);
        }
        return true;
    }
    return false;
}

int CLCamBaseDoc::NotifySyncParams()
{
    const std::shared_ptr<ui::MessageTarget> frame = GetFrameTarget();
    if (!frame)
        return 0;
    bool result = false;
    for (const int32_t id : kSyncNotices)
        result = frame->SendMessage(camframe::kMsgParamChanged, static_cast<uintptr_t>(GetNodeNumber()), id);
    return result ? 1 : 0;
}

int CLCamBaseDoc::NotifyOutputParam()
{
    const std::shared_ptr<ui::MessageTarget> frame = GetFrameTarget();
    if (!frame)
        return 0;
    return frame->SendMessage(camframe::kMsgParamChanged, static_cast<uintptr_t>(GetNodeNumber()), kOutputParam) ? 1
                                                                                                                : 0;
}

int CLCamBaseDoc::SetRecEstMode(const std::string& text)
{
    const std::string mode = TrimText(text);
    if (!IsOneOf(mode, {"ON", "OFF", "EST1", "EST2", "SYNC1K", "PERIOD"}))
        return 0;
    CESTParam setting(TrimText(GetParamText(kRecEst)));
    setting.SetMode(mode);
    const std::string formatted = setting.ToString();
    if (formatted.empty())
        return 0;
    const int result = SetRecParam2036(formatted);
    if (result == 1)
        RememberEstMode(mode);
    return result;
}

void CLCamBaseDoc::RememberEstMode(const std::string& mode)
{
    CSarnV5Doc::RememberEstMode(mode == "EST2" ? std::string("EST1") : mode);
}

int CLCamBaseDoc::SetRecEstSetting(const std::string& text)
{
    const auto fields = RecordFields(text);
    if (!IsConnected() || !fields)
        return 0;
    CESTParam setting(TrimText(GetParamText(kRecEst)));
    std::string mode = (*fields)[0];
    if (mode == "ON" || mode == "EST2")
        mode = "EST1";
    if (!mode.empty() && mode != "---")
        setting.SetMode(mode);
    const std::string& polarity = (*fields)[1];
    if (!polarity.empty() && polarity != "---")
        setting.SetPolarity1(polarity);
    setting.SetPolarity2("POSI");
    const std::string formatted = setting.ToString();
    if (formatted.empty())
        return 0;
    const int result = SetRecParam2036(formatted);
    if (result == 1)
        RememberEstMode(setting.Mode());
    return result;
}

int CLCamBaseDoc::SetTrigIF(const std::string& text)
{
    auto fields = RecordFields(text);
    if (!fields)
        return CSarnV5Doc::SetTrigIF(text);
    if ((*fields)[0] == "TRIG2")
        (*fields)[0] = "TRIG1";
    return CSarnV5Doc::SetTrigIF((*fields)[0] + " " + (*fields)[1] + " POSI");
}

int CLCamBaseDoc::SetTrigIFInput(const std::string& text)
{
    return CSarnV5Doc::SetTrigIFInput(TrimText(text) == "TRIG2" ? std::string("TRIG1") : text);
}

int CLCamBaseDoc::AddSyncMenuItems(std::vector<std::string>& list)
{
    const int result = CSarnV5Doc::AddSyncMenuItems(list);
    list.push_back(win::LoadStringText(camparam::IDS_SYNC_1K));
    list.push_back(win::LoadStringText(camparam::IDS_SYNC_PERIOD));
    return result;
}

// ---- output signal ----

std::string CLCamBaseDoc::GetEpoSel() { return IsConnected() ? GetParamText(kOutputParam) : CSarnV5Doc::GetEpoSel(); }

int CLCamBaseDoc::SetEpoSel(const std::string& mode)
{
    if (!IsOneOf(mode, {"ON", "OFF", "SYNC1K", "THROUGH", "ARM"}))
        return 0;
    if (mode == GetEpoSel())
        return 1;
    return SetParamText(kOutputParam, mode);
}

int CLCamBaseDoc::GetKind160List(std::vector<std::string>& list)
{
    for (const uint32_t id : {camparam::IDS_OUT_IRIG, camparam::IDS_OUT_THROUGH, camparam::IDS_OUT_SYNC1K,
                              camparam::IDS_OUT_EPO})
        list.push_back(win::LoadStringText(id));
    if (armOutput_)
        list.push_back(win::LoadStringText(camparam::IDS_OUT_ARM));
    return 1;
}

CLCamBaseDoc::SyncMenuMarks CLCamBaseDoc::GetSyncMenuMarks()
{
    SyncMenuMarks marks;
    marks.removeArmItem = !armOutput_;
    GetSyncMode(marks.syncCommand);
    const std::string output = GetEpoSel();
    for (const OutputMode& mode : kOutputModes) {
        if (output == mode.value && !(mode.command == kCmdArmStatusOutput && marks.removeArmItem))
            marks.outputCommand = mode.command;
    }
    return marks;
}

void CLCamBaseDoc::AdjustContextMenu(PopupMenu& menu)
{
    CSarnV5Doc::AdjustContextMenu(menu);
    const SyncMenuMarks marks = GetSyncMenuMarks();
    if (marks.removeArmItem)
        RemoveMenuCommand(menu, kCmdArmStatusOutput);
    CheckOneMenuCommand(menu,
                        {kCmdCameraInternalTime, kCmdBzHubSyncTime, kCmdIrigTHubTime, kCmdEstSync, kCmd1kHzSyncInput,
                         kCmdPeriodicSyncInput},
                        marks.syncCommand);
    CheckOneMenuCommand(menu, {kCmdIrigOutput, kCmd1kHzSyncOutput, kCmdEpoOutput, kCmdThroughOutput, kCmdArmStatusOutput},
                        marks.outputCommand);
}

// ---- acceleration trigger ----

namespace {

// The camera's record; an unreadable text is a record with no level.
GSensorPrm ReadGTrigger(const std::string& text)
{
    GSensorPrm record;
    if (!record.Parse(text))
        record = GSensorPrm();
    return record;
}

} // namespace

// A record that is not valid has no text: it is not written, since an
// empty text would clear the camera's trigger.
int CLCamBaseDoc::WriteGTrigger(const GSensorPrm& record)
{
    const std::string text = record.ToString();
    return text.empty() ? 0 : SetParamText(kGTriggerParam, text);
}

namespace {

} // namespace

std::string CLCamBaseDoc::GetCamParam8000Text()
{
    if (!IsConnected() || !gTrigger_)
        return "---";
    return ReadGTrigger(GetParamText(kGTriggerParam)).State;
}

int32_t CLCamBaseDoc::GetCamParam8000A()
{
    if (!IsConnected() || !gTrigger_)
        return -1;
    return ReadGTrigger(GetParamText(kGTriggerParam)).Value1;
}

int32_t CLCamBaseDoc::GetCamParam8000B()
{
    if (!IsConnected() || !gTrigger_)
        return -1;
    return ReadGTrigger(GetParamText(kGTriggerParam)).Value2;
}

int CLCamBaseDoc::SetGtrigSel(const std::string& text)
{
    if (!IsConnected() || !gTrigger_ || (text != "ON" && text != "OFF"))
        return 0;
    GSensorPrm record = ReadGTrigger(GetParamText(kGTriggerParam));
    if (record.State == text)
        return 1;
    record.State = text;
    return WriteGTrigger(record);
}

int CLCamBaseDoc::SetGtrigDelay(const std::string& text)
{
    long delay = 0;
    if (!IsConnected() || !gTrigger_ || !ReadNumber(text, delay) || delay < 0 || delay > 65535)
        return 1;
    GSensorPrm record = ReadGTrigger(GetParamText(kGTriggerParam));
    if (record.Value1 == delay)
        return 1;
    record.Value1 = static_cast<int32_t>(delay);
    WriteGTrigger(record);
    return 1;
}

int CLCamBaseDoc::SetGtrigLevel(const std::string& text)
{
    long level = 0;
    if (!IsConnected() || !gTrigger_ || !ReadNumber(text, level) || static_cast<unsigned long>(level) > 4095)
        return 0;
    GSensorPrm record = ReadGTrigger(GetParamText(kGTriggerParam));
    if (record.Value2 == level)
        return 1;
    record.Value2 = static_cast<int32_t>(level);
    return WriteGTrigger(record);
}

int CLCamBaseDoc::SetGTrigger(const std::string& sw, int32_t delay, int32_t level)
{
    if (!gTrigger_)
        return 0;
    const std::string current = GetParamText(kGTriggerParam);
    GSensorPrm record = ReadGTrigger(current);
    bool accepted = false;
    if (sw == "ON" || sw == "OFF") {
        record.State = sw;
        accepted = true;
    }
    if (delay >= 0 && delay <= 65535) {
        record.Value1 = delay;
        accepted = true;
    }
    if (static_cast<uint32_t>(level) <= 4095) {
        record.Value2 = level;
        accepted = true;
    }
    if (!accepted)
        return 0;
    return record.ToString() == current ? 1 : WriteGTrigger(record);
}

// ---- exposure timing ----

int CLCamBaseDoc::SetExposureTiming(const std::string& text)
{
    if (!IsConnected())
        return 0;
    std::string value = text;
    if (text == win::LoadStringText(camera::IDS_COMPAT_Y3))
        value = "LEGACY1";
    else if (text == win::LoadStringText(camera::IDS_COMPAT_Y4))
        value = "LEGACY2";
    else if (text == win::LoadStringText(camera::IDS_COMPAT_BZ_NATIVE))
        value = "STANDARD";
    if (value == GetParamText(kExposureTiming))
        return 1;
    if (value != "LEGACY2" && value != "STANDARD")
        return 0;
    return SetParamText(kExposureTiming, value);
}

int CLCamBaseDoc::GetCompatModeList(std::vector<std::string>& list)
{
    if (!IsConnected())
        return 0;
    list.push_back(win::LoadStringText(camera::IDS_COMPAT_Y4));
    list.push_back(win::LoadStringText(camera::IDS_COMPAT_BZ_NATIVE));
    return 1;
}

#include "camparam/RecParamTexts.h"

#include "camparam/NumberConvert.h"
#include "strings/StringIds.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"

#include <initializer_list>

using namespace camparam;

namespace {

// A code word and its display text: a string-table id, or a literal that is
// the same in every language.
struct Entry {
    const char* code;
    win::UINT id;
    const char* literal = nullptr;
};

using Table = std::initializer_list<Entry>;

bool LoadEntryText(const Entry& e, std::string& out)
{
    if (e.literal != nullptr) {
        out = e.literal;
        return true;
    }
    return win::LoadStringText(e.id, out);
}

std::string ToText(const std::string& code, Table table, std::string result)
{
    for (const Entry& e : table) {
        if (code == e.code) {
            std::string text;
            if (LoadEntryText(e, text))
                result = text;
            break;
        }
    }
    return result;
}

std::string ToCode(const std::string& text, Table table, std::string result)
{
    for (const Entry& e : table) {
        std::string loaded;
        if (LoadEntryText(e, loaded) && loaded == text)
            return e.code;
    }
    return result;
}

const Table kTimeDisplayText = {{"C", IDS_TIMEDISP_FRAME},
                                {"O", IDS_TIMEDISP_TIME},
                                {"A", IDS_TIMEDISP_ABS},
                                {"P", IDS_TIMEDISP_MEMORY},
                                {"N", IDS_TIMEDISP_FRAME}};
const Table kTimeDisplayCode = {{"C", IDS_TIMEDISP_FRAME},
                                {"O", IDS_TIMEDISP_TIME},
                                {"A", IDS_TIMEDISP_ABS},
                                {"P", IDS_TIMEDISP_MEMORY},
                                {"C", IDS_RANGE_NONE}};
const Table kDisplayRange = {{"NONE", IDS_RANGE_NONE}, {"FRAME", IDS_RANGE_FRAME}, {"ALL", IDS_RANGE_ALL}};
const Table kOverlayColor = {{"OFF", 0, "OFF"}, {"ON", IDS_COLOR_WHITE}, {"BLK", IDS_COLOR_BLACK}};
const Table kDisplayTiming = {{"ALWAYS", IDS_DISPTIMING_ALWAYS}, {"STOP", IDS_DISPTIMING_STOP}};
const Table kTriggerTime = {{"FRAME", IDS_TRIGTIME_FRAME}, {"TRIG", IDS_TRIGTIME_SIGNAL}};
const Table kTimeBase = {{"TRIG", 0, "Trigger"}, {"CRNT", 0, "Current"}};
const Table kOutputSignal = {{"OFF", IDS_OUT_IRIG},
                             {"SYNC1K", IDS_OUT_SYNC1K},
                             {"ON", IDS_OUT_EPO},
                             {"THROUGH", IDS_OUT_THROUGH},
                             {"ARM", IDS_OUT_ARM}};
const Table kSyncMode = {{"INT", IDS_SYNCMODE_INT}, {"EST", IDS_SYNCMODE_EST}};
const Table kSyncSwitchText = {{"OFF", IDS_SYNC_INTERNAL}, {"ON", IDS_SYNC_EST}};
const Table kSyncSwitchCode = {{"OFF", IDS_SYNC_INTERNAL}, {"ON", IDS_SYNC_EST}, {"ON", IDS_SYNC_AEST}};
const Table kPriority = {{"SENSITIVE", IDS_PRIORITY_SENSITIVE}, {"QUALITY", IDS_PRIORITY_QUALITY}};
const Table kTriggerMode = {{"TRIGGER", IDS_TRIGMODE_TRIGGER}, {"EXPOSURE", IDS_TRIGMODE_EXPOSURE}};
const Table kEdge = {{"POSI", IDS_EDGE_POSI}, {"NEGA", IDS_EDGE_NEGA}};
const Table kEdgeLong = {{"POSITIVE", IDS_EDGE_POSI}, {"NEGATIVE", IDS_EDGE_NEGA}};
const Table kCurrentEdge = {{"POSI", IDS_CURRENT_POSI}, {"NEGA", IDS_CURRENT_NEGA}};
const Table kFollowMode = {{"START", 0, "固定"}, {"FOLLOW", 0, "追従"}, {"MANUAL", 0, "TODO：未対応"}};

} // namespace

std::string TimeDisplayText(const std::string& code) { return ToText(code, kTimeDisplayText, code); }
std::string TimeDisplayCode(const std::string& text) { return ToCode(text, kTimeDisplayCode, text); }
std::string DisplayRangeText(const std::string& code) { return ToText(code, kDisplayRange, code); }
std::string DisplayRangeCode(const std::string& text) { return ToCode(text, kDisplayRange, text); }
std::string OverlayColorText(const std::string& code) { return ToText(code, kOverlayColor, code); }
std::string OverlayColorCode(const std::string& text) { return ToCode(text, kOverlayColor, text); }
std::string DisplayTimingText(const std::string& code) { return ToText(code, kDisplayTiming, code); }
std::string DisplayTimingCode(const std::string& text) { return ToCode(text, kDisplayTiming, text); }
std::string TriggerTimeText(const std::string& code) { return ToText(code, kTriggerTime, code); }
std::string TriggerTimeCode(const std::string& text) { return ToCode(text, kTriggerTime, text); }
std::string TimeBaseText(const std::string& code) { return ToText(code, kTimeBase, code); }
std::string TimeBaseCode(const std::string& text) { return ToCode(text, kTimeBase, text); }
std::string OutputSignalText(const std::string& code) { return ToText(code, kOutputSignal, code); }
std::string OutputSignalCode(const std::string& text) { return ToCode(text, kOutputSignal, text); }
std::string SyncModeText(const std::string& code) { return ToText(code, kSyncMode, code); }
std::string SyncModeCode(const std::string& text) { return ToCode(text, kSyncMode, text); }
std::string SyncSwitchText(const std::string& code) { return ToText(code, kSyncSwitchText, code); }
std::string SyncSwitchCode(const std::string& text) { return ToCode(text, kSyncSwitchCode, text); }
std::string PriorityText(const std::string& code) { return ToText(code, kPriority, "---"); }
std::string PriorityCode(const std::string& text) { return ToCode(text, kPriority, {}); }
std::string TriggerModeDisplayText(const std::string& code) { return ToText(code, kTriggerMode, code); }
std::string TriggerModeCode(const std::string& text) { return ToCode(text, kTriggerMode, text); }
std::string EdgeText(const std::string& code) { return ToText(code, kEdge, code); }
std::string EdgeCode(const std::string& text) { return ToCode(text, kEdge, text); }
std::string EdgeTextLong(const std::string& code) { return ToText(code, kEdgeLong, code); }
std::string EdgeCodeLong(const std::string& text) { return ToCode(text, kEdgeLong, text); }
std::string CurrentEdgeText(const std::string& code) { return ToText(code, kCurrentEdge, code); }
std::string CurrentEdgeCode(const std::string& text) { return ToCode(text, kCurrentEdge, text); }
std::string FollowModeText(const std::string& code) { return ToText(code, kFollowMode, code); }
std::string FollowModeCode(const std::string& text) { return ToCode(text, kFollowMode, text); }

std::string OutputSignalNewCode(const std::string& code)
{
    if (code == "OFF")
        return "IRIG";
    if (code == "ON")
        return "EPO";
    return code;
}

std::string SyncModeToSwitch(const std::string& code)
{
    if (code == "INT")
        return "OFF";
    if (code == "EST")
        return "ON";
    return code;
}

int32_t ParseHundredths(const std::string& text)
{
    return TruncToInt32(win::ParseLeadingDouble(text) * 100);
}

std::string FormatHundredths(int32_t n)
{
    const float value = static_cast<float>(n) * 0.01f;
    return win::FormatString("%0.2f", static_cast<double>(value));
}

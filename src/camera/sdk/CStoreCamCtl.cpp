#include "camera/sdk/CStoreCamCtl.h"

#include <cstdio>
#include <cstdlib>

#include "platform/win/Format.h"

namespace camsdk {

namespace {

constexpr int32_t kStatusWordLow = 1900;
constexpr int32_t kStatusWordHigh = 1901;
constexpr int32_t kPlayStateParam = 1553;
constexpr int32_t kFcSaveCode = 7000;

[[noreturn]] void ThrowRead(const char* name, int16_t node, int32_t id)
{
    throw CamParamReadError(
        win::FormatString("%s(%d , %ld)\n", name, static_cast<int>(node), static_cast<long>(id)));
}

} // namespace

CStoreCamCtl::CStoreCamCtl(std::unique_ptr<CSarnManageBase> manager, WaitContext context)
    : CCamCtlBase(std::move(context)), manager_(std::move(manager))
{
}

CStoreCamCtl::~CStoreCamCtl()
{
    alive_.reset();
    ClearNodeEvents(true);
    ClearAttention();
}

win::BOOL CStoreCamCtl::SendParam(int16_t node, int16_t id, const std::string& text)
{
    return manager_->SetParam(node, id, text);
}

win::BOOL CStoreCamCtl::GetParamFromManager(int16_t node, int16_t id, std::string& out)
{
    return manager_->GetParam(node, id, out);
}

win::BOOL CStoreCamCtl::SendCommand1(int16_t node) { return manager_->SendCommand(node, 1); }
win::BOOL CStoreCamCtl::SendCommand2(int16_t node) { return manager_->SendCommand(node, 2); }
win::BOOL CStoreCamCtl::SendCommand3(int16_t node) { return manager_->SendCommand(node, 3); }
win::BOOL CStoreCamCtl::SendCommand5(int16_t node) { return manager_->SendCommand(node, 5); }
win::BOOL CStoreCamCtl::SendCommand6(int16_t node) { return manager_->SendCommand(node, 6); }
win::BOOL CStoreCamCtl::SendCommand9(int16_t node) { return manager_->SendCommand9(node); }
win::BOOL CStoreCamCtl::SendCommand10(int16_t node) { return manager_->SendCommand10(node); }

win::BOOL CStoreCamCtl::SendText(int16_t node, const char* text)
{
    return manager_->SendText(node, text != nullptr ? text : "");
}

void CStoreCamCtl::SetNotifyWindow(std::shared_ptr<ui::MessageTarget> window)
{
    notifyWindow_ = window;
    manager_->SetNotifyWindow(std::move(window));
}

win::BOOL CStoreCamCtl::IsConnected(int16_t node)
{
    return node >= 1 && manager_->IsConnected(node);
}

win::BOOL CStoreCamCtl::IsAnyConnected(int16_t node)
{
    if (node != 0)
        return IsConnected(node);
    NodeMap map;
    MapNodes(0, map);
    for (const auto& [n, index] : map) {
        if (IsConnected(n) == 1)
            return win::TRUE;
    }
    return win::FALSE;
}

bool CStoreCamCtl::SetExpectedEvent(int16_t value)
{
    if (value == 0 || value == 3 || value == 19)
        return true;
    lastUnacceptedValue_ = value;
    return false;
}

win::BOOL CStoreCamCtl::NeedsWait(int32_t code)
{
    return code != 3521 && code != 3522;
}

win::BOOL CStoreCamCtl::SetParamArmed(int16_t node, int32_t id, const char* value, bool* attentionArmed)
{
    if (!SetWaitEvent(id))
        return win::FALSE;
    PrepareNodeEvents(node);
    const bool attention = PrepareAttentionForParams(node, {id}, value != nullptr ? value : "");
    if (attentionArmed != nullptr)
        *attentionArmed = attention;
    return win::TRUE;
}

win::BOOL CStoreCamCtl::WaitArmed(int16_t node, bool attentionArmed)
{
    const win::BOOL done = WaitNodes(node);
    if (done && attentionArmed && attentionEnabled_)
        return WaitAttention();
    if (!done && attentionArmed)
        ClearAttention();
    return done;
}

win::BOOL CStoreCamCtl::GetRange(int16_t node, int32_t id, int32_t* first, int32_t* second)
{
    std::string text;
    *first = 0;
    *second = 0;
    const win::BOOL read = manager_->GetParam(node, static_cast<int16_t>(id), text);
    if (!read || text.empty())
        ThrowRead("GetRange", node, id);
    long a = 0, b = 0;
    const int fields = std::sscanf(text.c_str(), "%ld %ld", &a, &b);
    if (fields >= 1)
        *first = static_cast<int32_t>(a);
    if (fields >= 2)
        *second = static_cast<int32_t>(b);
    return read;
}

int32_t CStoreCamCtl::GetLong(int16_t node, int32_t id)
{
    std::string text;
    if (!manager_->GetParam(node, static_cast<int16_t>(id), text))
        ThrowRead("GetLong", node, id);
    return text.empty() ? 0 : static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

int16_t CStoreCamCtl::GetShort(int16_t node, int32_t id)
{
    std::string text;
    if (!manager_->GetParam(node, static_cast<int16_t>(id), text))
        ThrowRead("GetShort", node, id);
    return text.empty() ? 0 : static_cast<int16_t>(std::strtol(text.c_str(), nullptr, 10));
}

win::BOOL CStoreCamCtl::GetBoolean(int16_t node, int32_t id)
{
    if (id == kStatusWordLow || id == kStatusWordHigh)
        return manager_->GetNodeStatus(node);
    std::string text;
    if (!manager_->GetParam(node, static_cast<int16_t>(id), text))
        ThrowRead("GetBoolean", node, id);
    return text == "TRUE" || text == "1";
}

win::BOOL CStoreCamCtl::WaitParamEnd(int16_t node, int32_t code)
{
    if (!IsConnected(node) || !SetWaitEvent(code))
        return win::FALSE;
    PrepareNodeEvents(node);
    return WaitNodes(node);
}

win::BOOL CStoreCamCtl::SetLong(int16_t node, int32_t id, int32_t value)
{
    const std::string text = win::FormatString("%ld", static_cast<long>(value));
    return SetParamAndWait(node, static_cast<int16_t>(id), text.c_str());
}

win::BOOL CStoreCamCtl::SetShort(int16_t node, int32_t id, int16_t value)
{
    if (!IsConnected(node) || !SetWaitEvent(id))
        return win::FALSE;
    PrepareNodeEvents(node);
    win::BOOL sent = win::FALSE;
    try {
        sent = manager_->SetParam(node, static_cast<int16_t>(id), win::FormatString("%d", static_cast<int>(value)));
    } catch (const std::exception&) {
        ClearNodeEvents(true);
        return win::FALSE;
    }
    return WaitNodes(node) ? sent : win::FALSE;
}

win::BOOL CStoreCamCtl::SetBoolean(int16_t node, int32_t id, win::BOOL value)
{
    if (!IsConnected(node))
        return win::FALSE;
    if (id == kStatusWordLow || id == kStatusWordHigh)
        return value ? RunCommand9(node) : RunCommand10(node);
    if (!SetWaitEvent(id))
        return win::FALSE;
    PrepareNodeEvents(node);
    win::BOOL sent = win::FALSE;
    try {
        sent = manager_->SetParam(node, static_cast<int16_t>(id), value ? "TRUE" : "FALSE");
    } catch (const std::exception&) {
        ClearNodeEvents(true);
        return win::FALSE;
    }
    return WaitNodes(node) ? sent : win::FALSE;
}

win::BOOL CStoreCamCtl::SetHeadParamAndWait(int16_t node, int32_t head, int32_t id, const std::string& value)
{
    if (!IsConnected(node) || !SetWaitEvent(id))
        return win::FALSE;
    try {
        PrepareNodeEvents(node);
        const bool attention = PrepareAttentionForParams(node, {id}, value);
        const win::BOOL sent = manager_->SetHeadParam(node, head, static_cast<int16_t>(id), value);
        const win::BOOL waited = WaitNodes(node);
        if (attention && waited && sent)
            return WaitAttention() ? sent : win::FALSE;
        ClearAttention();
        return waited ? sent : win::FALSE;
    } catch (const std::exception&) {
        ClearNodeEvents(true);
        return win::FALSE;
    }
}

std::string CStoreCamCtl::GetHeadParam(int16_t node, int32_t head, int32_t id)
{
    std::string text;
    if (!manager_->GetHeadParam(node, head, static_cast<int16_t>(id), text))
        return {};
    return text;
}

win::BOOL CStoreCamCtl::SetParam2AndWait(int16_t node, int32_t id, const std::string& value)
{
    if (!SetWaitEvent(id))
        return win::FALSE;
    PrepareNodeEvents(node);
    const win::BOOL sent = manager_->SetParam2(node, static_cast<int16_t>(id), value);
    if (!sent) {
        ClearNodeEvents(true);
        return win::FALSE;
    }
    return WaitNodes(node) ? sent : win::FALSE;
}

win::BOOL CStoreCamCtl::PrepareAttentionForParams(int16_t node, const std::vector<int32_t>& ids,
                                                  const std::string& value)
{
    std::vector<int32_t> kinds;
    for (const int32_t id : ids) {
        if (const int32_t kind = AttentionKindOf(node, id, value); kind != 0)
            kinds.push_back(kind);
    }
    return PrepareEventKeys(node, kinds);
}

int32_t CStoreCamCtl::AttentionKindOf(int16_t node, int32_t id, const std::string& value)
{
    switch (id) {
    case 2002: case 2054: case 2085: case 2107: case 2121: case 2502: case 2503: case 2514: return 1;
    case 1069: case 1137: return 2;
    case 2500: return 3;
    case 3500: return 4;
    case 2021: return value == "SET" ? 5 : 0;
    case 1065: case 2067: return 13;
    case 3047: case 3516: case 3522: return 14;
    case 3012:
    case 3521: {
        std::string state;
        manager_->GetParam(node, kPlayStateParam, state);
        return state == "PLAY" ? 14 : 0;
    }
    case 1090: return 15;
    case 1078: return 16;
    case 1562: return 17;
    case 2103: return 18;
    case 1653: return 20;
    case 1663: return 22;
    case 1138: return 26;
    default: return 0;
    }
}

void CStoreCamCtl::RequestLiveRepeat(int16_t) {}

CLiveData* CStoreCamCtl::GetLiveData(int16_t, int32_t* out)
{
    if (out != nullptr)
        *out = 1;
    return nullptr;
}

void CStoreCamCtl::ReleaseLiveData(int16_t, CLiveData*) {}

void CStoreCamCtl::GetAllLiveData(int16_t, std::vector<CLiveData*>&) {}

int32_t CStoreCamCtl::ReleaseAllLiveData(int16_t, std::vector<CLiveData*>& records)
{
    records.clear();
    return 0;
}

int32_t CStoreCamCtl::CallMethod88(int16_t node) { return manager_->CallMethod88(node); }
int32_t CStoreCamCtl::CallMethod89(int16_t node) { return manager_->CallMethod89(node); }

int32_t CStoreCamCtl::CallMethod84(int16_t node, int32_t a, int64_t b, int32_t* c, int32_t* d)
{
    return manager_->CallMethod84(node, a, b, c, d);
}

int32_t CStoreCamCtl::CallMethod83(int16_t node, int32_t a, int64_t b, int32_t c, uint8_t* d, int32_t e, int32_t* f)
{
    return manager_->CallMethod83(node, a, b, c, d, e, f);
}

int32_t CStoreCamCtl::CallMethod85(int16_t node, int32_t* a, int32_t* b) { return manager_->CallMethod85(node, a, b); }
int32_t CStoreCamCtl::CallMethod87(int16_t node, int32_t a) { return manager_->CallMethod87(node, a); }

int32_t CStoreCamCtl::CallMethod86(int16_t node, int32_t a, int64_t b, int32_t* c)
{
    return manager_->CallMethod86(node, a, b, c);
}

win::BOOL CStoreCamCtl::ArmListWait(const std::vector<int16_t>& nodes, int32_t code, bool* attentionArmed)
{
    if (!SetWaitEvent(code))
        return win::FALSE;
    PrepareNodeEventsForList(nodes);
    if (attentionArmed != nullptr)
        *attentionArmed = false;
    return win::TRUE;
}

void CStoreCamCtl::MapNodeList(const std::vector<int16_t>& nodes, NodeMap& map)
{
    for (const int16_t p : nodes)
        map[p] = p;
}

int CStoreCamCtl::MapListNodes(int16_t node, NodeMap& map, size_t count)
{
    if (node != 0) {
        map[node] = 1;
        return 2;
    }
    for (size_t i = 0; i < count; ++i)
        map[static_cast<int16_t>(i + 1)] = static_cast<int32_t>(i + 1);
    return static_cast<int>(count) + 1;
}

bool CStoreCamCtl::SendWaitMessage(uint32_t message, int16_t node, std::string& text)
{
    if (notifyWindow_)
        notifyWindow_->SendMessage(message, static_cast<uintptr_t>(static_cast<intptr_t>(node)),
                                   reinterpret_cast<intptr_t>(&text));
    return true;
}

int32_t CStoreCamCtl::CallMethod74(int16_t, int32_t, int32_t) { return 0; }
int32_t CStoreCamCtl::CallMethod75(int16_t, int32_t, uint32_t*) { return 0; }

win::BOOL CStoreCamCtl::RunWithCode(int16_t node, int32_t code, int32_t command)
{
    if (!SetWaitEvent(code))
        return win::FALSE;
    try {
        PrepareNodeEvents(node);
        const win::BOOL sent = manager_->SendCommand(node, command);
        if (!sent) {
            ClearNodeEvents(true);
            return win::FALSE;
        }
        return WaitNodes(node) ? sent : win::FALSE;
    } catch (const std::exception&) {
        ClearNodeEvents(true);
        return win::FALSE;
    }
}

win::BOOL CStoreCamCtl::RunCommand0(int16_t node)
{
    const uint32_t limit = GetNodeTimeLimit();
    SetNodeTimeLimit(limits_.eventId18);
    const win::BOOL result = RunWithCode(node, 5001, 0);
    SetNodeTimeLimit(limit);
    return result;
}

win::BOOL CStoreCamCtl::RunCommand4(int16_t node) { return RunWithCode(node, 1502, 4); }
win::BOOL CStoreCamCtl::RunCommand7(int16_t node) { return RunWithCode(node, 5006, 7); }
win::BOOL CStoreCamCtl::RunCommand8(int16_t node) { return RunWithCode(node, 1557, 8); }
win::BOOL CStoreCamCtl::RunCommand12(int16_t node) { return RunWithCode(node, 5007, 12); }

win::BOOL CStoreCamCtl::StartFcSave(int16_t node, const std::string& first, const std::string& second)
{
    if (node != 0 && !IsConnected(node))
        return win::FALSE;
    bool attention = false;
    win::BOOL armed = win::FALSE;
    win::BOOL result = win::FALSE;
    try {
        armed = SetParamArmed(node, kFcSaveCode, "", &attention);
        if (armed && manager_->SendTextPair(node, first, second))
            result = WaitArmed(node, attention);
    } catch (const std::exception&) {
        result = win::FALSE;
    }
    if (armed && !result)
        ClearNodeEvents(true);
    return result;
}

void CStoreCamCtl::PrepareNodeEventsForList(const std::vector<int16_t>& nodes)
{
    ClearNodeEvents(false);
    NodeMap map;
    MapNodeList(nodes, map);
    const size_t n = nodes.size() + 1;
    // An item that is not one of the positions 1..n-1 has no slot.
    for (auto it = map.begin(); it != map.end();) {
        if (it->second < 1 || static_cast<size_t>(it->second) >= n)
            it = map.erase(it);
        else
            ++it;
    }
    PrepareSlots(n, map);
}

win::BOOL CStoreCamCtl::PrepareEventKeys(int16_t node, const std::vector<int32_t>& eventIds)
{
    if (eventIds.empty())
        return win::FALSE;
    attentionLimit_ = attention_.Add(node, eventIds, limits_);
    return win::TRUE;
}

win::BOOL CStoreCamCtl::PrepareEventKeysAndWait(int16_t node, const std::vector<int32_t>& eventIds)
{
    PrepareEventKeys(node, eventIds);
    return WaitEventSet();
}

win::BOOL CStoreCamCtl::WaitEventSet()
{
    if (attention_.Count() != 0)
        return WaitAttention();
    ClearAttention();
    return win::FALSE;
}

win::BOOL CStoreCamCtl::WaitAttention()
{
    const size_t count = attention_.Count();
    if (count == 0)
        return win::FALSE;
    int16_t reportNode = 0;
    int32_t reportId = 0;
    {
        const std::string key = attention_.KeyAt(1);
        const size_t comma = key.find(',');
        if (comma != std::string::npos && key.find(',', comma + 1) == std::string::npos) {
            reportNode = static_cast<int16_t>(std::strtol(key.c_str(), nullptr, 10));
            reportId = static_cast<int32_t>(std::strtol(key.c_str() + comma + 1, nullptr, 10));
        }
    }
    const std::weak_ptr<const void> owner = alive_;
    const WaitContext context = context_;
    const uint32_t limit = attentionLimit_;
    const uint32_t start = context.now();
    std::vector<bool> done(count, false);
    std::string text;
    win::BOOL result = win::FALSE;
    try {
        for (;;) {
            context.wait([&] { return owner.expired() || attention_.AnySignalled(); }, limit);
            if (owner.expired())
                return win::FALSE;
            const std::optional<size_t> k = attention_.TakeSignalled();
            if (!k) {
                text = AttentionTimeoutText(limit, reportId);
                break;
            }
            done[*k] = true;
            const bool all = AllNodesDone(done);
            if (static_cast<uint32_t>(context.now() - start) > limit) {
                text = AttentionTimeoutText(limit, reportId);
                break;
            }
            if (all) {
                result = *k != 0 ? win::TRUE : win::FALSE;
                break;
            }
            if (!PumpWaitMessages())
                break;
        }
    } catch (const std::exception&) {
        result = win::FALSE;
    }
    ClearAttention();
    if (!text.empty())
        ReportWaitMessage(reportNode, text);
    return result;
}

void CStoreCamCtl::ClearAttention()
{
    attention_.Clear();
}

void CStoreCamCtl::SignalEventKey(int16_t node, int32_t eventId)
{
    attention_.Signal(node, eventId);
}

std::string CStoreCamCtl::GetSdkVersionText()
{
    std::string text;
    return manager_->GetControlInfoText(text, false);
}

} // namespace camsdk

#include "outside/camsim/SimulatedV3Control.h"

#include <cstdio>
#include <cstdlib>

#include "camera/sdk/CSarnAx3.h"
#include "camera/sdk/V3ControlEvents.h"
#include "camera/sdk/V3ControlSink.h"
#include "platform/com/ParamTypes.h"
#include "platform/win/Format.h"

namespace camsim {

namespace {

constexpr int32_t kStateCode = 1028;
constexpr int32_t kCode164 = 1041;
constexpr int32_t kRefusedValue = 1;
constexpr int32_t kUnreachableState = 3;
constexpr int32_t kLiveOutputParam = 1080;
constexpr com::DISPID kSelectedNode = 10;

com::Variant ZeroOf(com::VARTYPE type)
{
    switch (type) {
    case com::VT_BSTR: return com::Variant(std::string());
    case com::VT_BOOL: return com::Variant(false);
    case com::VT_I2: return com::Variant(int16_t{0});
    case com::VT_UI1: return com::Variant(uint8_t{0});
    case com::VT_UI4: return com::Variant(uint32_t{0});
    default: return com::Variant(int32_t{0});
    }
}

int32_t LongOf(const std::string& text)
{
    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

void Out(std::span<com::Variant> args, size_t index, com::Variant value)
{
    if (index < args.size() && args[index].RefTarget() != nullptr)
        *args[index].RefTarget() = std::move(value);
}

} // namespace

SimulatedV3Control::SimulatedV3Control(V3SimFaults faults)
    : events_(camsdk::V3EventsIid()), faults_(std::move(faults))
{
    for (const camsdk::V3Member& row : camsdk::V3Members()) {
        std::vector<com::VARTYPE> params;
        for (const uint8_t code : row.Params())
            params.push_back(com::detail::TypeOfCode(code));
        AddMember(row.dispid, row.Flags(), std::move(params),
                  [this, row](std::span<com::Variant> args, com::Variant& result) { Answer(row, args, result); });
    }
    // The control takes property 171 through its property setter though the
    // typed interface has no setter for it.
    static constexpr camsdk::V3Member kPut171 =
        camsdk::v3detail::Row(171, camsdk::V3Kind::Put, camsdk::v3detail::MakeParams(com::VTS_BOOL), com::VT_EMPTY,
                              "PutPropBool171");
    AddMember(kPut171.dispid, kPut171.Flags(), {com::VT_BOOL},
              [this](std::span<com::Variant> args, com::Variant& result) { Answer(kPut171, args, result); });
}

SimulatedV3Control::~SimulatedV3Control()
{
    eventThread_.Stop();
}

com::ConnectionPoint* SimulatedV3Control::FindConnectionPoint(const com::IID& iid)
{
    return iid == camsdk::V3EventsIid() ? &events_ : nullptr;
}

void SimulatedV3Control::Answer(const camsdk::V3Member& row, std::span<com::Variant> args, com::Variant& result)
{
    {
        std::lock_guard lock(lock_);
        std::vector<com::Variant> copied;
        for (const com::Variant& arg : args)
            copied.push_back(arg.Deref());
        calls_.push_back({row.dispid, row.kind, std::move(copied)});
    }
    switch (row.kind) {
    case camsdk::MemberKind::Get: {
        std::lock_guard lock(lock_);
        const auto found = properties_.find(row.dispid);
        result = found != properties_.end() ? found->second : ZeroOf(row.result);
        break;
    }
    case camsdk::MemberKind::Put: {
        std::lock_guard lock(lock_);
        properties_[row.dispid] = args[0].Deref();
        break;
    }
    default: {
        const bool answer = AnswerMethod(row.dispid, args);
        if (row.result == com::VT_BOOL)
            result = com::Variant(answer);
        break;
    }
    }
}

bool SimulatedV3Control::AnswerMethod(com::DISPID dispid, std::span<com::Variant> args)
{
    const auto node = static_cast<int16_t>(args.empty() ? 0 : args[0].Deref().I2());
    // The second argument is the parameter id of the reads and writes; the
    // save's is its path.
    const int32_t id = args.size() > 1 && args[1].Deref().Type() == com::VT_I4 ? args[1].Deref().I4() : 0;
    switch (dispid) {
    case 146:
    case 148:
    case 150:
    case 152:
    case 154: {
        if (!HasParam(node, id))
            return false;
        const std::string text = Param(node, id);
        if (dispid == 146)
            Out(args, 2, com::Variant(LongOf(text)));
        else if (dispid == 148)
            Out(args, 2, com::Variant(static_cast<int16_t>(LongOf(text))));
        else if (dispid == 150)
            Out(args, 2, com::Variant(text));
        else if (dispid == 152)
            Out(args, 2, com::Variant(LongOf(text) != 0));
        else {
            long first = 0;
            long second = 0;
            std::sscanf(text.c_str(), "%ld %ld", &first, &second);
            Out(args, 2, com::Variant(static_cast<int32_t>(first)));
            Out(args, 3, com::Variant(static_cast<int32_t>(second)));
        }
        return true;
    }
    case 147: Write(node, id, win::FormatString("%d", args[2].Deref().I4())); return true;
    case 149: Write(node, id, win::FormatString("%d", args[2].Deref().I2())); return true;
    case 151: Write(node, id, args[2].Deref().Bstr()); return true;
    case 153: Write(node, id, args[2].Deref().Bool() ? "1" : "0"); return true;
    case 155:
        Write(node, id, win::FormatString("%d %d", args[2].Deref().I4(), args[3].Deref().I4()));
        return true;
    case 156:
    case 157:
    case 158:
    case 159:
    case 161: // the save into the path given; the transfer's events are the test's to raise
    case 179: // the converted save; its transfer's events are the test's to raise too
    case 165: Complete(node, camsdk::V3_EVENT_COMMAND_END, kStateCode, 0); return true;
    case 164: Complete(node, camsdk::V3_EVENT_COMMAND_END, kCode164, 0); return true;
    case 166: Complete(node, camsdk::V3_EVENT_LONG_COMMAND_END, 8000, 0); return true;
    case 137: {
        int16_t selected = 0;
        {
            std::lock_guard lock(lock_);
            const auto found = properties_.find(kSelectedNode);
            if (found != properties_.end())
                selected = found->second.I2();
        }
        Complete(selected, camsdk::V3_EVENT_COMMAND_END, args[0].Deref().I4(), 0);
        return true;
    }
    default: return true;
    }
}

void SimulatedV3Control::Write(int16_t node, int32_t id, const std::string& text)
{
    bool refused = false;
    {
        std::lock_guard lock(lock_);
        writes_.emplace_back(id, text);
        refused = faults_.refusedParams.count(id) != 0;
        if (!refused)
            params_[{node, id}] = text;
    }
    Complete(node, camsdk::V3_EVENT_COMMAND_END, id, refused ? kRefusedValue : 0);
    // ---- the live output switched on sends its first live image ----
    if (id == kLiveOutputParam && text == "1" && !refused)
        RaiseWithRef(camsdk::V3_EVENT_LIVE_REDRAW, node, com::Variant(0));
}

void SimulatedV3Control::Complete(int16_t node, com::DISPID event, int32_t code, int32_t value)
{
    bool disconnect = false;
    {
        std::lock_guard lock(lock_);
        if (faults_.silentCodes.count(code) != 0)
            return;
        disconnect = ++completions_ == faults_.disconnectAtCompletion;
    }
    if (disconnect) {
        // The node drops off the link: its pending wait ends at once.
        Raise(camsdk::V3_EVENT_INTERRUPT, {com::Variant(node), com::Variant(kUnreachableState)});
        return;
    }
    if (event == camsdk::V3_EVENT_LONG_COMMAND_END)
        Raise(event, {com::Variant(node), com::Variant(value), com::Variant(value)});
    else
        Raise(event, {com::Variant(node), com::Variant(code), com::Variant(value)});
}

void SimulatedV3Control::SetParam(int16_t node, int32_t id, const std::string& text)
{
    std::lock_guard lock(lock_);
    params_[{node, id}] = text;
}

std::string SimulatedV3Control::Param(int16_t node, int32_t id) const
{
    std::lock_guard lock(lock_);
    const auto found = params_.find({node, id});
    return found != params_.end() ? found->second : std::string();
}

bool SimulatedV3Control::HasParam(int16_t node, int32_t id) const
{
    std::lock_guard lock(lock_);
    return params_.count({node, id}) != 0;
}

void SimulatedV3Control::SetProperty(com::DISPID dispid, const com::Variant& value)
{
    std::lock_guard lock(lock_);
    properties_[dispid] = value;
}

void SimulatedV3Control::SetFaults(const V3SimFaults& faults)
{
    std::lock_guard lock(lock_);
    faults_ = faults;
    completions_ = 0;
}

void SimulatedV3Control::SetLinkState(int16_t node, int32_t state)
{
    Raise(camsdk::V3_EVENT_NODE_STATE, {com::Variant(node), com::Variant(state)});
}

void SimulatedV3Control::Raise(com::DISPID dispid, std::vector<com::Variant> args)
{
    eventThread_.Queue([this, dispid, args = std::move(args)] { events_.Fire(dispid, args); });
}

void SimulatedV3Control::RaiseWithRef(com::DISPID dispid, int16_t node, com::Variant value)
{
    eventThread_.Queue([this, dispid, node, value] {
        com::Variant target = value;
        events_.Fire(dispid, {com::Variant(node), com::Variant::Ref(&target, target.Type())});
    });
}

void SimulatedV3Control::Drain()
{
    eventThread_.Drain();
}

std::vector<V3SimCall> SimulatedV3Control::Calls() const
{
    std::lock_guard lock(lock_);
    return calls_;
}

std::vector<com::DISPID> SimulatedV3Control::MethodIds() const
{
    std::vector<com::DISPID> ids;
    for (const V3SimCall& call : Calls()) {
        if (call.kind == camsdk::MemberKind::Method)
            ids.push_back(call.dispid);
    }
    return ids;
}

std::vector<std::pair<int32_t, std::string>> SimulatedV3Control::Writes() const
{
    std::lock_guard lock(lock_);
    return writes_;
}

SimulatedV3Installer::SimulatedV3Installer(V3SimFaults faults) : faults_(std::move(faults))
{
    registration_ = std::make_unique<com::ClassRegistration>(
        camsdk::CSarnAx3::GetControlClsid(), "VarirSim.V3Control", [this]() -> std::shared_ptr<com::IUnknown> {
            std::lock_guard lock(lock_);
            control_ = std::make_shared<SimulatedV3Control>(faults_);
            return control_;
        });
}

SimulatedV3Installer::~SimulatedV3Installer()
{
    registration_.reset();
}

std::shared_ptr<SimulatedV3Control> SimulatedV3Installer::Control() const
{
    std::lock_guard lock(lock_);
    return control_;
}

} // namespace camsim

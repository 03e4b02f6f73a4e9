#pragma once

// A simulated third-generation camera control with its cameras, for tests:
// it answers the control's dispatch interface, keeps every camera parameter
// as a text per node, records every call, and raises its events from a
// thread of its own, as the real control does.
//
// Parameter reads (146, 148, 150, 152, 154) answer the stored text; a read
// of a parameter never set fails (FALSE). Writes (147, 149, 151, 153, 155)
// store the value and complete with event 2 (node, id, 0). Commands 156 to
// 159, the saves 161 and 179, 165 and the parameter command 137 complete with
// (node, 1028, 0), 164 with (node, 1041, 0), the long command 166 with
// event 19 (node, 0, 0).
// Properties answer the last value put, else 0 (or an empty text).
//
// Faults: a refused parameter completes with the value 1 and keeps its old
// value; a silent parameter or command code never completes; the n-th
// completion becomes a disconnection (event 5: link state 3, wait ended).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "outside/camsim/SimEventThread.h"
#include "camera/sdk/V3ControlTable.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ConnectionPoint.h"
#include "platform/com/DispatchObject.h"

namespace camsim {

struct V3SimCall {
    com::DISPID dispid;
    camsdk::MemberKind kind;
    std::vector<com::Variant> args;
};

struct V3SimFaults {
    std::set<int32_t> refusedParams;
    std::set<int32_t> silentCodes;
    int disconnectAtCompletion = 0;
};

class SimulatedV3Control : public com::DispatchObject, public com::IConnectionPointContainer {
public:
    explicit SimulatedV3Control(V3SimFaults faults = {});
    ~SimulatedV3Control() override;
    SimulatedV3Control(const SimulatedV3Control&) = delete;
    SimulatedV3Control& operator=(const SimulatedV3Control&) = delete;

    com::ConnectionPoint* FindConnectionPoint(const com::IID& iid) override;

    void SetParam(int16_t node, int32_t id, const std::string& text);
    std::string Param(int16_t node, int32_t id) const;
    bool HasParam(int16_t node, int32_t id) const;
    void SetProperty(com::DISPID dispid, const com::Variant& value);
    void SetFaults(const V3SimFaults& faults);
    // Changes the node's link state and reports it (event 3).
    void SetLinkState(int16_t node, int32_t state);

    // Queues an event; the control's thread raises it.
    void Raise(com::DISPID dispid, std::vector<com::Variant> args);
    // Events 10 and 27 (live redraw, live image) with their by-reference value.
    void RaiseWithRef(com::DISPID dispid, int16_t node, com::Variant value);
    // Returns once every event queued so far has been delivered.
    void Drain();

    std::vector<V3SimCall> Calls() const;
    // The method calls (not property accesses) in order.
    std::vector<com::DISPID> MethodIds() const;
    // The written values of the parameter writes in order, as (id, text).
    std::vector<std::pair<int32_t, std::string>> Writes() const;

private:
    void Answer(const camsdk::V3Member& row, std::span<com::Variant> args, com::Variant& result);
    bool AnswerMethod(com::DISPID dispid, std::span<com::Variant> args);
    void Write(int16_t node, int32_t id, const std::string& text);
    void Complete(int16_t node, com::DISPID event, int32_t code, int32_t value);

    com::ConnectionPoint events_;
    mutable std::mutex lock_;
    V3SimFaults faults_;
    std::vector<V3SimCall> calls_;
    std::vector<std::pair<int32_t, std::string>> writes_;
    std::map<std::pair<int16_t, int32_t>, std::string> params_;
    std::map<com::DISPID, com::Variant> properties_;
    int completions_ = 0;

    // Declared last: it stops first, while what its events use still exists.
    SimEventThread eventThread_;
};

// Registers the simulated control under the control's class id for its own
// lifetime and keeps the control it creates. Only tests install it.
class SimulatedV3Installer {
public:
    explicit SimulatedV3Installer(V3SimFaults faults = {});
    ~SimulatedV3Installer();
    std::shared_ptr<SimulatedV3Control> Control() const;

private:
    mutable std::mutex lock_;
    V3SimFaults faults_;
    std::shared_ptr<SimulatedV3Control> control_;
    std::unique_ptr<com::ClassRegistration> registration_;
};

} // namespace camsim

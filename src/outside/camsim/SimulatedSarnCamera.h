#pragma once

// A simulated fifth-, sixth- or seventh-generation camera control object, for tests
// of the camera managers: it answers the generation's dispatch interface,
// records every call, keeps the parameter texts it is given, and raises its
// events from a thread of its own, as a real camera does. It answers a
// connection (method 2) with event 1, a close (method 3) with event 2 and a
// parameter setting (methods 12 and 13) with the completion event 4; other
// events are raised by the test. Properties answer the last value put. Faults can be injected: a refused
// connection, a refused parameter, a completion that never comes, a
// disconnection in place of a completion.
//
// Given a camera model (UseModel), the parameters, commands and faults are
// the model's, the same SimCameraNode the thin control double uses: reads
// (11) and settings (12, 13) go to it, methods 4 to 9 are its commands 1
// to 6 and method 14 its command 0, and its completions and disconnection
// become events 4 and 2.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "outside/camsim/SimEventThread.h"
#include "camera/sdk/DispatchMember.h"
#include "outside/camsim/SimCameraNode.h"
#include "camera/sdk/SarnGeneration.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ConnectionPoint.h"
#include "platform/com/DispatchObject.h"

namespace camsim {

// One call as the camera received it; blob arguments are kept as their bytes
// (VT_ARRAY | VT_UI1).
struct SimCall {
    com::DISPID dispid;
    camsdk::MemberKind kind;
    std::vector<com::Variant> args;
};

struct SimFaults {
    // Method 2 fails with a dispatch exception.
    bool refuseConnect = false;
    // The result event 1 reports.
    int32_t connectResult = 0;
    // Settings of these ids complete with refusedResult.
    std::set<int16_t> refusedParams;
    int32_t refusedResult = 105;
    // Settings of these ids never complete.
    std::set<int16_t> silentParams;
    // The n-th completion (1-based) becomes a disconnection (event 2).
    int disconnectAtCompletion = 0;
    // Reads of these ids give these texts, whatever is set.
    std::map<int16_t, std::string> fixedParams;
};

// What a search (methods 73 and 100) finds on each adapter address: whole
// records of the method's size.
using SimSearchRecords = std::map<std::string, std::vector<std::vector<std::byte>>>;

// A seventh-generation camera as its search finds it.
struct SimV7Device {
    std::string ip;            // "192.168.0.10"
    std::string typeCode;      // four characters, e.g. "l1m "
    std::string name;          // its first word is the device number
    uint8_t mac[6] = {0, 0x11, 0x22, 0x33, 0x44, 0x55};
    bool connected = false;
};
// The record a search writes for the camera (222 bytes, or 288 extended).
std::vector<std::byte> V7SearchRecordOf(const SimV7Device& device, bool extended);

class SimulatedSarnCamera : public com::DispatchObject, public com::IConnectionPointContainer {
public:
    SimulatedSarnCamera(camsdk::SarnGeneration generation, bool extended, SimFaults faults,
                        std::shared_ptr<const SimSearchRecords> search);
    ~SimulatedSarnCamera() override;
    SimulatedSarnCamera(const SimulatedSarnCamera&) = delete;
    SimulatedSarnCamera& operator=(const SimulatedSarnCamera&) = delete;

    com::HRESULT Invoke(com::DISPID dispid, com::DispatchFlags flags, std::span<com::Variant> args,
                        com::Variant* result, com::ExcepInfo* excepInfo) override;
    com::ConnectionPoint* FindConnectionPoint(const com::IID& iid) override;

    // Queues an event; the camera's thread raises it.
    void Raise(com::DISPID dispid, std::vector<com::Variant> args);
    // Events 10 (live frame) and 22 (still image) with image bytes that stay
    // valid while the event is delivered.
    void RaiseLiveFrame(const std::string& status, std::vector<std::byte> image);
    void RaiseImage(std::vector<std::byte> image);
    // Returns once every event queued so far has been delivered.
    void Drain();

    std::vector<SimCall> Calls() const;
    std::vector<SimCall> CallsOf(com::DISPID dispid) const;
    void SetParamText(int16_t id, const std::string& text);
    std::string ParamText(int16_t id) const;
    // What a property get answers (the last value put, else 0).
    void SetProperty(com::DISPID dispid, const com::Variant& value);
    bool Extended() const { return extended_; }
    // Answers from the model from now on; the camera forgets it when it goes.
    void UseModel(std::shared_ptr<SimCameraNode> model);
    size_t Connections() const { return events_.ConnectionCount(); }

private:
    void Answer(const camsdk::DispatchMember& row, std::span<com::Variant> args, com::Variant& result);
    // A member the model answers; false for the others.
    bool AnswerFromModel(SimCameraNode& model, const camsdk::DispatchMember& row, std::span<com::Variant> args,
                         com::Variant& result);
    void Complete(int16_t id);

    // ---- seventh generation: registers, events 30 and 32, devices at an address ----
public:
    // Event 23, which the sink posts as event index 30 with its record.
    void RaiseAcquisitionNotice(uint32_t first, uint32_t second, uint32_t third, int32_t fourth);
    // Event 24, posted as index 32: result 0 when another program took the
    // camera (the manager then closes the node), else an error code.
    void RaiseControlTaken(int32_t result);

private:
    // Methods 74 (write: address, value) and 75 (read: address, out value)
    // go to the model's registers; a scripted throw leaves as a dispatch
    // exception.
    bool AnswerRegister(SimCameraNode& model, const camsdk::DispatchMember& row, std::span<com::Variant> args,
                        com::Variant& result);

    const camsdk::SarnGeneration generation_;
    const bool extended_;
    const SimFaults faults_;
    const std::shared_ptr<const SimSearchRecords> search_;
    com::ConnectionPoint events_;

    mutable std::mutex lock_;
    std::vector<SimCall> calls_;
    std::map<int16_t, std::string> params_;
    std::map<com::DISPID, com::Variant> properties_;
    int completions_ = 0;
    std::shared_ptr<SimCameraNode> model_;

    // Declared last: it stops first, while what its events use still exists.
    SimEventThread eventThread_;
};

// Registers the simulated camera under the generation's ProgIDs (plain and
// extended form) for its own lifetime and keeps every camera it creates, in
// creation order. Only tests install it.
class SimulatedCameraInstaller {
public:
    explicit SimulatedCameraInstaller(camsdk::SarnGeneration generation, SimFaults faults = {});
    ~SimulatedCameraInstaller();

    std::vector<std::shared_ptr<SimulatedSarnCamera>> Cameras() const;
    std::shared_ptr<SimulatedSarnCamera> Camera(size_t index) const;
    // Faults of the cameras created from now on.
    void SetFaults(const SimFaults& faults);
    // The cameras created from now on answer from these models, one each
    // in creation order, while models are left.
    void SetModels(std::vector<std::shared_ptr<SimCameraNode>> models);
    void SetSearchRecords(SimSearchRecords records);
    // A camera answering a seventh-generation search on the adapter address:
    // its device information record (method 73), or the extended record
    // (method 100) when extended is set.
    void PlaceV7Device(const std::string& adapterAddress, const SimV7Device& device, bool extended);

private:
    std::shared_ptr<com::IUnknown> Create(bool extended);

    const camsdk::SarnGeneration generation_;
    mutable std::mutex lock_;
    SimFaults faults_;
    std::shared_ptr<const SimSearchRecords> search_;
    std::deque<std::shared_ptr<SimCameraNode>> models_;
    std::vector<std::shared_ptr<SimulatedSarnCamera>> cameras_;
    std::vector<std::unique_ptr<com::ClassRegistration>> registrations_;
};

} // namespace camsim

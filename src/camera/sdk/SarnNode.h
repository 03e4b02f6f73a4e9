#pragma once

// One connected camera unit of the fifth, sixth or seventh generation. The main node
// of a camera creates the control object by ProgID, advises its event sink
// and owns the live buffers (one per unit position); the further units of the
// same camera (relayed nodes) share the main node's control, have no sink and
// are reported through the main node's sink. Nodes are created, used and
// deleted by their manager on the user-interface thread.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "camera/sdk/NodeLiveBuffers.h"
#include "camera/sdk/SarnEventInterfaces.h"
#include "camera/sdk/SarnEventTable.h"
#include "camera/sdk/SarnEvents.h"
#include "camera/sdk/SarnGeneration.h"
#include "platform/app/MessageTarget.h"
#include "platform/com/ConnectionPoint.h"

namespace camsdk {

template <class Device, class Driver, SarnGeneration G>
class SarnNode : public Device {
public:
    using DeviceType = Device;
    using DriverType = Driver;
    using Sink = SarnEvents<SarnNode>;
    using Host = SarnSinkHost<SarnNode>;
    static constexpr SarnGeneration kGeneration = G;

    SarnNode(Host& manager, const Device& device, std::shared_ptr<ui::MessageTarget> window,
             const SarnEventTable* table, bool ownsControl, bool extended)
        : Device(device), window_(std::move(window)), table_(table), ownsControl_(ownsControl)
    {
        if (ownsControl_) {
            CreateControl(extended);
            ConnectEvents(manager);
        }
    }

    ~SarnNode() override
    {
        if (ownsControl_) {
            DisconnectEvents();
            ReleaseControl();
        }
        DeleteLiveBuffers();
        control_.reset();
        sink_.reset();
    }

    SarnNode(const SarnNode&) = delete;
    SarnNode& operator=(const SarnNode&) = delete;

    // The control object of the generation; without fallback to the other
    // form. A class nobody registered leaves a driver without object, on
    // which every call does nothing.
    void CreateControl(bool extended)
    {
        control_ = std::make_shared<Driver>();
        control_->CreateDispatch(SarnControlProgId(G, extended));
    }

    void ConnectEvents(Host& manager)
    {
        if (!control_ || !control_->Dispatch())
            return;
        auto sink = std::make_shared<Sink>(*this, manager);
        uint32_t cookie = 0;
        if (com::Advise(control_->Dispatch().get(), EventsIid(), sink, &cookie) != com::S_OK)
            return;
        sink_ = std::move(sink);
        cookie_ = cookie;
    }

    void DisconnectEvents()
    {
        if (!control_ || !sink_)
            return;
        if (control_->Dispatch())
            com::Unadvise(control_->Dispatch().get(), EventsIid(), cookie_);
        sink_->Detach();
        sink_.reset();
        cookie_ = 0;
    }

    void ReleaseControl()
    {
        if (control_)
            control_->ReleaseDispatch();
        control_.reset();
    }

    // v5: 8 buffers for the BZ5 family, else 1; v6: 8 for a unit of a
    // multi-unit camera, else 1; v7: 4 for the l5 family, else 1.
    void CreateLiveBuffers()
    {
        if constexpr (G == SarnGeneration::V7) {
            live_.Create(this->IsL5Family() ? 4 : 1, this->deviceType, this->deviceNumber,
                         LiveBufferCapacity(G));
        } else if constexpr (G == SarnGeneration::V5) {
            live_.Create(this->IsBz5Family() ? 8 : 1, this->deviceType, static_cast<int16_t>(this->cid),
                         LiveBufferCapacity(G));
        } else {
            live_.Create(this->unitNumber >= 1 ? 8 : 1, this->deviceType, static_cast<int16_t>(this->cid),
                         LiveBufferCapacity(G));
        }
    }
    void DeleteLiveBuffers() { live_.Delete(); }

    bool PutLiveData(int index, const std::string& text, const uint8_t* image, int bytes)
    {
        return live_.Put(index, text, image, bytes);
    }
    CLiveData* GetLiveData(int index, int* flag) { return live_.Get(index, flag); }
    void ReleaseLiveData(int index, CLiveData* record) { live_.Release(index, record); }
    CLiveData* GetCurrentLiveData(int index, int* flag) { return live_.GetCurrent(index, flag); }
    bool GetRepeatFlag() const { return live_.GetRepeatFlag(); }
    void SetRepeatFlag(bool repeat) { live_.SetRepeatFlag(repeat); }
    NodeLiveBuffers& LiveBuffers() { return live_; }

    Sink* EventSink() const { return sink_.get(); }
    Driver* Control() const { return control_.get(); }
    // Whether the control holds an object (its component is installed).
    bool HasObject() const { return control_ && control_->Dispatch(); }
    const std::shared_ptr<Driver>& SharedControl() const { return control_; }
    // A relayed node uses its main node's control.
    void ShareControl(const std::shared_ptr<Driver>& control) { control_ = control; }
    const std::shared_ptr<ui::MessageTarget>& Window() const { return window_; }
    const SarnEventTable* Table() const { return table_; }
    bool OwnsControl() const { return ownsControl_; }

    // The v6 connection-sequence state, or the v7 reconnection state.
    int32_t State() const { return state_.load(); }
    void SetState(int32_t state) { state_ = state; }
    // The v6 mode-2 sequence's countdown (a main node's).
    int32_t SequenceCountdown() const { return countdown_.load(); }
    void SetSequenceCountdown(int32_t value) { countdown_ = value; }

    static const com::IID& EventsIid()
    {
        if constexpr (G == SarnGeneration::V7)
            return kSarnV7EventsIid;
        else if constexpr (G == SarnGeneration::V6)
            return kSarnV6EventsIid;
        else
            return kSarnV5EventsIid;
    }

private:
    std::shared_ptr<Sink> sink_;
    std::shared_ptr<Driver> control_;
    uint32_t cookie_ = 0;
    std::shared_ptr<ui::MessageTarget> window_;
    const SarnEventTable* table_;
    bool ownsControl_;
    std::atomic<int32_t> state_{0};
    std::atomic<int32_t> countdown_{0};
    NodeLiveBuffers live_;
};

} // namespace camsdk

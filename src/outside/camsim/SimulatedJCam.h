#pragma once

// A simulated X9 camera interface object ("jcam_ctrl2.JCamif"), for tests:
// it answers the object's dispatch interface, keeps its parameter texts,
// records every call and raises its events from a thread of its own, as a
// real camera does. A connection (method 1) is answered with Connected, a
// disconnection (2) with Disconnected; the commands (3 to 7) complete with
// CommandEnd (1502, 0), the live switches (11 and 12) with CommandEnd (5002
// or 5003, 0), a text (8) with (5004, 0) and a parameter setting (10) with
// (id, 0). A live switch on is followed by the configured number of
// LiveRedraw events whose record carries the play position (parameter
// 3001) as its frame number.
//
// Faults: a refused command or parameter completes with refusedResult; a
// silent one never completes.
//
// Saving: the text method (8) names the file to save the save range
// (parameter 3047, fields 1 and 2) into. The camera writes it as our
// recorded-data container, one frame a step, through a staged file that
// takes the name only when complete: SaveStarted (total bytes), one Saving
// (the step's bytes) a frame, then SaveEnd. A stop (method 7) during a save
// ends it without a file, as do a disconnection (Disconnected, no SaveEnd)
// and a full disk (DrpError 3/28, then SaveEnd) at the frame the faults
// name. With the save held, the steps after the first wait for
// ContinueSave.

#include "outside/camsim/SimEventThread.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ConnectionPoint.h"
#include "platform/com/DispatchObject.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace camsim {

struct JCamSimFaults {
    // Method dispids (3 to 12) and parameter ids.
    std::set<com::DISPID> refusedMethods;
    std::set<com::DISPID> silentMethods;
    std::set<int16_t> refusedParams;
    std::set<int16_t> silentParams;
    int32_t refusedResult = 1;
    // Saves: the frames written before the camera drops its connection or
    // finds the disk full; -1 never.
    int disconnectAfterSavedFrames = -1;
    int diskFullAfterSavedFrames = -1;
};

class SimulatedJCam : public com::DispatchObject, public com::IConnectionPointContainer {
public:
    static constexpr int16_t kPlayPositionParam = 3001;

    explicit SimulatedJCam(JCamSimFaults faults = {});
    ~SimulatedJCam() override;
    SimulatedJCam(const SimulatedJCam&) = delete;
    SimulatedJCam& operator=(const SimulatedJCam&) = delete;

    com::ConnectionPoint* FindConnectionPoint(const com::IID& iid) override;

    void SetFaults(const JCamSimFaults& faults);
    void SetParam(int16_t id, const std::string& text);
    std::string Param(int16_t id) const;
    // LiveRedraw events after each live switch on (1 by default).
    void SetLiveFramesPerStart(int count);
    // A live record of the given size, its pixels a ramp, the frame number
    // in place.
    static std::vector<uint8_t> MakeLiveRecord(uint16_t width, uint16_t height, int16_t frame);

    // Queues an event; the camera's thread raises it.
    void Raise(com::DISPID dispid, std::vector<com::Variant> args);
    // Returns once every event queued so far has been delivered.
    void Drain();

    // ---- saving ----
    // The pixels of a saved frame (colour, blue-green-red).
    void SetSaveFrameSize(uint16_t width, uint16_t height);
    // While held, a save makes one step, then one more per ContinueSave step.
    void HoldSave(bool hold);
    void ContinueSave(int steps = 1);
    bool IsSaving() const;

    // The method dispids called, in order.
    std::vector<com::DISPID> MethodIds() const;
    bool IsConnected() const;

private:
    void Method(com::DISPID dispid);
    void Complete(int32_t code, bool refused, bool silent);
    void RaiseLiveFrames();
    // Saves: the start on the camera's thread, one frame a step.
    struct SaveJob;
    void StartSave(const std::string& path);
    void SaveStep();
    void EndSave(bool complete);

    com::ConnectionPoint events_;
    mutable std::mutex lock_;
    JCamSimFaults faults_;
    std::vector<com::DISPID> methods_;
    std::map<int16_t, std::string> params_;
    std::string textA_;
    std::string textB_;
    bool connected_ = false;
    int liveFrames_ = 1;
    uint16_t saveWidth_ = 8;
    uint16_t saveHeight_ = 4;
    bool saveHeld_ = false;
    // Touched on the camera's thread only, but for the stop flag.
    std::unique_ptr<SaveJob> save_;
    bool saveStopRequested_ = false;

    // Declared last: it stops first, while what its events use still exists.
    SimEventThread eventThread_;
};

// Registers the simulated camera under the object's ProgID for its own
// lifetime and keeps every camera it creates (one per connected node).
class SimulatedJCamInstaller {
public:
    explicit SimulatedJCamInstaller(JCamSimFaults faults = {});
    ~SimulatedJCamInstaller();
    std::vector<std::shared_ptr<SimulatedJCam>> Cameras() const;

private:
    mutable std::mutex lock_;
    JCamSimFaults faults_;
    std::vector<std::shared_ptr<SimulatedJCam>> cameras_;
    std::unique_ptr<com::ClassRegistration> registration_;
};

} // namespace camsim

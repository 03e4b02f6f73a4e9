#pragma once

// The thin double of the fifth-generation camera control: the real
// CStoreCamCtl (completion slots, typed reads and writes, command runners)
// over a manager that talks to simulated camera nodes instead of the SDK's
// dispatch objects. The nodes' completions come from their own threads,
// as the SDK's events do, and are posted: they reach the control only when
// its own thread delivers them (DeliverPosted, which the wait's pump
// calls), as the bar's window hands a camera's messages to the control in
// the program. The same SimCameraNode models serve the dispatch-level
// simulation.

#include "camera/sdk/CStoreCamCtl.h"
#include "outside/camsim/SimCameraNode.h"

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace camsim {

class SimStoreCamCtl : public camsdk::CStoreCamCtl {
public:
    SimStoreCamCtl(std::vector<std::shared_ptr<SimCameraNode>> nodes,
                   camsdk::WaitContext context = camsdk::DefaultWaitContext());
    ~SimStoreCamCtl() override;

    int MapNodes(int16_t node, camsdk::NodeMap& map) override;
    // A wait that ran out is kept, not shown.
    bool ReportWaitMessage(int16_t node, std::string& text) override;
    int32_t CountConnectedDevices() override;
    int32_t CountDevices() override;
    int32_t CountDistinctDevices() override;

    const std::vector<std::string>& WaitReports() const { return waitReports_; }

    // Hands the completions posted so far to the control; call it on the
    // control's thread. The number delivered.
    size_t DeliverPosted();

    // ---- the SDK control's version text and live-data buffer ----
    // What the control answers for its version (empty until set).
    void SetSdkVersionText(const std::string& text);
    // The newest live frame of every node: its status text and packed
    // bitmap; a record handed out stays reserved until it is released.
    void SetLiveFrame(const std::string& text, std::vector<uint8_t> image);
    // The nodes have no live-data buffer: the control says so and has no
    // frame.
    void SetLiveBufferMissing(bool missing) { liveBufferMissing_ = missing; }
    camsdk::CLiveData* GetLiveData(int16_t node, int32_t* available) override;
    void ReleaseLiveData(int16_t node, camsdk::CLiveData* record) override;
    // Records handed out and not released yet, and releases so far.
    int LiveRecordsHeld() const { return liveHeld_; }
    int LiveReleases() const { return liveReleases_; }

private:
    struct Posted {
        int16_t node;
        int32_t code;
        int32_t result;
    };
    std::vector<std::shared_ptr<SimCameraNode>> nodes_;
    std::vector<std::string> waitReports_;
    std::mutex postedLock_;
    std::deque<Posted> posted_;
    std::optional<camsdk::CLiveData> liveFrame_;
    std::vector<uint8_t> liveImage_;
    bool liveBufferMissing_ = false;
    int liveHeld_ = 0;
    int liveReleases_ = 0;
};

} // namespace camsim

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
#include "camera/sdk/NodeLiveBuffers.h"
#include "outside/camsim/SimCameraNode.h"

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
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

    // ---- live images ----
    // The camera's thread puts each live image into the node's live buffer
    // and posts a notice; DeliverPosted tells the notice, in order with the
    // completions, on the control's thread: a live image waiting in the
    // buffer, or a full-resolution frame ready to read (fullRes).
    using ImageNotice = std::function<void(int16_t node, bool fullRes)>;
    void SetImageNotice(ImageNotice notice) { imageNotice_ = std::move(notice); }
    camsdk::CLiveData* GetLiveData(int16_t node, int32_t* out) override;
    void ReleaseLiveData(int16_t node, camsdk::CLiveData* record) override;
    // Bytes of one live buffer slot.
    int LiveImageCapacity() const;

    // ---- the SDK control's version text, scripted live frames ----
    // What the control answers for its version (empty until set).
    void SetSdkVersionText(const std::string& text);
    // A live frame in every node's live buffer, as the camera's thread
    // would put it: its status text and packed bitmap.
    void SetLiveFrame(const std::string& text, const std::vector<uint8_t>& image);
    // The nodes have no live-data buffer: the control says so and has no
    // frame.
    void SetLiveBufferMissing(bool missing) { liveBufferMissing_ = missing; }
    // Records handed out and not released yet, and releases so far.
    int LiveRecordsHeld() const { return liveHeld_; }
    int LiveReleases() const { return liveReleases_; }

    // ---- live repeat requests ----
    // The request sets the node's live-buffer repeat flag, as the SDK
    // manager does; whether it is set.
    void RequestLiveRepeat(int16_t node) override;
    bool LiveRepeatRequested(int16_t node) const;

    // ---- camera registers (methods 74 and 75) ----
    // The node's register write and read, with the control's codes: 3 for a
    // node it does not have, 31 for an access that threw; otherwise the
    // camera's answer.
    int32_t CallMethod74(int16_t node, int32_t address, int32_t value) override;
    int32_t CallMethod75(int16_t node, int32_t address, uint32_t* out) override;

    // ---- the live images of a multi-head camera's heads ----
    // One head's live image as the node hands it over with the others: its
    // packed bitmap (none: the head has no image now) and its labels.
    struct HeadLiveImage {
        std::string model;
        int16_t head = 0;
        int16_t segment = 0;
        std::string name;
        std::string key1;
        std::string key2;
        std::vector<uint8_t> dib;
    };
    // The node's head images until they are set again.
    void SetHeadLiveImages(int16_t node, std::vector<HeadLiveImage> images);
    // Every head's record (null for a head without an image) and the
    // handing back; records taken and not handed back yet.
    void GetAllLiveData(int16_t node, std::vector<camsdk::CLiveData*>& records) override;
    int32_t ReleaseAllLiveData(int16_t node, std::vector<camsdk::CLiveData*>& records) override;
    int HeadImagesHeld() const { return headImagesHeld_; }

private:
    struct HeadRecord {
        camsdk::CLiveData record;
        std::vector<uint8_t> dib;
    };
    std::map<int16_t, std::vector<std::unique_ptr<HeadRecord>>> headImages_;
    int headImagesHeld_ = 0;

    enum class PostedKind { Completion, LiveImage, FullResFrame };
    struct Posted {
        int16_t node;
        int32_t code;
        int32_t result;
        PostedKind kind = PostedKind::Completion;
    };
    camsdk::NodeLiveBuffers* LiveBuffers(int16_t node) const;
    std::map<int16_t, std::unique_ptr<camsdk::NodeLiveBuffers>> live_;
    ImageNotice imageNotice_;
    std::vector<std::shared_ptr<SimCameraNode>> nodes_;
    std::vector<std::string> waitReports_;
    std::mutex postedLock_;
    std::deque<Posted> posted_;
    std::atomic<bool> liveBufferMissing_ = false;
    std::atomic<int> liveHeld_ = 0;
    std::atomic<int> liveReleases_ = 0;
};

} // namespace camsim

#pragma once

// The steps of a multi-camera save: the records the cameras' frames post to
// the bar (start the next scene, progress, save end, error, cancel), queued
// in arrival order and carried out one at a time; the start of the waiting
// camera groups within the download limits; and whether a camera's group or
// the whole save has anything left to start. User-interface thread.

#include "camera/bar/CMultiDloadMsg.h"

#include <cstdint>
#include <memory>
#include <vector>

class CDevCtlDoc;
class ContDownloadParam;
class SceneCamera;
class SceneParam;
namespace ui {
class MessageTarget;
}

// What the queue needs of the bar: the running save's list, which document
// and frame stand for a scene's camera, the post to the bar's window and
// the start of one scene's save.
class MultiSaveQueuePort {
public:
    virtual ~MultiSaveQueuePort() = default;
    virtual ContDownloadParam& SaveList() = 0;
    // The list's camera of doc (same family and node); null when none.
    virtual SceneCamera* SceneCameraOf(const CDevCtlDoc* doc) const = 0;
    // The registered document of a scene's camera; null when none is.
    virtual CDevCtlDoc* DocOfSceneCamera(SceneCamera* camera) const = 0;
    // doc's node and frame where it is registered; -1 and null otherwise.
    virtual int32_t NodeOf(const CDevCtlDoc* doc) const = 0;
    virtual ui::MessageTarget* FrameOf(const CDevCtlDoc* doc) const = 0;
    // Posts the record to the bar's window as 0x8013; false when it could
    // not be delivered (the record is gone either way).
    virtual bool PostStep(std::unique_ptr<CMultiDloadMsg> record) = 0;
    virtual bool IsSaveCancelled() const = 0;
    // Starts the save of a scene; 0 when none started.
    virtual int32_t StartSceneSave(SceneParam& scene) = 0;
    // The download limits: all cameras, the L series on 1 Gbit and on
    // 100 Mbit links.
    struct Limits {
        int32_t all = 0;
        int32_t l1g = 0;
        int32_t l100m = 0;
    };
    virtual Limits DownloadLimits() const = 0;
};

class MultiSaveQueue {
public:
    explicit MultiSaveQueue(std::unique_ptr<MultiSaveQueuePort> port);

    // Posts a step for doc and marks doc's group as handed over; when the
    // post fails the record is freed, the marks it set are taken back and 0
    // is returned.
    int32_t PostMultiDloadMsg(CDevCtlDoc* doc, int32_t msgId, uint64_t wp, uint64_t lp);
    // The steps waiting to be carried out, in arrival order. put refuses a
    // record without a document (0, the caller keeps it); get takes the
    // first (0 when none waits); remove frees every record of doc and id.
    int32_t MdlQ_put(std::unique_ptr<CMultiDloadMsg>& record);
    int32_t MdlQ_get(std::unique_ptr<CMultiDloadMsg>& out);
    int32_t MdlQ_find(CDevCtlDoc* doc, int32_t msgId) const;
    int32_t MdlQ_remove(CDevCtlDoc* doc, int32_t msgId);
    // Hands every waiting record to destination (replacing its content); 0
    // and destination untouched when none waits.
    int32_t MdlQ_move(std::vector<std::unique_ptr<CMultiDloadMsg>>& destination);
    int32_t GetMdlQueueSize() const { return static_cast<int32_t>(MdlQ.size()); }
    // Posts start steps for waiting scenes of one download class while the
    // running downloads stay below the class's limit; 1 when one was posted.
    int32_t UnDloadGroupStart();
    // 1 when doc's group has no scene left to start / the save none at all.
    int32_t IsGroupDloadEnd(CDevCtlDoc* doc);
    int32_t IsAllDloadEnd(CDevCtlDoc* doc);
    // The handler of 0x8013: queues the step (a progress step only when none
    // of its document waits) and, unless a drain already runs further up the
    // stack, carries out the queue in order.
    void OnMultiSaveStateMonitor(std::unique_ptr<CMultiDloadMsg> record);
    bool IsMdlQDraining() const { return draining_; }

private:
    void CarryOutStep(CMultiDloadMsg& record);
    // A step line of the handler for the record (null: none) to the
    // disabled trace; value is the step's own number (queue length, scene).
    void TraceMonitor(const CMultiDloadMsg* record, const char* step, unsigned long long value, int line) const;
    void TraceMonitor(const void* record, CDevCtlDoc* doc, int32_t id, const char* step, unsigned long long value,
                      int line) const;

    std::unique_ptr<MultiSaveQueuePort> port_;
    std::vector<std::unique_ptr<CMultiDloadMsg>> MdlQ;
    // Queue operations begun (find excepted) and handler calls; the traces
    // show them, so an operation nested in another is seen there.
    uint32_t MdlQOpCount = 0;
    uint32_t m_nMonitorCount = 0;
    bool draining_ = false;
};

#include "outside/camsim/SimStoreCamCtl.h"

#include "camera/sdk/CSarnManageBase.h"

#include <mutex>

namespace camsim {

namespace {

// The SDK manager's part, answered by the nodes.
class SimStoreManage : public camsdk::CSarnManageBase {
public:
    explicit SimStoreManage(std::vector<std::shared_ptr<SimCameraNode>> nodes) : nodes_(std::move(nodes)) {}

    bool SendText(int16_t node, const std::string& text) override
    {
        SimCameraNode* n = Find(node);
        return n && n->Write(5004, text);
    }
    bool SendCommand(int16_t node, int32_t code, const std::string&) override
    {
        SimCameraNode* n = Find(node);
        return n && n->Command(code);
    }
    bool SetParam2(int16_t node, int16_t id, const std::string& value) override { return SetParam(node, id, value); }
    bool IsConnected(int16_t node) override
    {
        SimCameraNode* n = Find(node);
        return n && n->Connected();
    }
    int32_t GetNextNodeNumber() override { return static_cast<int32_t>(nodes_.size()) + 1; }
    bool SetHeadParam(int16_t node, int32_t head, int16_t id, const std::string& value) override
    {
        SimCameraNode* n = Find(node);
        return n && n->WriteAt(head, id, value);
    }
    bool SetParam(int16_t node, int16_t id, const std::string& value) override
    {
        SimCameraNode* n = Find(node);
        return n && n->Write(id, value);
    }
    bool GetHeadParam(int16_t node, int32_t head, int16_t id, std::string& out) override
    {
        SimCameraNode* n = Find(node);
        return n && n->ReadAt(head, id, out);
    }
    bool GetParam(int16_t node, int16_t id, std::string& out) override
    {
        SimCameraNode* n = Find(node);
        return n && n->Read(id, out);
    }
    int32_t GetNodeStatus(int16_t node) override
    {
        SimCameraNode* n = Find(node);
        return n && n->LiveOn() ? 1 : 0;
    }
    bool SendTextPair(int16_t node, const std::string& first, const std::string& second) override
    {
        SimCameraNode* n = Find(node);
        return n && n->StartSave(first, second);
    }
    bool MFcSave(int16_t, const std::vector<camsdk::FcSaveJob>&) override { return false; }
    bool SetRecordParams(int16_t node, const camsdk::SarnRecordSettings& settings) override
    {
        SimCameraNode* n = Find(node);
        return n && n->TakeDisplayRecord(settings.p26, settings.p27);
    }
    bool SetProperty26(int16_t node, int16_t value) override
    {
        SimCameraNode* n = Find(node);
        return n && n->SetConvertType(value);
    }
    std::string& GetControlInfoText(std::string& out, bool) override
    {
        std::lock_guard hold(versionLock_);
        out = version_;
        return out;
    }
    void SetVersion(const std::string& text)
    {
        std::lock_guard hold(versionLock_);
        version_ = text;
    }
    void SetNotifyWindow(std::shared_ptr<ui::MessageTarget>) override {}
    bool SetEventMessage(int32_t, uint32_t) override { return true; }
    bool DeleteAllNodes() override { return true; }
    // The fifth generation's full-resolution methods behind the control's
    // names: 87 start, 88 stop, 83 the frame size, 86 the source, and the
    // frame read.
    int32_t CallMethod88(int32_t node) override
    {
        SimCameraNode* n = Find(static_cast<int16_t>(node));
        return n ? n->StartFullRes() : 0;
    }
    int32_t CallMethod89(int32_t node) override
    {
        SimCameraNode* n = Find(static_cast<int16_t>(node));
        return n ? n->StopFullRes() : 0;
    }
    int32_t CallMethod84(int32_t, int32_t, int64_t, int32_t*, int32_t*) override { return 0; }
    int32_t CallMethod83(int32_t node, int32_t block, int64_t frame, int32_t count, uint8_t* buffer, int32_t size,
                         int32_t* written) override
    {
        SimCameraNode* n = Find(static_cast<int16_t>(node));
        return n ? n->ReadFullResFrames(block, frame, count, buffer, size, written) : 0;
    }
    int32_t CallMethod85(int32_t node, int32_t* width, int32_t* height) override
    {
        SimCameraNode* n = Find(static_cast<int16_t>(node));
        if (n == nullptr || width == nullptr || height == nullptr)
            return 0;
        return n->GetFullResSize(*width, *height);
    }
    int32_t CallMethod87(int32_t node, int32_t source) override
    {
        SimCameraNode* n = Find(static_cast<int16_t>(node));
        return n ? n->SelectFullResSource(source) : 0;
    }
    int32_t CallMethod86(int32_t, int32_t, int64_t, int32_t*) override { return 0; }

private:
    SimCameraNode* Find(int16_t node) const
    {
        for (const auto& n : nodes_) {
            if (n->Node() == node)
                return n.get();
        }
        return nullptr;
    }

    std::vector<std::shared_ptr<SimCameraNode>> nodes_;
    std::mutex versionLock_;
    std::string version_;
};

} // namespace

SimStoreCamCtl::SimStoreCamCtl(std::vector<std::shared_ptr<SimCameraNode>> nodes, camsdk::WaitContext context)
    : CStoreCamCtl(std::make_unique<SimStoreManage>(nodes), std::move(context)), nodes_(std::move(nodes))
{
    // The simulated cameras run no attention inquiries after a setting.
    SetAttentionWaitEnabled(false);
    for (const auto& node : nodes_) {
        node->SetSink([this](int16_t n, int32_t code, int32_t result) {
            std::lock_guard hold(postedLock_);
            posted_.push_back({n, code, result});
        });
        auto& buffers = live_[node->Node()];
        buffers = std::make_unique<camsdk::NodeLiveBuffers>();
        buffers->Create(1, "bz5", node->Node(), LiveImageCapacity());
        node->SetImageSink([this, n = node->Node(), live = buffers.get()](const std::string& status,
                                                                          const uint8_t* image, int length) {
            // On the camera's thread: the image goes into the buffer first.
            if (image != nullptr && !live->Put(1, status, image, length))
                return;
            std::lock_guard hold(postedLock_);
            posted_.push_back({n, 0, 0, image != nullptr ? PostedKind::LiveImage : PostedKind::FullResFrame});
        });
    }
}

SimStoreCamCtl::~SimStoreCamCtl()
{
    // No completion may reach the control once it goes.
    for (const auto& node : nodes_) {
        node->SetSink(nullptr);
        node->SetImageSink(nullptr);
        node->Drain();
    }
}

void SimStoreCamCtl::SetSdkVersionText(const std::string& text)
{
    static_cast<SimStoreManage&>(Manager()).SetVersion(text);
}

void SimStoreCamCtl::SetLiveFrame(const std::string& text, const std::vector<uint8_t>& image)
{
    for (const auto& [node, live] : live_)
        live->Put(1, text, image.data(), static_cast<int>(image.size()));
}

size_t SimStoreCamCtl::DeliverPosted()
{
    std::deque<Posted> ready;
    {
        std::lock_guard hold(postedLock_);
        ready.swap(posted_);
    }
    for (const Posted& p : ready) {
        if (p.kind == PostedKind::Completion)
            OnCommandEnd(p.node, p.code, p.result);
        else if (imageNotice_)
            imageNotice_(p.node, p.kind == PostedKind::FullResFrame);
    }
    return ready.size();
}

int SimStoreCamCtl::LiveImageCapacity() const
{
    return camsdk::LiveBufferCapacity(camsdk::SarnGeneration::V5);
}

camsdk::NodeLiveBuffers* SimStoreCamCtl::LiveBuffers(int16_t node) const
{
    const auto it = live_.find(node);
    return it == live_.end() ? nullptr : it->second.get();
}

void SimStoreCamCtl::RequestLiveRepeat(int16_t node)
{
    if (camsdk::NodeLiveBuffers* live = LiveBuffers(node))
        live->SetRepeatFlag(true);
}

bool SimStoreCamCtl::LiveRepeatRequested(int16_t node) const
{
    const camsdk::NodeLiveBuffers* live = LiveBuffers(node);
    return live != nullptr && live->GetRepeatFlag();
}

camsdk::CLiveData* SimStoreCamCtl::GetLiveData(int16_t node, int32_t* out)
{
    camsdk::NodeLiveBuffers* live = LiveBuffers(node);
    if (live == nullptr || liveBufferMissing_) {
        if (out != nullptr)
            *out = 0;
        return nullptr;
    }
    int flag = 0;
    camsdk::CLiveData* record = live->Get(1, &flag);
    if (out != nullptr)
        *out = flag;
    if (record != nullptr)
        ++liveHeld_;
    return record;
}

void SimStoreCamCtl::ReleaseLiveData(int16_t node, camsdk::CLiveData* record)
{
    if (record == nullptr)
        return;
    --liveHeld_;
    ++liveReleases_;
    if (camsdk::NodeLiveBuffers* live = LiveBuffers(node))
        live->Release(1, record);
}

int SimStoreCamCtl::MapNodes(int16_t node, camsdk::NodeMap& map)
{
    int slot = 1;
    for (const auto& n : nodes_) {
        if (node == 0 || n->Node() == node)
            map[n->Node()] = slot++;
    }
    return slot;
}

bool SimStoreCamCtl::ReportWaitMessage(int16_t, std::string& text)
{
    waitReports_.push_back(text);
    return true;
}

int32_t SimStoreCamCtl::CountConnectedDevices()
{
    int32_t count = 0;
    for (const auto& n : nodes_)
        count += n->Connected() ? 1 : 0;
    return count;
}

int32_t SimStoreCamCtl::CountDevices()
{
    return static_cast<int32_t>(nodes_.size());
}

int32_t SimStoreCamCtl::CountDistinctDevices()
{
    return CountDevices();
}

} // namespace camsim

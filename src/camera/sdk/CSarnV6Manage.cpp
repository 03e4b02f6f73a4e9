#include "camera/sdk/CSarnV6Manage.h"

#include <algorithm>

namespace camsdk {

namespace {

constexpr int32_t kFinished = 7;

} // namespace

CSarnV6Manage::~CSarnV6Manage()
{
    CSarnV6Manage::DeleteAllNodes();
}

bool CSarnV6Manage::DeleteAllNodes()
{
    {
        std::lock_guard lock(sequenceLock_);
        sequenceIds_.clear();
        sequenceTexts_.clear();
    }
    return SarnManager::DeleteAllNodes();
}

void CSarnV6Manage::WaitInfoLock()
{
    std::lock_guard lock(InformationLock());
}

bool CSarnV6Manage::SetSequenceParams(std::vector<int32_t> ids, std::vector<std::string> texts)
{
    if (ids.size() != texts.size())
        return false;
    // A completion continues after the first place of its id: a repeated id
    // would never let the sequence end.
    std::vector<int32_t> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return false;
    std::lock_guard lock(sequenceLock_);
    sequenceIds_ = std::move(ids);
    sequenceTexts_ = std::move(texts);
    return true;
}

void CSarnV6Manage::AddDeviceParam(int32_t node, int32_t id, const std::string& text)
{
    std::lock_guard lock(InformationLock());
    for (CSarnV6Device& device : devices_) {
        if (device.nodeNumber == node) {
            device.parameterValues.emplace_back(id, text);
            return;
        }
    }
}

void CSarnV6Manage::ModeOneInformation(CSarnV6Node& node)
{
    (void)node;
    WaitInfoLock();
}

void CSarnV6Manage::OtherModeStep(CSarnV6Node& node, SequenceEvent kind, int16_t id)
{
    if (SequenceMode() == 3)
        ModeThreeStep(node, kind, id);
}

void CSarnV6Manage::ModeThreeStep(CSarnV6Node& node, SequenceEvent kind, int16_t id)
{
    // The lists are read once; no lock is held while the camera is called.
    std::vector<int32_t> ids;
    std::vector<std::string> texts;
    {
        std::lock_guard lock(sequenceLock_);
        ids = sequenceIds_;
        texts = sequenceTexts_;
    }
    if (kind == SequenceEvent::Connected) {
        if (!Connected(node) || node.lastConnectionResult != 0)
            node.SetState(kFinished);
        else if (ids.empty())
            Close(node);
        else
            Set(node, static_cast<int16_t>(ids.front()), texts.front());
    } else if (kind == SequenceEvent::Completion) {
        AddDeviceParam(node.nodeNumber, id, Read(node, id));
        const auto found = std::find(ids.begin(), ids.end(), static_cast<int32_t>(id));
        if (ids.size() > 1 && found != ids.end() && found + 1 != ids.end()) {
            const size_t next = static_cast<size_t>(found - ids.begin()) + 1;
            Set(node, static_cast<int16_t>(ids[next]), texts[next]);
        } else {
            Close(node);
        }
    } else {
        node.SetState(kFinished);
    }
    CheckSequenceEnd(kFinished);
}

void CSarnV6Manage::CloseAllNodes()
{
    CloseNodes();
}

} // namespace camsdk

#include "camera/sdk/CSarnV7Ctl.h"

#include "camera/sdk/DeviceCounts.h"

namespace camsdk {

namespace {

constexpr int32_t kBusyAnswer = 105;
constexpr int32_t kNotOffered = -2;

DeviceCounts CountsOf(const CSarnV7Manage& manager)
{
    return CountDeviceRecords<CSarnV7Device>(
        [&](int32_t index, CSarnV7Device& record) { return manager.GetDevice(index, record); },
        [](const CSarnV7Device& record) { return std::make_pair(record.deviceType, int32_t{record.deviceNumber}); });
}

} // namespace

CSarnV7Ctl::CSarnV7Ctl(WaitContext context)
    : CStoreCamCtl(std::make_unique<CSarnV7Manage>(), std::move(context)),
      v7_(static_cast<CSarnV7Manage*>(&Manager()))
{
}

CSarnV7Ctl::~CSarnV7Ctl()
{
    ClearNodeEvents(true);
    connectMap_.clear();
}

int CSarnV7Ctl::MapNodes(int16_t node, NodeMap& map)
{
    return MapListNodes(node, map, v7_->NodeCount());
}

bool CSarnV7Ctl::ReportWaitMessage(int16_t node, std::string& text)
{
    return SendWaitMessage(WM_SARN_V7_WAIT_MESSAGE, node, text);
}

void CSarnV7Ctl::OnCommandEnd(int16_t node, int32_t code, int32_t value)
{
    lastValue_ = value;
    CStoreCamCtl::OnCommandEnd(node, code, value);
}

void CSarnV7Ctl::SetRetry(int32_t count, uint32_t waitMs)
{
    retryCount_ = count;
    retryWaitMs_ = waitMs;
}

template <class Attempt>
win::BOOL CSarnV7Ctl::Retried(Attempt&& attempt)
{
    win::BOOL result = win::FALSE;
    for (int32_t i = 0; i < retryCount_; ++i) {
        if (i > 0 && retryWaitMs_ > 0) {
            // The pause keeps the window's messages flowing.
            context_.wait([] { return false; }, retryWaitMs_);
        }
        lastValue_ = 0;
        result = attempt();
        if (result || lastValue_ != kBusyAnswer)
            break;
    }
    return result;
}

win::BOOL CSarnV7Ctl::SetParamAndWait(int16_t node, int16_t id, const char* text)
{
    return Retried([&] { return CStoreCamCtl::SetParamAndWait(node, id, text); });
}

win::BOOL CSarnV7Ctl::SetShort(int16_t node, int32_t id, int16_t value)
{
    return Retried([&] { return CStoreCamCtl::SetShort(node, id, value); });
}

win::BOOL CSarnV7Ctl::SetBoolean(int16_t node, int32_t id, win::BOOL value)
{
    return Retried([&] { return CStoreCamCtl::SetBoolean(node, id, value); });
}

win::BOOL CSarnV7Ctl::SetParam2AndWait(int16_t node, int32_t id, const std::string& value)
{
    return v7_->SetParam2(node, static_cast<int16_t>(id), value);
}

win::BOOL CSarnV7Ctl::PrepareAttentionForParams(int16_t, const std::vector<int32_t>&, const std::string&)
{
    return win::FALSE;
}

int32_t CSarnV7Ctl::AttentionKindOf(int16_t, int32_t, const std::string&)
{
    return 0;
}

int32_t CSarnV7Ctl::CountConnectedDevices() { return CountsOf(*v7_).connected; }
int32_t CSarnV7Ctl::CountDevices() { return CountsOf(*v7_).records; }
int32_t CSarnV7Ctl::CountDistinctDevices() { return CountsOf(*v7_).distinct; }

void CSarnV7Ctl::RequestLiveRepeat(int16_t node) { v7_->RequestLiveRepeat(node); }
CLiveData* CSarnV7Ctl::GetLiveData(int16_t node, int32_t* out) { return v7_->GetLiveData(node, out); }
void CSarnV7Ctl::ReleaseLiveData(int16_t node, CLiveData* record) { v7_->ReleaseLiveData(node, record); }

int32_t CSarnV7Ctl::CallMethod88(int16_t) { return kNotOffered; }
int32_t CSarnV7Ctl::CallMethod89(int16_t) { return kNotOffered; }
int32_t CSarnV7Ctl::CallMethod84(int16_t, int32_t, int64_t, int32_t*, int32_t*) { return kNotOffered; }
int32_t CSarnV7Ctl::CallMethod83(int16_t, int32_t, int64_t, int32_t, uint8_t*, int32_t, int32_t*) { return kNotOffered; }
int32_t CSarnV7Ctl::CallMethod85(int16_t, int32_t*, int32_t*) { return kNotOffered; }
int32_t CSarnV7Ctl::CallMethod87(int16_t, int32_t) { return kNotOffered; }
int32_t CSarnV7Ctl::CallMethod86(int16_t, int32_t, int64_t, int32_t*) { return kNotOffered; }

int32_t CSarnV7Ctl::CallMethod74(int16_t node, int32_t a, int32_t b)
{
    return static_cast<int32_t>(v7_->CallMethod74(node, static_cast<uint32_t>(a), static_cast<uint32_t>(b)));
}

int32_t CSarnV7Ctl::CallMethod75(int16_t node, int32_t a, uint32_t* out)
{
    return static_cast<int32_t>(v7_->CallMethod75(node, static_cast<uint32_t>(a), out));
}

win::BOOL CSarnV7Ctl::GetDevice(int32_t index, CSarnV7Device& out) const
{
    return v7_->GetDevice(index, out);
}

int32_t CSarnV7Ctl::ConnectDevices(std::vector<CSarnV7Device>& devices)
{
    return v7_->Connect(devices, connectMap_, false);
}

bool CSarnV7Ctl::PrepareConnect(std::vector<CSarnV7Device>& devices, uint16_t limit)
{
    connectMap_.clear();
    devices.clear();
    return v7_->FindDevicesEx(devices, connectMap_, limit, 0, false);
}

win::BOOL CSarnV7Ctl::Disconnect(int16_t node)
{
    return v7_->Disconnect(node);
}

} // namespace camsdk

// The bar's side of the cameras' events (SdkCameraEvents, V3CameraEvents)
// and the bar's own message helpers the event handlers of every family
// share.

#include "camera/bar/CSarnBar.h"

#include "camera/bar/SarnBarTables.h"
#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CameraFrameEvents.h"

using namespace camerabar;

// Both event ports share the targets: one override serves the two.
class CSarnBar::EventsLink final : public SdkCameraEventsPort, public V3CameraEventsPort {
public:
    explicit EventsLink(CSarnBar& bar) : bar_(bar) {}
    SarnBarHost& Host() override { return *bar_.host_; }
    CDevCtlDoc* Doc(CameraFamily family, int32_t node) const override { return bar_.FindDocByFamily(family, node); }
    ui::MessageTarget* Frame(CameraFamily family, int32_t node) const override
    {
        return bar_.FindFrameByFamily(family, node);
    }
    CameraFrameEvents* FrameCalls(CameraFamily family, int32_t node) const override
    {
        return bar_.FrameCallsOf(family, node);
    }
    camsdk::CStoreCamCtl* Control(CameraFamily family) const override { return bar_.SdkControl(family); }
    void PostToBar(uint32_t msg, uintptr_t wParam, intptr_t lParam) override { bar_.PostToBar(msg, wParam, lParam); }
    uint32_t ConnectionMessage(CameraFamily family) const override { return ConnectionMessageOf(family); }
    void HandOverSearchedDevices(CameraFamily family) override
    {
        if (family == kFamilyV5 && bar_.V5Control) {
            std::vector<camsdk::CSarnV5Device> devices = bar_.V5Control->UnitManager().DeviceList();
            bar_.V5Control->UnitManager().DeleteAllNodes();
            bar_.host_->SetV5DeviceList(std::move(devices));
        } else if (family == kFamilyV6 && bar_.V6Control) {
            std::vector<camsdk::CSarnV6Device> devices = bar_.V6Control->UnitManager().DeviceList();
            bar_.V6Control->UnitManager().DeleteAllNodes();
            bar_.host_->SetV6DeviceList(std::move(devices));
        }
    }
    void ShowCameraImage(CameraFamily family, int32_t node, std::span<const uint8_t> image) override
    {
        bar_.ShowCameraImage(family, node, image);
    }
    int32_t SequenceStep() const override { return bar_.sequence_.Step(); }
    void CallNotifyTarget(int32_t value) override { bar_.CallNotifyTarget(value); }
    bool IsContSaving() const override { return bar_.IsContSaving() != 0; }
    std::string CameraErrorText(int32_t type, int32_t number) const override
    {
        return CSarnBar::CameraErrorText(type, number);
    }
    void AddCameraMessage(CDevCtlDoc& doc, const std::string& text) override { bar_.AddCameraMessage(doc, text); }
    bool IsCommandEndWatchDone() override { return bar_.IsCommandEndWatchDone() != 0; }
    void UpdateDioOutputs() override { bar_.UpdateDioOutputs(); }
    bool IsDocSegmentPending(CDevCtlDoc& doc) override { return bar_.IsDocSegmentPending(doc) != 0; }
    void OnControlTakenByOtherTerminal(int32_t node) override { bar_.docLists_.OnControlTakenByOtherTerminal(node); }
    bool TakeExpectedEvent(int16_t value) override { return bar_.V3Control.SetExpectedEvent(value); }
    bool IsLongCommandRunning() const override { return bar_.LongCommandRunning != 0; }
    bool IsLiveSwitching() const override { return bar_.LiveSwitching; }

private:
    CSarnBar& bar_;
};

SdkCameraEvents& CSarnBar::SdkEvents()
{
    if (!sdkEvents_)
        sdkEvents_ = std::make_unique<SdkCameraEvents>(std::make_unique<EventsLink>(*this));
    return *sdkEvents_;
}

V3CameraEvents& CSarnBar::V3Events()
{
    if (!v3Events_)
        v3Events_ = std::make_unique<V3CameraEvents>(std::make_unique<EventsLink>(*this));
    return *v3Events_;
}

void CSarnBar::PostToBar(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    if (window_)
        window_->PostMessage(msg, wParam, lParam);
}

CameraFrameEvents* CSarnBar::FrameCallsOf(CameraFamily family, int32_t node) const
{
    const CameraNodeMap& map = NodeMap(family);
    const auto found = map.find(node);
    if (found == map.end() || found->second.FrameWindow == nullptr)
        return nullptr;
    return found->second.FrameCalls;
}

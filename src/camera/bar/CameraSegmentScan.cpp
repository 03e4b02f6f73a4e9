#include "camera/bar/CameraSegmentScan.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CameraFramePorts.h"
#include "camparam/CSameDataCheck.h"
#include "conversion/SegmentScan.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <optional>

namespace {

// The scan's switches: each segment without the busy dialog.
class DocSegmentSwitcher : public conversion::SegmentSwitcher {
public:
    DocSegmentSwitcher(CameraSegmentScanPort& port, CDevCtlDoc& doc) : port_(port), doc_(doc) {}
    int32_t SegmentCount() const override { return doc_.GetSegmentCount(); }
    bool SwitchTo(int32_t n) override { return port_.SwitchSegment(static_cast<uint32_t>(n), doc_, 0) != 0; }

private:
    CameraSegmentScanPort& port_;
    CDevCtlDoc& doc_;
};

} // namespace

uint32_t CameraSegmentScan::Scan(CDevCtlDoc* doc)
{
    if (doc == nullptr)
        return 0;
    if (!doc->IsReady()) {
        ui::MessageBox(win::LoadStringText(camera::IDS_SEGMENT_SCAN_NOT_READY), ui::MB_OK, "VARIR");
        return 0;
    }
    if (const uint32_t twins = doc->CheckTwinDocs(); twins != 0)
        return twins;

    const auto previous = static_cast<uint32_t>(doc->GetCurrentSegment());
    DocSegmentSwitcher switcher(*port_, *doc);
    const int code = port_->RunScanDialog(switcher, doc->GetCameraDisplayName());

    // Back to the segment the camera showed, whatever the scan's end.
    int32_t back = 0;
    {
        std::optional<BusyCursorLevel> busy;
        if (CameraMainFramePort* mainFrame = port_->MainFrame())
            busy.emplace(*mainFrame);
        back = port_->SwitchSegment(previous, *doc, 1);
    }
    if (code == conversion::kScanSwitchFailed || back == 0)
        port_->RefreshCameraCell(*doc);
    return static_cast<uint32_t>(back);
}

bool CameraSegmentScan::ScanAll(CDevCtlDoc* sender)
{
    CameraDocList docs;
    port_->GetAllCameraDocs(docs);
    if (docs.empty()) {
        port_->RebuildCameraStatusList();
        return true;
    }

    scanning_ = true;
    bool all = true;
    CSameDataCheckStr cameras;
    for (CDevCtlDoc* doc : docs)
        if (doc->IsConnected() && cameras.Add(doc->GetCameraHead(), doc->GetDevType()))
            all = Scan(doc) != 0 && all;
    scanning_ = false;
    if (sender != nullptr)
        sender->RefreshDisplay();
    port_->RebuildCameraStatusList();
    return all;
}

// The segment scan: a READY camera visits every memory segment, so that the
// program learns what each holds, and is then switched back to the segment
// it showed before. All cameras are scanned once each.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camparam/CSameDataCheck.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <optional>

namespace {

// The scan's switches: each segment through the bar, without the busy
// dialog.
class DocSegmentSwitcher : public conversion::SegmentSwitcher {
public:
    DocSegmentSwitcher(CSarnBar& bar, CDevCtlDoc& doc) : bar_(bar), doc_(doc) {}
    int32_t SegmentCount() const override { return doc_.GetSegmentCount(); }
    bool SwitchTo(int32_t n) override { return bar_.RunDocCommandWithBusy(static_cast<uint32_t>(n), &doc_, 0) != 0; }

private:
    CSarnBar& bar_;
    CDevCtlDoc& doc_;
};

} // namespace

uint32_t CSarnBar::RunSegmentScan(CDevCtlDoc* doc)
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
    DocSegmentSwitcher switcher(*this, *doc);
    const int code = host_->RunSegmentScanDialog(switcher, doc->GetCameraDisplayName());

    // Back to the segment the camera showed, whatever the scan's end.
    int32_t back = 0;
    {
        std::optional<BusyCursorLevel> busy;
        if (CameraMainFramePort* mainFrame = MainFrame())
            busy.emplace(*mainFrame);
        back = RunDocCommandWithBusy(previous, doc, 1);
    }
    if (code == conversion::kScanSwitchFailed || back == 0)
        UpdateCameraCellImage(doc->GetDevType(), doc->GetCameraHead());
    return static_cast<uint32_t>(back);
}

bool CSarnBar::RunSegmentScanAll(CDevCtlDoc* sender)
{
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    if (docs.empty()) {
        AskFrameCounterForEstRecording();
        return true;
    }

    SegmentScanning = true;
    bool all = true;
    CSameDataCheckStr cameras;
    for (CDevCtlDoc* doc : docs)
        if (doc->IsConnected() && cameras.Add(doc->GetCameraHead(), doc->GetDevType()))
            all = RunSegmentScan(doc) != 0 && all;
    SegmentScanning = false;
    if (sender != nullptr)
        sender->RefreshDisplay();
    AskFrameCounterForEstRecording();
    return all;
}

// One setting made in a camera frame, applied to every camera it concerns:
// the commands go out to all cameras without waiting, then one wait takes
// the completions of all of them.

#include "camera/bar/CSarnBar.h"

#include "camera/bar/DocFrameLock.h"
#include "camera/docs/CDevCtlDoc.h"
#include "platform/win/DebugOutput.h"

#include <exception>
#include <optional>

namespace {

// The document's no-wait flag, set for one call into it and cleared on
// every way out.
class NoWaitScope {
public:
    explicit NoWaitScope(CDevCtlDoc& doc) : doc_(doc) { doc_.SetWaitSuppressed(true); }
    ~NoWaitScope() { doc_.SetWaitSuppressed(false); }
    NoWaitScope(const NoWaitScope&) = delete;
    NoWaitScope& operator=(const NoWaitScope&) = delete;

private:
    CDevCtlDoc& doc_;
};

} // namespace

// The documents a setting of kind made on doc goes to; 0.
int32_t CSarnBar::GetSettingTargetDocs(uint32_t kind, CDevCtlDoc& doc, CameraDocList& out,
                                       const std::string& value) const
{
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    if (docs.size() < 2) {
        out = docs;
        return 0;
    }
    const bool useKind4 = doc.IsBz5() ? !doc.IsKind2Model() : true;
    switch (kind) {
    case 2:
    case 4: FilterSettingTargets(docs, useKind4, value); break;
    case 6:
    case 24:
    case 25: chipCameras_.CollectCommonSetting(docs); break;
    case 29:
    case 159: chipCameras_.DropTwinChipDocs(docs); break;
    default: break;
    }
    out = std::move(docs);
    return 0;
}

// Every connected target gets the setting without waiting (the
// switch follow-up for kinds 24 and 25), then one wait for all
// completions. 1 when applied; 0 without documents or doc.
int32_t CSarnBar::ApplySettingToAllCameras(uint32_t kind, const std::string& value, CDevCtlDoc* doc)
{
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    if (docs.empty() || doc == nullptr)
        return 0;
    // The first camera's frame is locked, with the wait cursor, for the
    // whole call; both end on every way out.
    const DocFrameLock frameLock(*host_, *docs.front());
    std::optional<BusyCursorLevel> busy;
    if (CameraMainFramePort* mainFrame = MainFrame())
        busy.emplace(*mainFrame);

    // A failure before the switch pass answers 0, one inside it the last
    // switch's answer.
    int32_t result = 0;
    try {
        CameraDocList targets;
        GetSettingTargetDocs(kind, *doc, targets, value);
        CameraDocList switched;
        for (CDevCtlDoc* target : targets) {
            if (!target->IsConnected())
                continue;
            NoWaitScope noWait(*target);
            const int applied = target->ApplyMultiSetting(static_cast<int32_t>(kind), value);
            if ((kind == 24 || kind == 25) && applied != 0)
                switched.push_back(target);
        }
        const std::string onOff = value == "OFF" ? "OFF" : "ON";
        for (CDevCtlDoc* target : switched) {
            NoWaitScope noWait(*target);
            result = target->SetLowLightSwitch(onOff);
        }
        result = 1;
        WaitAllControlEvents();
    } catch (const std::exception& error) {
        win::OutputDebugString(std::string("CSarnBar::ApplySettingToAllCameras: ") + error.what());
    }
    return result;
}

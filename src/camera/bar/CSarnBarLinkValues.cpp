// The link value set on every camera of a family but the one being worked
// on. Switching it on needs the live display enabled; switching it off
// restarts the live-frame timing of the family's documents.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDazeDoc.h"
#include "camera/docs/CPZ1Doc.h"
#include "camera/docs/CX9Doc.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"

#include <exception>

using namespace camerabar;

namespace {

constexpr int32_t kLinkParam = 1021;
constexpr int32_t kModelParam = 1028;

// The V3 models that take the link value.
bool TakesLink(int32_t model)
{
    return (model >= 3 && model <= 6) || model == 18;
}

void LogFailure(const char* where, const std::exception& error)
{
    win::OutputDebugString(win::FormatString("CSarnBar::%s: %s\n", where, error.what()));
}

} // namespace

// Each sets the link value on every camera of its family but the one of
// skipNode (0: none); a non-zero value only while live is enabled. 1, or
// 0 when a camera's read failed (the walk stops there).
int32_t CSarnBar::SetParam1021OnOtherNodes(uint32_t value, int32_t skipNode, int32_t wait)
{
    if (value != 0 && host_->Settings().sarn.liveEnable == 0)
        return 1;
    int32_t result = 1;
    bool switched = false;
    try {
        const int32_t nodes = V3Control.GetNodeCount();
        for (int32_t i = 1; i <= nodes; ++i) {
            const auto node = static_cast<int16_t>(i);
            if (!V3Control.IsNodeIdle(node) || i == skipNode)
                continue;
            if (static_cast<uint32_t>(V3Control.GetBoolean(node, kLinkParam)) == value)
                continue;
            if (!TakesLink(V3Control.GetLong(node, kModelParam)))
                continue;
            if (V3Control.SetLong(node, kLinkParam, static_cast<int32_t>(value)) == 1 && value == 0)
                switched = true;
        }
    } catch (const std::exception& error) {
        // The cameras already switched still settle below.
        LogFailure("SetParam1021OnOtherNodes", error);
        result = 0;
    }
    if (value == 0) {
        CameraDocList docs;
        docLists_.CollectDocListGroup(1, docs);
        for (CDevCtlDoc* doc : docs)
            doc->ResetLiveTimeMeasurement();
    }
    const auto delay = static_cast<uint32_t>(host_->Settings().sarn.liveOffDelay);
    if (switched && wait != 0 && delay != 0)
        wait_.wait([] { return false; }, delay);
    return result;
}

namespace {

// The document-based setters of the SDK families: every document of the
// list of the family's class, but the skipped node's.
template <class Doc>
int32_t SetLinkOnDocs(const CSarnBar::CameraDocList& docs, uint32_t value, int32_t skipNode, const char* where)
{
    int32_t result = 1;
    try {
        for (CDevCtlDoc* listed : docs) {
            auto* doc = dynamic_cast<Doc*>(listed);
            if (doc == nullptr || doc->GetNodeNumber() == skipNode || doc->GetLinkValue() == value)
                continue;
            if (value != 0 && (!doc->HasLinkOption() || doc->IsSpreadBlocked()))
                continue;
            doc->SetLinkValue(value);
        }
    } catch (const std::exception& error) {
        LogFailure(where, error);
        result = 0;
    }
    if (value == 0) {
        for (CDevCtlDoc* doc : docs)
            doc->ResetLiveTimeMeasurement();
    }
    return result;
}

} // namespace

int32_t CSarnBar::SetV5LinkValue(uint32_t value, int32_t skipNode)
{
    if ((value != 0 && host_->Settings().sarn.liveEnable == 0) || !V5Control)
        return 1;
    CameraDocList docs;
    docLists_.CollectDocListGroup(2, docs);
    return SetLinkOnDocs<CSarnV5Doc>(docs, value, skipNode, "SetV5LinkValue");
}

int32_t CSarnBar::SetV6LinkValue(uint32_t value, int32_t skipNode)
{
    if ((value != 0 && host_->Settings().sarn.liveEnable == 0) || !V6Control)
        return 1;
    CameraDocList docs;
    docLists_.CollectDocListGroup(3, docs);
    return SetLinkOnDocs<CPZ1Doc>(docs, value, skipNode, "SetV6LinkValue");
}

int32_t CSarnBar::SetV7LinkValue(uint32_t value, int32_t skipNode)
{
    if ((value != 0 && host_->Settings().sarn.liveEnable == 0) || !V7Control)
        return 1;
    CameraDocList docs;
    docLists_.CollectDocListGroup(5, docs);
    return SetLinkOnDocs<CLCamBaseDoc>(docs, value, skipNode, "SetV7LinkValue");
}

// Family 0-2 and 4 or 5 (all); 1, or 0 when a family's setter failed.
int32_t CSarnBar::SetLinkValueByFamily(uint32_t value, int32_t node, int32_t family, int32_t wait)
{
    // Each family's (value, node); the X9 cameras take the value alone.
    struct Share {
        uint32_t value = 0;
        int32_t node = 0;
    };
    Share v3, v5, v6, v7;
    uint32_t x9 = 0;
    switch (family) {
    case kFamilyV3: v3 = {value, node}; break;
    case kFamilyV5: v5 = {value, node}; break;
    case kFamilyV6: v6 = {value, node}; break;
    case kFamilyV7: v7 = {value, node}; break;
    case kAllFamilies:
        v3 = {value, 0};
        v5 = v6 = v7 = {value, node};
        x9 = value;
        break;
    default: return 1;
    }
    int32_t result = SetParam1021OnOtherNodes(v3.value, v3.node, wait);
    result &= SetV5LinkValue(v5.value, v5.node);
    result &= SetV6LinkValue(v6.value, v6.node);
    SetLiveOnJCamDocs(static_cast<int32_t>(x9));
    result &= SetV7LinkValue(v7.value, v7.node);
    return result;
}

// The busy callback's work: with state 1 switches the V3 link off.
int32_t CSarnBar::SarnBarBusyWork(int32_t state)
{
    if (state != 1)
        return 0;
    SetParam1021OnOtherNodes(0, 0, 1);
    return 1;
}

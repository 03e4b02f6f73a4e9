#include "camera/docs/ui/CPZWndMoveChildFrame.h"

#include "camera/docs/CPZWndMoveDoc.h"

namespace {

// The half resolution's window limits.
constexpr int32_t kHalfWidth = 1280;
constexpr int32_t kHalfHeight = 960;

} // namespace

void CPZWndMoveChildFrame::BuildControlUpdateMap()
{
    CPZ1ChildFrame::BuildControlUpdateMap();
    ControlMap()->Insert(kWindowSetting, nullptr, [this](CDevCtlDoc& doc) { return UpdRateAndSizeCombos(doc); });
}

bool CPZWndMoveChildFrame::IsHalfModeAvailable()
{
    if (Bar().IsLocked() || Bar().IsOneShotControl())
        return false;
    auto* doc = dynamic_cast<CPZWndMoveDoc*>(GetActiveDocument());
    if (!doc || doc->SupportsWindowMove() == 0 || !(doc->IsReady() || doc->IsView()))
        return false;
    int32_t width = 0;
    int32_t height = 0;
    return doc->GetWindowSize(width, height) && width <= kHalfWidth && height <= kHalfHeight;
}

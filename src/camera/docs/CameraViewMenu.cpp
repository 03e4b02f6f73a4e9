#include "camera/docs/CameraViewMenu.h"
#include "docview/CameraMenuCommandIds.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

namespace {


PopupMenuItem Item(uint32_t id, const char* text)
{
    return {id, text, true, {}};
}

// An item whose text the string tables give in the running language.
PopupMenuItem TextItem(uint32_t id, uint32_t textId) { return {id, win::LoadStringText(textId), true, {}}; }

} // namespace

PopupMenu CameraViewPopup(int index)
{
    if (index == kBz8LiveImagePopup) {
        PopupMenu items = {Item(kCmdImage1st, "1st"), Item(kCmdImage2nd, "2nd"), {}};
        const PopupMenu image = CameraViewPopup(kCameraImagePopup);
        items.insert(items.end(), image.begin(), image.end());
        return items;
    }
    if (index == kBz5LiveImagePopup) {
        PopupMenu items = CameraViewPopup(kCameraImagePopup);
        items.push_back({});
        items.push_back(SplitDisplaySubMenu());
        return items;
    }
    if (index != kCameraImagePopup)
        return {};
    return {TextItem(kCmdOriginal, uitext::Original),
            TextItem(kCmdOverExposure, uitext::ViewOverExposure),
            TextItem(kCmdExposureColor, uitext::ViewExposureColor),
            TextItem(kCmdOriginalAll, uitext::ViewOriginalAll),
            TextItem(kCmdOverExposureAll, uitext::ViewOverExposureAll),
            TextItem(kCmdExposureColorAll, uitext::ViewExposureColorAll),
            {},
            TextItem(kCmdCompositeDisplay, uitext::ViewCompositeDisplay),
            TextItem(kCmdCompositeFile, uitext::ViewCompositeFile),
            {0,
             win::LoadStringText(uitext::SelectFitDirection),
             true,
             {TextItem(kCmdFitHeight, uitext::Height), TextItem(kCmdFitWidth, uitext::Width)}}};
}

bool CameraContextMenuAllowed(int toolMode, bool hostPlaying, const std::string& status)
{
    if (toolMode == 1 || hostPlaying)
        return false;
    return status == "VIEW" || status == "ARM" || status == "REC" || status == "READY" || status == "PAUSE";
}

std::set<uint32_t> CameraContextMenuChecks(int exposureMode, bool compositeOn, bool fitHeight)
{
    std::set<uint32_t> checks;
    if (exposureMode >= 0 && exposureMode <= 2)
        checks.insert(kCmdOriginal + static_cast<uint32_t>(exposureMode));
    if (compositeOn)
        checks.insert(kCmdCompositeDisplay);
    checks.insert(fitHeight ? kCmdFitHeight : kCmdFitWidth);
    return checks;
}

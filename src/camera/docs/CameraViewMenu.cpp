#include "camera/docs/CameraViewMenu.h"
#include "docview/CameraMenuCommandIds.h"

namespace {


PopupMenuItem Item(uint32_t id, const char* text)
{
    return {id, text, true, {}};
}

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
        items.push_back({0, "Split Display", true,
                         {Item(kCmdSplitDisplayOff, "OFF"), Item(kCmdSplitDisplay1To4, "Split ( 1 , 2 , 3 , 4 )"),
                          Item(kCmdSplitDisplay5To8, "Split ( 5 , 6 , 7 , 8 )"),
                          Item(kCmdSplitDisplayAll, "Split ( ALL )")}});
        return items;
    }
    if (index != kCameraImagePopup)
        return {};
    return {Item(kCmdOriginal, "Original"),
            Item(kCmdOverExposure, "Over exposure"),
            Item(kCmdExposureColor, "Exposure color"),
            Item(kCmdOriginalAll, "Original All On"),
            Item(kCmdOverExposureAll, "Over exposure All On"),
            Item(kCmdExposureColorAll, "Exposure color All On"),
            {},
            Item(kCmdCompositeDisplay, "Display Composite Image On/Off"),
            Item(kCmdCompositeFile, "Select  Composite File..."),
            {0, "Select Fit Direction", true, {Item(kCmdFitHeight, "Height"), Item(kCmdFitWidth, "Width")}}};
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

// Before a custom frame rate or size goes to the cameras: the window
// cameras whose size limit would shrink their frame are listed, and the
// user confirms the change.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CPZWndMoveDoc.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cinttypes>
#include <cstdio>
#include <optional>

namespace {

// The window camera with a size limit, or null.
CPZWndMoveDoc* LimitedWindowCamera(CDevCtlDoc* doc)
{
    if (doc == nullptr || doc->GetFrameSizeLimitCode() == 0)
        return nullptr;
    return dynamic_cast<CPZWndMoveDoc*>(doc);
}

std::string SizeText(int32_t width, int32_t height) { return win::FormatString("%ldx%ld", long(width), long(height)); }

std::string CameraLine(int n, CDevCtlDoc& doc, const std::string& rate, const std::string& size, int32_t width2,
                       int32_t height2)
{
    return win::FormatString(win::LoadStringText(camparam::IDS_FSZ_TRIGGER_RESET_CAMERA).c_str(), n,
                             doc.GetNickname().c_str(), doc.GetModelNameText().c_str(), rate.c_str(), "\t",
                             size.c_str(), ("->(" + SizeText(width2, height2) + ")").c_str()) +
           "\n";
}

bool AskToSwitch(const std::string& lines)
{
    if (lines.empty())
        return true;
    const std::string text = win::LoadStringText(camera::IDS_BZC_SIZE_NOT_SELECTABLE) + lines +
                             win::LoadStringText(camera::IDS_BZC_SWITCH_CONFIRM);
    return ui::MessageBox(text, ui::MB_OKCANCEL, "VARIR") == ui::IDOK;
}

// The size a custom setting would give one window camera: the rate and
// size texts its line shows and the frame it asks for.
struct AskedSize {
    std::string rate;
    std::string size;
    int32_t width = 0;
    int32_t height = 0;
};

// One line per window camera whose size limit would shrink the asked frame.
template <typename SizeOf> std::string ShrunkCameraLines(const CSarnBar::CameraDocList& docs, SizeOf sizeOf)
{
    std::string lines;
    int n = 0;
    for (CDevCtlDoc* doc : docs) {
        CPZWndMoveDoc* camera = LimitedWindowCamera(doc);
        if (camera == nullptr)
            continue;
        const std::optional<AskedSize> asked = sizeOf(*camera);
        if (!asked)
            continue;
        int32_t width2 = asked->width;
        int32_t height2 = asked->height;
        camera->FitFrameSize(width2, height2, camera->GetFrameSizeLimitCode());
        if (width2 < asked->width || height2 < asked->height)
            lines += CameraLine(++n, *camera, asked->rate, asked->size, width2, height2);
    }
    return lines;
}

} // namespace

// A custom rate ("500*") or size ("640x480*") that a window camera with
// a size limit cannot keep at its current (or the requested) size: the
// cameras and the sizes they would take are listed and the user asked.
// True to go on: no star, no camera in the way, or OK. The list is
// emptied in every case.
bool CSarnBar::ConfirmCustomRateSizes(CameraDocList& docs, const std::string& rateText)
{
    CameraDocList listed;
    listed.swap(docs);
    if (rateText.find('*') == std::string::npos)
        return true;
    long rate = 0;
    std::sscanf(rateText.c_str(), "%ld*", &rate);
    const std::string rateLine = win::FormatString("%ld", rate);
    return AskToSwitch(ShrunkCameraLines(listed, [&](CPZWndMoveDoc& camera) -> std::optional<AskedSize> {
        CIFSZWParam2 area;
        camera.GetRecWindowParam(area);
        uint32_t width = 0;
        uint32_t height = 0;
        if (!area.GetWidth(width, 0) || !area.GetHeight(height, 0))
            return std::nullopt;
        const auto w = static_cast<int32_t>(width);
        const auto h = static_cast<int32_t>(height);
        return AskedSize{rateLine, SizeText(w, h), w, h};
    }));
}

bool CSarnBar::ConfirmCustomFrameSizes(CameraDocList& docs, const std::string& sizeText)
{
    CameraDocList listed;
    listed.swap(docs);
    if (sizeText.find('*') == std::string::npos)
        return true;
    long width = 0;
    long height = 0;
    std::sscanf(sizeText.c_str(), "%ldx%ld*", &width, &height);
    return AskToSwitch(ShrunkCameraLines(listed, [&](CPZWndMoveDoc& camera) -> std::optional<AskedSize> {
        CIFSZWParam2 area;
        camera.GetRecWindowParam(area);
        return AskedSize{win::FormatString("%lu", static_cast<unsigned long>(area.FrameRate)), sizeText,
                         static_cast<int32_t>(width), static_cast<int32_t>(height)};
    }));
}

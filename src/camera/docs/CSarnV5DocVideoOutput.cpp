#include "camera/docs/CSarnV5Doc.h"

// The camera's video output setting, the chip list that stays empty, and
// the labels over the live image.

namespace {

constexpr int32_t kVideoOutput = 1079;
constexpr int32_t kFontNormal = 400;
constexpr int32_t kFontSemibold = 600;

} // namespace

// The video output (1079): taken as the document's setting and written
// unless the camera shows it already.
int CSarnV5Doc::SetVideoOutputText(const std::string& text)
{
    if (text == GetAreaText(0))
        return 1;
    videoSetting_.Parse(text);
    return Connected() ? SetParamText(kVideoOutput, text) : 0;
}

// Always empty.
std::vector<int32_t> CSarnV5Doc::GetEmptyChipList()
{
    return {};
}

// The labels drawn over the live image at (x, y) of a w x h image: the
// zoom (the text of 1088) and a text of the caller's.
LiveLabel CSarnV5Doc::DescribeZoomLabel(int32_t x, int32_t y, int32_t w, int32_t h)
{
    LiveLabel label;
    label.box = ZoomLabelBox(x, y, w, h);
    label.text = GetStoredParam1088Text();
    label.background = Host().LiveZoomBackColour();
    label.textColour = Host().LiveZoomTextColour();
    label.fontHeight = 30;
    label.fontWeight = kFontSemibold;
    return label;
}

LiveLabel CSarnV5Doc::DescribeTextLabel(int32_t x, int32_t y, const std::string& text, int32_t w, int32_t h,
                                        uint32_t colour)
{
    LiveLabel label;
    label.box = TextLabelBox(x, y, w, h);
    label.text = text;
    label.background = 0;
    label.textColour = colour;
    label.fontHeight = 17;
    label.fontWeight = kFontNormal;
    return label;
}

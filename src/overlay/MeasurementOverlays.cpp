#include "overlay/MeasurementOverlays.h"

#include "overlay/AnnotationItem.h"
#include "overlay/OverlayList.h"
#include "platform/win/Format.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <string_view>

namespace {

AnnotationItem BoxFor(win::COLORREF color)
{
    AnnotationItem item;
    item.Type = 0;
    item.DistinationPosIndex = 0;
    item.IsRelatedToFile = true;
    item.IsEmbeddedInImage = false;
    item.X = 5;
    item.Y = 5;
    item.Width = 178;
    item.Height = 84;
    item.Angle = 0;
    item.FontColor = static_cast<int32_t>(~color & 0xFFFFFF);
    item.FontSize = 18;
    item.BGColor = static_cast<int32_t>(color);
    item.Alpha = 128;
    item.BorderColor = static_cast<int32_t>(color);
    item.BorderThickness = 1;
    return item;
}

std::unique_ptr<COverlayRect> Finish(std::unique_ptr<COverlayRect> overlay, bool visible)
{
    if (!overlay)
        return overlay;
    overlay->visible = visible ? 1 : 0;
    if (!visible)
        overlay->selected = 0;
    overlay->deletable = 0;
    overlay->rotatable = 0;
    // The pane draws the box beside its point, not where its shape lies, so
    // the mouse would find it where it is not.
    overlay->interactive = 0;
    return overlay;
}

} // namespace

std::string PointOverlayName(int32_t id) { return win::FormatString("ImagePointOverlay%d", id); }

std::string AnalysisOverlayName(uint32_t id) { return win::FormatString("ImageAnalysisOverlay%u", id); }

namespace {

constexpr std::string_view kPointPrefix = "ImagePointOverlay";
constexpr std::string_view kAnalysisPrefix = "ImageAnalysisOverlay";

// The decimal number after the prefix, the whole rest of the name.
std::optional<int64_t> NumberAfter(const std::string& name, std::string_view prefix)
{
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    int64_t value = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int32_t> PointIdOfOverlay(const std::string& name)
{
    const std::optional<int64_t> n = NumberAfter(name, kPointPrefix);
    if (!n || *n < INT32_MIN || *n > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(*n);
}

std::optional<uint32_t> AnalysisIdOfOverlay(const std::string& name)
{
    const std::optional<int64_t> n = NumberAfter(name, kAnalysisPrefix);
    if (!n || *n < 0 || *n > UINT32_MAX)
        return std::nullopt;
    return static_cast<uint32_t>(*n);
}

std::unique_ptr<COverlayRect> MakePointOverlay(int32_t id, win::COLORREF color, bool visible)
{
    AnnotationItem item = BoxFor(color);
    const auto macro = [id](const char* name) { return win::FormatString("$%s(%d)$", name, id); };
    item.Text = win::FormatString("%s:\r\nX %s %s\r\nY %s %s\r\nAngle %s deg", macro("POINT_NAME").c_str(),
                                  macro("POINT_X").c_str(), macro("POINT_UNIT").c_str(), macro("POINT_Y").c_str(),
                                  macro("POINT_UNIT").c_str(), macro("POINT_ANGLE").c_str());
    return Finish(CreateAnnotationOverlay(item, PointOverlayName(id)), visible);
}

std::unique_ptr<COverlayRect> MakeAnalysisOverlay(uint32_t id, win::COLORREF color)
{
    AnnotationItem item = BoxFor(color);
    const auto macro = [id](const char* name) { return win::FormatString("$%s(%u)$", name, id); };
    item.Text = win::FormatString("%s:\r\n%s %s", macro("ANALYSIS_NAME").c_str(), macro("ANALYSIS_VALUE").c_str(),
                                  macro("ANALYSIS_UNIT").c_str());
    return Finish(CreateAnnotationOverlay(item, AnalysisOverlayName(id)), true);
}

void RecolourOverlay(OverlayList& overlays, const std::string& name, win::COLORREF color)
{
    auto* overlay = dynamic_cast<COverlayRect*>(overlays.Find(name));
    if (!overlay)
        return;
    AnnotationItem item = AnnotationItem::FromOverlay(*overlay);
    item.BorderColor = static_cast<int32_t>(color);
    item.BGColor = static_cast<int32_t>(color);
    item.FontColor = static_cast<int32_t>(~color & 0xFFFFFF);
    overlay->borderColor = color;
    overlay->backColor = color;
    overlay->fontColor = ~color & 0xFFFFFF;
    overlay->key = item.ToJson();
}

void SetOverlayVisible(OverlayList& overlays, const std::string& name, bool visible)
{
    COverlayObject* overlay = overlays.Find(name);
    if (!overlay)
        return;
    overlay->visible = visible ? 1 : 0;
    if (!visible)
        overlay->selected = 0;
}

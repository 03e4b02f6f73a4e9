#include "filedocs/ImageOverlayAreas.h"

#include "filedocs/ThumbnailDoc.h"
#include "overlay/OverlayImageSuperimpose.h"
#include "overlay/OverlayList.h"
#include "overlay/PaneAreaMapping.h"

#include <array>
#include <cmath>
#include <optional>
#include <typeinfo>
#include <vector>

namespace {

const char* const kSourceName = "ImageSuperimposeSourceArea";
const char* const kRenderNames[] = {"ImageSuperimposeRenderTopLeft", "ImageSuperimposeRenderTopRight",
                                    "ImageSuperimposeRenderBottomLeft", "ImageSuperimposeRenderBottomRight"};

bool InPanes(int i) { return i >= 0 && i < 4; }

// What the drawing shows of the mapping mode: each pane's reference
// segment while the mode is on. The caller holds the picture lock.
void PublishMappingArrows(CThumbnailDoc& layout)
{
    const ImageOverlaySettings& s = layout.ImageOverlay();
    CThumbnailDoc::MappingArrows arrows;
    for (size_t i = 0; i < arrows.size(); ++i)
        if (s.mappingMode)
            arrows[i] = s.referenceSegment[i];
    layout.SetMappingArrows(arrows);
}

const COverlayImageSuperimpose* ExactArea(const COverlayObject* object)
{
    if (!object || typeid(*object) != typeid(COverlayImageSuperimpose))
        return nullptr;
    return static_cast<const COverlayImageSuperimpose*>(object);
}

COverlayImageSuperimpose* ExactArea(COverlayObject* object)
{
    return const_cast<COverlayImageSuperimpose*>(ExactArea(static_cast<const COverlayObject*>(object)));
}

int ShownCount(const CThumbnailDoc& layout) { return layout.PanesPort().GetLayoutCount(); }

// The pairs (destination i, source j) the flip boxes look at.
int LastPairIndex(const CThumbnailDoc& layout) { return ShownCount(layout) == 2 ? 1 : 3; }

int Flag(const std::array<int32_t, 4>& flags, int index)
{
    return InPanes(index) ? flags[static_cast<size_t>(index)] : 0;
}

std::optional<GdiRect> WholeImage(const CThumbnailDoc& layout, int pane)
{
    const CBNLightDoc* doc = layout.GetLayoutPaneDoc(pane);
    if (!doc)
        return std::nullopt;
    int32_t width = 0;
    int32_t height = 0;
    if (!doc->GetImageSize(width, height) || width <= 0 || height <= 0)
        return std::nullopt;
    return GdiRect(0, 0, width - 1, height - 1);
}

} // namespace

int MapPaneIndex(const CThumbnailDoc& layout, int index)
{
    const LayoutPanesPort& panes = layout.PanesPort();
    if (panes.GetLayoutCount() == panes.GetCountAtOpening() || !layout.Panes())
        return index;
    const int maximised = layout.Panes()->GetMaximisedPane();
    if (maximised < 0)
        return index;
    if (index == 0)
        return maximised;
    return index == maximised ? 0 : index;
}

const COverlayImageSuperimpose* FindSourceArea(const CThumbnailDoc& layout, int pane)
{
    const OverlayList* list = InPanes(pane) ? layout.GetPaneOverlayList(pane) : nullptr;
    return list ? ExactArea(list->Find(kSourceName)) : nullptr;
}

const COverlayImageSuperimpose* FindRenderArea(const CThumbnailDoc& layout, int pane, int source)
{
    const OverlayList* list = InPanes(pane) ? layout.GetPaneOverlayList(pane) : nullptr;
    const int named = MapPaneIndex(layout, source);
    if (!list || !InPanes(named))
        return nullptr;
    return ExactArea(list->Find(kRenderNames[named]));
}

COverlayImageSuperimpose* FindSourceArea(const OverlayListEdit& pane)
{
    return pane ? ExactArea(pane->Find(kSourceName)) : nullptr;
}

COverlayImageSuperimpose* FindRenderArea(const CThumbnailDoc& layout, const OverlayListEdit& pane, int source)
{
    const int named = MapPaneIndex(layout, source);
    if (!pane || !InPanes(named))
        return nullptr;
    return ExactArea(pane->Find(kRenderNames[named]));
}

int RenderAreaNameIndex(const std::string& name)
{
    for (int i = 0; i < 4; ++i)
        if (name == kRenderNames[i])
            return i;
    return -1;
}

int RenderAreaSourceIndex(const CThumbnailDoc& layout, const COverlayObject& object)
{
    const int index = RenderAreaNameIndex(object.GetName());
    return index < 0 ? -1 : MapPaneIndex(layout, index);
}

std::array<OverlaySource, 4> CollectOverlaySources(const CThumbnailDoc& layout, const LayoutPaneSnapshot& panes)
{
    std::array<OverlaySource, 4> sources;
    for (int k = 0; k < 4; ++k) {
        const int pane = MapPaneIndex(layout, k);
        const CBNLightDoc* doc = panes.Doc(pane);
        const COverlayImageSuperimpose* area = FindSourceArea(layout, pane);
        if (!doc || !area)
            continue;
        OverlaySource& source = sources[static_cast<size_t>(k)];
        source.image = doc->GetBitmap();
        source.area = area->shape.GetCornerRect();
        source.area.Normalize();
    }
    return sources;
}

bool IsSourcePane(const CThumbnailDoc& layout, int pane, bool noMapping)
{
    const ImageOverlaySettings& s = layout.ImageOverlay();
    return Flag(s.sourcePane, noMapping ? pane : MapPaneIndex(layout, pane)) != 0;
}

void SetDestination(CThumbnailDoc& layout, int pane, int value, bool noMapping)
{
    const int index = noMapping ? pane : MapPaneIndex(layout, pane);
    if (InPanes(pane) && InPanes(index))
        layout.ImageOverlay().destinationPane[static_cast<size_t>(index)] = value;
}

bool HasAnyOfBoth(const CThumbnailDoc& layout)
{
    const ImageOverlaySettings& s = layout.ImageOverlay();
    if (!s.overlayEnabled)
        return false;
    bool source = false, destination = false;
    for (int p = 0; p <= LastPairIndex(layout) && !(source && destination); ++p) {
        const int position = MapPaneIndex(layout, p);
        source = source || Flag(s.sourcePane, position) != 0;
        destination = destination || Flag(s.destinationPane, position) != 0;
    }
    return source && destination;
}

void ApplySettingsToAreas(CThumbnailDoc& layout)
{
    const ImageOverlaySettings& s = layout.ImageOverlay();
    auto lock = layout.LockPicture();
    for (int i = 0; i < 4; ++i) {
        const OverlayListEdit pane = layout.EditPaneOverlayList(i);
        if (COverlayImageSuperimpose* source = FindSourceArea(pane)) {
            const bool on = Flag(s.sourcePane, MapPaneIndex(layout, i)) != 0;
            source->visible = on && (s.overlayEnabled || s.showSourceArea || s.editSourceArea);
            if (!source->visible)
                source->selected = 0;
            source->renderSource = 0;
            source->fillArea = on && s.showSourceArea;
            source->showFrame = on && s.editSourceArea;
            source->movable = source->resizable = source->interactive = s.editSourceArea;
        }
        for (int j = 0; j < 4; ++j) {
            COverlayImageSuperimpose* render = FindRenderArea(layout, pane, j);
            if (!render)
                continue;
            const bool on =
                Flag(s.destinationPane, MapPaneIndex(layout, i)) && Flag(s.sourcePane, MapPaneIndex(layout, j));
            render->visible = on && (s.overlayEnabled || s.showDestinationArea || s.editDestinationArea);
            if (!render->visible)
                render->selected = 0;
            render->renderSource = on;
            render->fillArea = on && s.showDestinationArea;
            render->showFrame = on && s.editDestinationArea;
            render->alpha = AlphaPercentToByte(s.alphaPercent);
            render->movable = render->resizable = render->interactive = s.editDestinationArea;
        }
    }
    PublishMappingArrows(layout);
}

FlipChecks ReadFlipChecks(const CThumbnailDoc& layout)
{
    const ImageOverlaySettings& s = layout.ImageOverlay();
    auto lock = layout.LockPicture();
    const int m = LastPairIndex(layout);
    bool any = false;
    bool uniformW = true, uniformH = true;
    int signW = 0, signH = 0;
    const auto sign = [](double v) {
        const auto t = static_cast<int64_t>(std::trunc(v));
        return (t > 0) - (t < 0);
    };
    for (int i = 0; i <= m; ++i) {
        for (int j = 0; j <= m; ++j) {
            if (!Flag(s.destinationPane, MapPaneIndex(layout, i)) || !Flag(s.sourcePane, MapPaneIndex(layout, j)))
                continue;
            const COverlayImageSuperimpose* area = FindRenderArea(layout, i, j);
            if (!area)
                continue;
            any = true;
            const int w = sign(area->shape.GetWidth());
            const int h = sign(area->shape.GetHeight());
            // Compared with the first nonzero size met.
            if (signW == 0)
                signW = w;
            else if (w != 0 && w != signW)
                uniformW = false;
            if (signH == 0)
                signH = h;
            else if (h != 0 && h != signH)
                uniformH = false;
        }
    }
    FlipChecks checks;
    if (!any)
        return checks;
    checks.horizontal = !uniformW ? TriState::Mixed : signW < 0 ? TriState::Checked : TriState::Unchecked;
    checks.vertical = !uniformH ? TriState::Mixed : signH < 0 ? TriState::Checked : TriState::Unchecked;
    return checks;
}

void FlipRenderAreas(CThumbnailDoc& layout, bool horizontal, bool mirrored)
{
    auto lock = layout.LockPicture();
    const int m = LastPairIndex(layout);
    for (int i = 0; i <= m; ++i) {
        const OverlayListEdit pane = layout.EditPaneOverlayList(i);
        for (int j = 0; j <= m; ++j) {
            COverlayImageSuperimpose* area = FindRenderArea(layout, pane, j);
            if (!area)
                continue;
            OverlayShape shape = area->shape;
            if (horizontal) {
                shape.NormalizeWidth();
                if (mirrored)
                    shape.FlipWidth();
            } else {
                shape.NormalizeHeight();
                if (mirrored)
                    shape.FlipHeight();
            }
            area->shape = shape;
        }
    }
}

void SetSourceAreasToWholeImages(CThumbnailDoc& layout)
{
    auto lock = layout.LockPicture();
    for (int i = 0; i < 4; ++i) {
        COverlayImageSuperimpose* area = FindSourceArea(layout.EditPaneOverlayList(i));
        const std::optional<GdiRect> whole = WholeImage(layout, i);
        if (area && whole)
            area->shape = OverlayShape(*whole);
    }
}

void SetRenderAreasToWholeImages(CThumbnailDoc& layout)
{
    auto lock = layout.LockPicture();
    for (int i = 0; i < 4; ++i) {
        const std::optional<GdiRect> whole = WholeImage(layout, i);
        if (!whole)
            continue;
        const OverlayListEdit pane = layout.EditPaneOverlayList(i);
        for (int j = 0; j < 4; ++j)
            if (COverlayImageSuperimpose* area = FindRenderArea(layout, pane, j))
                area->shape = OverlayShape(*whole);
    }
}

bool ApplyMapping(CThumbnailDoc& layout)
{
    const ImageOverlaySettings& s = layout.ImageOverlay();
    const int n = ShownCount(layout);
    if (n <= 1 || n != layout.PanesPort().GetCountAtOpening())
        return true;
    auto lock = layout.LockPicture();
    // Every pair first, so that a refused one leaves all areas as they were.
    std::vector<std::pair<COverlayImageSuperimpose*, OverlayShape>> mapped;
    for (int i = 0; i < n; ++i) {
        const OverlayListEdit pane = layout.EditPaneOverlayList(i);
        for (int j = 0; j < n; ++j) {
            const COverlayImageSuperimpose* source = FindSourceArea(layout, j);
            COverlayImageSuperimpose* render = FindRenderArea(layout, pane, j);
            if (!source || !render)
                continue;
            if (i == j) {
                mapped.emplace_back(render, source->shape);
                continue;
            }
            const std::optional<OverlayShape> shape =
                MapShapeBetweenPanes(source->shape.GetCornerRect(), s.referenceSegment[static_cast<size_t>(j)],
                                     s.referenceSegment[static_cast<size_t>(i)]);
            if (shape) {
                mapped.emplace_back(render, *shape);
                continue;
            }
            // A pane without a segment gives no scale: a pair the overlay
            // shows needs one, the others keep their areas.
            if (Flag(s.destinationPane, i) && Flag(s.sourcePane, j))
                return false;
        }
    }
    for (auto& [area, shape] : mapped)
        area->shape = shape;
    return true;
}

bool SetReferenceSegment(CThumbnailDoc& layout, int pane, const win::POINT& a, const win::POINT& b)
{
    ImageOverlaySettings& s = layout.ImageOverlay();
    if (!s.mappingMode || !InPanes(pane))
        return false;
    s.referenceSegment[static_cast<size_t>(pane)] = {a, b};
    if (!IsSourcePane(layout, pane, false))
        SetDestination(layout, pane, 1, false);
    auto lock = layout.LockPicture();
    PublishMappingArrows(layout);
    return true;
}

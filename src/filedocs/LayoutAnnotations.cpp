#include "filedocs/LayoutAnnotations.h"

#include "filedocs/AnnotationSettings.h"
#include "filedocs/LayoutMeasurement.h"
#include "filedocs/ThumbnailDoc.h"
#include "overlay/AnnotationItem.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayRect.h"

#include <cmath>
#include <typeinfo>

namespace {

class PaneDocFacade : public AnnotationPaneDoc {
public:
    explicit PaneDocFacade(const CBNLightDoc& doc) : doc_(doc), marks_(PublishedMarks(&doc)), measure_(doc) {}
    int32_t GetFirstFrame() const override { return doc_.GetFirstFrame().frame; }
    int32_t GetLastFrame() const override { return doc_.GetLastFrame().frame; }
    int32_t GetCurFrame() const override { return doc_.GetCurFrame().frame; }
    int32_t GetRecordRate() const override { return doc_.GetRecordRate(); }
    std::string GetFilePath() const override { return doc_.GetFilePath(); }
    win::SIZE GetImageSize() const override
    {
        int32_t width = 0;
        int32_t height = 0;
        doc_.GetImageSize(width, height);
        return {width, height};
    }

    // The measurement as last published (LayoutMeasurement.h).
    const IMTrackList* GetPointList() const override { return marks_ ? marks_->points.get() : nullptr; }
    const IMAnalysisList* GetAnalysisList() const override { return marks_ ? marks_->analyses.get() : nullptr; }
    const MeasureDocument* GetMeasureDocument() const override { return marks_ ? &measure_ : nullptr; }

private:
    const CBNLightDoc& doc_;
    std::shared_ptr<const MeasureMarks> marks_;
    DocMeasureAdapter measure_;
};

class LayoutContext : public AnnotationContext {
public:
    LayoutContext(const CThumbnailDoc& layout, const LiveBackParam& geometry, int pane, const CBNLightDoc* paneDoc)
        : layout_(layout), geometry_(geometry), pane_(pane), settings_(AnnotationSettings())
    {
        if (paneDoc)
            paneDoc_.emplace(*paneDoc);
    }
    AnnotationTestInfo GetTestInfo() const override { return GetAnnotationTestInfo(); }
    int GetLayoutPaneCount() const override { return layout_.GetLayoutCount(); }
    std::optional<std::string> GetDefaultImageFolder() const override
    {
        return settings_.HasStore() ? std::optional(settings_.GetDefaultImageFolder()) : std::nullopt;
    }
    std::optional<std::string> GetDefaultAnnotationFolder() const override
    {
        return settings_.HasStore() ? std::optional(settings_.GetDefaultSaveFolder()) : std::nullopt;
    }
    // The layout being drawn is the document its annotations are seen in.
    bool HasActiveDocument() const override { return true; }
    bool IsActiveDocumentPlaying() const override { return layout_.IsPlaying() || layout_.IsAnyPlaying(); }
    int32_t GetActiveCurFrame() const override { return layout_.GetCurFrame().frame; }
    int32_t GetActiveRecordRate() const override { return layout_.GetRecordRate(); }
    win::SIZE GetActiveCellSize() const override
    {
        const win::RECT cell = geometry_.GetCellRect(0);
        return {cell.right - cell.left, cell.bottom - cell.top};
    }
    win::POINT ImageToViewPoint(int pane, double x, double y) const override
    {
        const auto whole = [](double v) { return static_cast<int32_t>(std::clamp(std::trunc(v), -1e9, 1e9)); };
        return geometry_.ImageToViewPoint(pane, win::POINT{whole(x), whole(y)});
    }
    int GetPane() const override { return pane_; }
    const AnnotationPaneDoc* GetPaneDoc() const override { return paneDoc_ ? &*paneDoc_ : nullptr; }

private:
    const CThumbnailDoc& layout_;
    const LiveBackParam& geometry_;
    int pane_;
    AnnotationSettingsPort& settings_;
    std::optional<PaneDocFacade> paneDoc_;
};

} // namespace

std::shared_ptr<const ExpandedAnnotations> ExpandLayoutPaneAnnotations(const CThumbnailDoc& layout,
                                                                       const LiveBackParam& geometry, int pane,
                                                                       CBNLightDoc* paneDoc)
{
    OverlayList* list = layout.GetPaneOverlayList(pane);
    if (!list)
        return nullptr;
    const LayoutContext context(layout, geometry, pane, paneDoc);
    return std::make_shared<const ExpandedAnnotations>(ExpandPaneAnnotations(*list, context));
}

std::string AnnotationTextToDraw(const ExpandedAnnotations* expanded, const COverlayRect& object)
{
    if (!expanded || typeid(object) != typeid(COverlayRect))
        return object.text;
    for (const ExpandedAnnotation& entry : *expanded) {
        if (entry.object == &object)
            return entry.text;
    }
    return {};
}

bool AddLayoutAnnotation(CThumbnailDoc& layout, const AnnotationItem& item)
{
    const int panes = layout.GetLayoutCount();
    const int first = item.DistinationPosIndex < 0 ? 0 : item.DistinationPosIndex;
    const int last = item.DistinationPosIndex < 0 ? panes - 1 : item.DistinationPosIndex;
    bool added = false;
    auto lock = layout.LockPicture();
    for (int pane = first; pane <= last && pane < panes; ++pane) {
        OverlayList* list = layout.GetPaneOverlayList(pane);
        std::unique_ptr<COverlayRect> overlay = CreateAnnotationOverlay(item, kManualAnnotationName);
        if (!list || !overlay)
            continue;
        overlay->visible = 1;
        overlay->deletable = 1;
        list->Add(std::move(overlay));
        added = true;
    }
    return added;
}

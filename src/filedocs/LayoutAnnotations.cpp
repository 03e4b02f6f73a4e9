#include "filedocs/LayoutAnnotations.h"

#include "filedocs/AnnotationSettings.h"
#include "filedocs/LayoutMeasurement.h"
#include "filedocs/LayoutTests.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ThumbnailRender.h"
#include "foundation/StringSplit.h"
#include "overlay/AnnotationItem.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayRect.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace {

class PaneDocFacade : public AnnotationPaneDoc {
public:
    PaneDocFacade(const CBNLightDoc& doc, const Bitmap* shown)
        : doc_(doc), marks_(PublishedMarks(&doc)), measure_(doc)
    {
        if (shown && !shown->isNull())
            shown_ = PixelsOf(*shown);
    }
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
    const QImage* GetCurrentImage() const override { return shown_.isNull() ? nullptr : &shown_; }

private:
    const CBNLightDoc& doc_;
    std::shared_ptr<const MeasureMarks> marks_;
    DocMeasureAdapter measure_;
    QImage shown_;
};

class LayoutContext : public AnnotationContext {
public:
    LayoutContext(const CThumbnailDoc& layout, const LiveBackParam& geometry, int pane, const CBNLightDoc* paneDoc,
                  const Bitmap* shown, std::vector<std::shared_ptr<CBNLightDoc>>& testDocs)
        : layout_(layout), geometry_(geometry), pane_(pane), settings_(AnnotationSettings()), tests_(LayoutTests()),
          testDocs_(testDocs)
    {
        if (paneDoc)
            paneDoc_.emplace(*paneDoc, shown);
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
    bool HasTestList() const override { return tests_ != nullptr; }
    int GetTestCount() const override { return tests_ ? tests_->Table().GetCount() : 0; }
    // Pinned for the paint; an entry that is not open yet is opened for a
    // later paint.
    CBNLightDoc* GetTestDoc(int n) const override
    {
        if (!tests_)
            return nullptr;
        std::shared_ptr<CBNLightDoc> doc = tests_->Table().Pin(n);
        if (!doc) {
            tests_->RequestOpen(n);
            return nullptr;
        }
        testDocs_.push_back(doc);
        return doc.get();
    }

private:
    const CThumbnailDoc& layout_;
    const LiveBackParam& geometry_;
    int pane_;
    AnnotationSettingsPort& settings_;
    const LayoutTestsPort* tests_;
    std::vector<std::shared_ptr<CBNLightDoc>>& testDocs_;
    std::optional<PaneDocFacade> paneDoc_;
};

// The test pictures that overlays kept from earlier paints, pinned while
// their documents are still the list's.
void PinShownTestDocs(const OverlayList& list, std::vector<std::shared_ptr<CBNLightDoc>>& pinned)
{
    const LayoutTestsPort* tests = LayoutTests();
    for (int i = 0; i < list.GetCount(); ++i) {
        const auto* box = dynamic_cast<const COverlayRect*>(list.GetAt(i));
        if (!box || !box->showTestImage || !box->testDoc)
            continue;
        const auto same = [box](const std::shared_ptr<CBNLightDoc>& doc) { return doc.get() == box->testDoc; };
        if (std::any_of(pinned.begin(), pinned.end(), same))
            continue;
        if (std::shared_ptr<CBNLightDoc> doc = tests ? tests->Table().PinListed(box->testDoc) : nullptr)
            pinned.push_back(std::move(doc));
    }
}

} // namespace

std::shared_ptr<const LayoutPaneAnnotations> ExpandLayoutPaneAnnotations(const CThumbnailDoc& layout,
                                                                         OverlayList* list,
                                                                         const LiveBackParam& geometry, int pane,
                                                                         CBNLightDoc* paneDoc, const Bitmap* shown)
{
    if (!list)
        return nullptr;
    auto expanded = std::make_shared<LayoutPaneAnnotations>();
    const LayoutContext context(layout, geometry, pane, paneDoc, shown, expanded->testDocs);
    expanded->texts = ExpandPaneAnnotations(*list, context);
    PinShownTestDocs(*list, expanded->testDocs);
    return expanded;
}

std::string AnnotationTextToDraw(const LayoutPaneAnnotations* expanded, const COverlayRect& object)
{
    if (!expanded || typeid(object) != typeid(COverlayRect))
        return object.text;
    for (const ExpandedAnnotation& entry : expanded->texts) {
        if (entry.object == &object)
            return entry.text;
    }
    return {};
}

const CBNLightDoc* AnnotationTestDocToDraw(const LayoutPaneAnnotations* expanded, const COverlayRect& object)
{
    if (!expanded || !object.showTestImage || !object.testDoc)
        return nullptr;
    for (const std::shared_ptr<CBNLightDoc>& doc : expanded->testDocs) {
        if (doc.get() == object.testDoc)
            return doc.get();
    }
    return nullptr;
}

bool AddLayoutAnnotation(CThumbnailDoc& layout, const AnnotationItem& item)
{
    const int panes = layout.GetLayoutCount();
    const int first = item.DistinationPosIndex < 0 ? 0 : item.DistinationPosIndex;
    const int last = item.DistinationPosIndex < 0 ? panes - 1 : item.DistinationPosIndex;
    bool added = false;
    for (int pane = first; pane <= last && pane < panes; ++pane) {
        OverlayListEdit list = layout.EditPaneOverlayList(pane);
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

void AddDefaultAnnotations(CThumbnailDoc& layout)
{
    std::vector<std::string> paths;
    SplitCStringToArray(AnnotationSettings().GetDefaultAnnotationFileList(), '|', paths);
    auto lock = layout.LockPicture();
    const auto hasRoom = [&layout](int pane) {
        const OverlayList* list = layout.GetPaneOverlayList(pane);
        return list && list->GetCount() < kMaxAnnotationsPerList;
    };
    for (const std::string& path : paths) {
        bool anyRoom = false;
        for (int pane = 0; pane < CThumbnailDoc::kMaxPanes; ++pane)
            anyRoom = anyRoom || hasRoom(pane);
        if (!anyRoom)
            return; // the rest need not be read
        std::string text;
        if (path.empty() || !ReadAdfText(path, text) || text.empty())
            continue;
        AnnotationItem item;
        item.FromJson(text);
        item.IsRelatedToFile = false;
        for (int pane = 0; pane < CThumbnailDoc::kMaxPanes; ++pane) {
            item.DistinationPosIndex = pane;
            std::unique_ptr<COverlayRect> overlay = CreateAnnotationOverlay(item, kManualAnnotationName);
            if (!overlay || !hasRoom(pane))
                continue;
            overlay->visible = 1;
            overlay->deletable = 1;
            layout.EditPaneOverlayList(pane)->Add(std::move(overlay));
        }
    }
}

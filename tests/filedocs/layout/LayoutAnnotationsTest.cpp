// Annotations where the layout draws its panes: the template is expanded for
// the frame shown, the control macros act on the overlay (a test's picture
// from the application's test list among them), analyses read the picture
// drawn, the template itself stays for the next paint, and a new layout
// starts with the annotations of the option's files.

#include "LayoutFixtures.h"

#include "filedocs/AnnotationSettings.h"
#include "filedocs/LayoutAnnotations.h"
#include "filedocs/LayoutMeasurement.h"
#include "filedocs/LayoutTests.h"
#include "overlay/AnnotationItem.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayRect.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>

namespace {

using layout_test::Layout;
using layout_test::PaneDoc;

// The application's test list: its table, and the entries a paint asked to
// have opened.
class FakeTests : public LayoutTestsPort {
public:
    FakeTests() { SetLayoutTests(this); }
    ~FakeTests() override { SetLayoutTests(nullptr); }
    const LayoutTestTable& Table() const override { return table; }
    void RequestOpen(int index) const override
    {
        std::lock_guard guard(lock_);
        asked_.push_back(index);
    }
    std::vector<std::string> GetTestLines() const override { return {}; }
    std::optional<win::SIZE> OpenTestImageSize(int) override { return std::nullopt; }
    std::vector<int> Asked() const
    {
        std::lock_guard guard(lock_);
        return asked_;
    }

    LayoutTestTable table;

private:
    mutable std::mutex lock_;
    mutable std::vector<int> asked_;
};

std::vector<std::unique_ptr<PaneDoc>> OnePane()
{
    std::vector<std::unique_ptr<PaneDoc>> docs;
    docs.push_back(std::make_unique<PaneDoc>(1000, 0, 99, 320, 240));
    return docs;
}

COverlayRect* Annotate(CThumbnailDoc& layout, const std::string& text)
{
    AnnotationItem item;
    item.X = 20;
    item.Y = 30;
    item.Width = 120;
    item.Height = 40;
    item.Text = text;
    item.FontSize = 24;
    auto lock = layout.LockPicture();
    auto note = CreateAnnotationOverlay(item, kManualAnnotationName);
    COverlayRect* raw = note.get();
    layout.EditPaneOverlayList(0)->Add(std::move(note));
    return raw;
}

// The picture of a one-pane layout at frame 7 with one annotation; `setUp`
// sees the pane's document and the annotation before the paint. A document
// the program shares (as it shares its recordings) has a measurement.
std::vector<uint8_t> PictureAtFrame7(const std::string& text, COverlayRect** overlay = nullptr,
                                     const std::function<void(PaneDoc&, COverlayRect&)>& setUp = {},
                                     const std::shared_ptr<PaneDoc>& shared = nullptr)
{
    Layout layout(shared ? std::vector<std::unique_ptr<PaneDoc>>() : OnePane(), 1, {0, 0, 400, 300});
    if (shared) {
        layout.doc.Panes()->SetPaneDoc(0, shared.get());
        layout.doc.UpdateLayoutBar();
    }
    COverlayRect* note = Annotate(layout.doc, text);
    if (setUp)
        setUp(shared ? *shared : *layout.panes[0], *note);
    layout.doc.SetCurFrame(BlockFrame(0, 7));
    if (overlay) {
        // What the paint left in the overlay, copied while it still lives.
        static COverlayRect copy("copy");
        copy.text = note->text;
        copy.backColor = note->backColor;
        copy.visible = note->visible;
        copy.showTestImage = note->showTestImage;
        copy.testDoc = note->testDoc;
        *overlay = &copy;
    }
    const ShownPicturePtr shown = layout.doc.GetShownPicture();
    const Bitmap& image = *shown->image;
    std::vector<uint8_t> pixels;
    for (int32_t y = 0; y < image.height(); ++y)
        pixels.insert(pixels.end(), image.row(y), image.row(y) + 3 * static_cast<size_t>(image.width()));
    return pixels;
}

TEST(LayoutAnnotations, TheShownTextIsTheTemplateExpandedForTheShownFrame)
{
    const std::vector<uint8_t> expanded = PictureAtFrame7("Frame $FILE_CURRENT_FRAME$");
    EXPECT_EQ(expanded, PictureAtFrame7("Frame 7"));
    EXPECT_NE(expanded, PictureAtFrame7("Frame 8"));
    EXPECT_NE(expanded, PictureAtFrame7("Frame $FILE_CURRENT_FRAME_$"));
}

TEST(LayoutAnnotations, ControlMacrosActAndTheTemplateStays)
{
    COverlayRect* after = nullptr;
    const std::vector<uint8_t> red = PictureAtFrame7("x$SET_BG_COLOR(255,0,0)$", &after);
    EXPECT_EQ(after->backColor, 0x0000FFu);
    EXPECT_EQ(after->text, "x$SET_BG_COLOR(255,0,0)$");
    PictureAtFrame7("$SET_VISIBLE(0)$", &after);
    EXPECT_EQ(after->visible, 0);
    EXPECT_EQ(PictureAtFrame7("$SET_VISIBLE(0)$"), PictureAtFrame7("$ANNOTATION_DELETE$"))
        << "a hidden annotation draws nothing, as a deleted one";
}

// Pixels of the test document's colour (green 0x10) in the picture.
int TestPicturePixels(const std::vector<uint8_t>& picture)
{
    int count = 0;
    for (size_t i = 0; i + 2 < picture.size(); i += 3)
        count += picture[i + 1] == 0x10 && picture[i + 2] == 0x20 ? 1 : 0;
    return count;
}

struct TestPictureCase {
    const char* name;
    std::string text;
    bool withList;
    bool open;     // the entry's document is open
    bool keptDoc;  // the overlay kept the document from an earlier paint
    bool listed;   // the document is still an entry's
    bool shown;
    bool asksOpen; // entry 0 is asked to be opened
};

class LayoutTestPicture : public testing::TestWithParam<TestPictureCase> {};

TEST_P(LayoutTestPicture, ShowsAnOpenListedTestOnly)
{
    const TestPictureCase& c = GetParam();
    PaneDoc test(1000, 0, 99, 64, 48, "/tests/Test_B/other.avi");
    test.mark = 0x10;
    test.LoadFrame(BlockFrame(0, 3));
    std::optional<FakeTests> tests;
    if (c.withList) {
        tests.emplace();
        tests->table.SetEntries({c.open && c.listed ? &test : nullptr});
    }
    COverlayRect* after = nullptr;
    const std::vector<uint8_t> picture = PictureAtFrame7(c.text, &after, [&](PaneDoc&, COverlayRect& box) {
        if (c.keptDoc) {
            box.showTestImage = 1;
            box.testDoc = &test;
        }
    });
    EXPECT_EQ(TestPicturePixels(picture) > 1000, c.shown);
    EXPECT_EQ(after->showTestImage == 1 && after->testDoc == &test, c.shown || (c.keptDoc && !c.listed));
    if (tests) {
        const std::vector<int> asked = tests->Asked();
        EXPECT_EQ(!asked.empty(), c.asksOpen);
        EXPECT_EQ(std::count(asked.begin(), asked.end(), 0), static_cast<ptrdiff_t>(asked.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTestPicture,
    testing::Values(TestPictureCase{"Listed", "$IMAGE_TEST(0)$", true, true, false, true, true, false},
                    TestPictureCase{"PastTheList", "$IMAGE_TEST(1)$", true, true, false, true, false, false},
                    TestPictureCase{"NoList", "$IMAGE_TEST(0)$", false, true, false, true, false, false},
                    TestPictureCase{"NotOpenYet", "$IMAGE_TEST(0)$", true, false, false, true, false, true},
                    TestPictureCase{"KeptAndListed", "x", true, true, true, true, true, false},
                    TestPictureCase{"KeptButLeftTheList", "x", true, true, true, false, false, false}),
    [](const testing::TestParamInfo<TestPictureCase>& info) { return std::string(info.param.name); });

TEST(LayoutAnnotations, BrightnessAnalysesReadThePictureDrawn)
{
    int analysis = 0;
    const auto measure = [&analysis](PaneDoc& doc, COverlayRect&) {
        DocMeasurement* measurement = MeasurementOf(&doc, true);
        const IMPointData* point = measurement->points.AddPoint("0", 10, 10, 0);
        IMAnalysisData* brightness = measurement->analyses.Add(IMAnalysisBrightness, 0);
        brightness->pointIds = {point->id};
        analysis = static_cast<int>(brightness->id);
        PublishMarks(&doc, CopyMarks(measurement->points, measurement->analyses));
    };
    const auto picture = [&measure](const std::string& text) {
        return PictureAtFrame7(text, nullptr, measure, std::make_shared<PaneDoc>(1000, 0, 99, 320, 240));
    };
    const std::vector<uint8_t> expanded = picture("$ANALYSIS_VALUE(1)$");
    ASSERT_EQ(analysis, 1);
    // The frame's pixels: red 0x20, green 0x80, blue the frame number.
    EXPECT_EQ(expanded, picture("(32,128,7)"));
    EXPECT_NE(expanded, picture(""));
}

TEST(LayoutAnnotations, NewAnnotationsGoToTheChosenPanesOnTop)
{
    std::vector<std::unique_ptr<PaneDoc>> docs;
    for (int i = 0; i < 4; ++i)
        docs.push_back(std::make_unique<PaneDoc>(1000, 0, 99, 64, 48));
    Layout layout(std::move(docs), 4);
    AnnotationItem item;
    item.Text = "$FILE_NAME$";
    item.DistinationPosIndex = -1;
    EXPECT_TRUE(AddLayoutAnnotation(layout.doc, item));
    item.DistinationPosIndex = 2;
    EXPECT_TRUE(AddLayoutAnnotation(layout.doc, item));
    item.Type = 2; // an arrow: nothing to show
    EXPECT_FALSE(AddLayoutAnnotation(layout.doc, item));
    const std::array<int, 4> expected{1, 1, 2, 1};
    for (int pane = 0; pane < 4; ++pane) {
        const OverlayList* list = layout.doc.GetPaneOverlayList(pane);
        const int before = pane == 2 ? 2 : 1;
        ASSERT_GE(list->GetCount(), before);
        int annotations = 0;
        for (int i = 0; i < list->GetCount(); ++i)
            annotations += list->GetAt(i)->GetName() == kManualAnnotationName ? 1 : 0;
        EXPECT_EQ(annotations, expected[static_cast<size_t>(pane)]) << pane;
        EXPECT_EQ(list->GetAt(list->GetCount() - 1)->GetName(), kManualAnnotationName) << "on top";
    }
}

// The option's files as the settings hold them.
class FileListSettings : public AnnotationSettingsPort {
public:
    explicit FileListSettings(std::string list) : list_(std::move(list)) { SetAnnotationSettings(this); }
    ~FileListSettings() override { SetAnnotationSettings(nullptr); }
    bool HasStore() const override { return true; }
    std::string GetDefaultAnnotationFileList() const override { return list_; }

private:
    std::string list_;
};

std::vector<AnnotationItem> PaneAnnotations(const CThumbnailDoc& layout, int pane)
{
    std::vector<AnnotationItem> items;
    const OverlayList* list = layout.GetPaneOverlayList(pane);
    for (int i = 0; list && i < list->GetCount(); ++i) {
        const auto* box = dynamic_cast<const COverlayRect*>(list->GetAt(i));
        if (box && box->GetName() == kManualAnnotationName && box->visible && box->deletable)
            items.push_back(AnnotationItem::FromOverlay(*box));
    }
    return items;
}

TEST(LayoutAnnotations, ANewLayoutShowsTheOptionsFilesOnEveryPane)
{
    testing_support::TempDir dir;
    AnnotationItem first;
    first.Text = "first $FILE_NAME$";
    first.IsRelatedToFile = true;
    first.DistinationPosIndex = -1;
    AnnotationItem arrow;
    arrow.Type = 2;
    AnnotationItem second;
    second.Text = "second";
    second.X = 40;
    ASSERT_TRUE(WriteAdfFile((dir / "first.adf").string(), first));
    ASSERT_TRUE(WriteAdfFile((dir / "arrow.adf").string(), arrow));
    ASSERT_TRUE(WriteAdfFile((dir / "second.adf").string(), second));
    dir.write("empty.adf", "");
    std::filesystem::create_directories(dir / "folder.adf");
    dir.write("large.adf", std::string(static_cast<size_t>(kMaxAdfFileBytes) + 1, ' '));
    std::string list;
    for (const char* name : {"first.adf", "missing.adf", "", "folder.adf", "arrow.adf", "empty.adf", "large.adf"})
        list += "|" + (dir / name).string();
    list += "|/dev/zero|" + (dir / "second.adf").string();
    const FileListSettings settings(list);

    CThumbnailDoc layout;
    for (int pane = 0; pane < CThumbnailDoc::kMaxPanes; ++pane) {
        const std::vector<AnnotationItem> items = PaneAnnotations(layout, pane);
        ASSERT_EQ(items.size(), 2u) << pane;
        EXPECT_EQ(items[0].Text, first.Text);
        EXPECT_EQ(items[1].Text, second.Text);
        EXPECT_EQ(items[1].X, 40.0);
        for (const AnnotationItem& item : items) {
            EXPECT_EQ(item.DistinationPosIndex, pane);
            EXPECT_FALSE(item.IsRelatedToFile);
        }
        const OverlayList* overlays = layout.GetPaneOverlayList(pane);
        EXPECT_EQ(overlays->GetAt(overlays->GetCount() - 1)->GetName(), kManualAnnotationName) << "on top";
    }
}

TEST(LayoutAnnotations, TheOptionsFilesFillAPaneListNoFurtherThanItsLimit)
{
    testing_support::TempDir dir;
    AnnotationItem item;
    item.Text = "again";
    const std::string path = (dir / "again.adf").string();
    ASSERT_TRUE(WriteAdfFile(path, item));
    std::string list;
    for (int i = 0; i < kMaxAnnotationsPerList + 50; ++i)
        list += "|" + path;
    const FileListSettings settings(list);
    CThumbnailDoc layout;
    for (int pane = 0; pane < CThumbnailDoc::kMaxPanes; ++pane)
        EXPECT_EQ(layout.GetPaneOverlayList(pane)->GetCount(), kMaxAnnotationsPerList) << pane;
}

TEST(LayoutAnnotations, WithoutTheOptionANewLayoutHasNoAnnotations)
{
    CThumbnailDoc layout;
    for (int pane = 0; pane < CThumbnailDoc::kMaxPanes; ++pane)
        EXPECT_TRUE(PaneAnnotations(layout, pane).empty()) << pane;
}

} // namespace

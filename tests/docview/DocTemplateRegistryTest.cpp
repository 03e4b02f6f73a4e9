// Document kinds by position: matching a path to its kind, the open
// dialog's filter, the open functions with their failure message, and
// closing the documents of a kind.

#include "docview/DocTemplateRegistry.h"
#include "docview/DocTestKinds.h"
#include "docview/DocTestPorts.h"
#include "docview/LoadCancels.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

const char* const kDocStrings[] = {
    "\nTvrs\n\nTVRS File (*.tvr;*.kof)\n.tvr;*.kof\nTvrs.Document\nTvrs Document\n\n",
    "\nAvi\n\nAVI File (*.avi)\n.avi\nAvi.Document\nAvi Document\n\n",
    "\nThumbnail\n\nThumbnail File\n\nThumbnail.Document\nThumbnail Document\n\n",
    "\nBmp\n\nBitmap File (*.bmp)\n.bmp\nBmp.Document\nBmp Document\n\n",
    "\nJpg\n\nJpeg File (*.jpg)\n.jpg\nJpg.Document\nJpg Document\n\n",
    "\nTif\n\nTIFF File (*.tif)\n.tif\nTif.Document\nTif Document\n\n",
    "\nWmv\n\nWMV File (*.wmv)\n.wmv\nWmv.Document\nWmv Document\n\n",
    "\nThumbnail\n\nThumbnail File\n\nThumbnail.Document\nThumbnail Document\n\n",
};

// A kind whose documents open any path not in `refused` and count what is
// done to them.
class FakeKind : public DocKindTemplate {
public:
    FakeKind(int kind, std::string strings) : kind_(kind), strings_(std::move(strings)) {}
    ~FakeKind() override
    {
        for (auto& d : docs_)
            d->StopPlayer();
    }
    std::string DocStrings() const override { return strings_; }
    CBNLightDoc* OpenDocumentFile(const std::string& path, bool makeVisible) override
    {
        opens.push_back(path);
        visible.push_back(makeVisible);
        if (refused.count(path))
            return nullptr;
        if (cancelled.count(path)) {
            CountCancelledLoad(); // as a document's wave load that its user cancelled
            return nullptr;
        }
        auto doc = std::make_shared<TestDoc>(kind_);
        if (path.empty() ? !doc->OnNewDocument() : !doc->OnOpenDocument(path))
            return nullptr;
        docs_.push_back(std::move(doc));
        return docs_.back().get();
    }
    std::vector<CBNLightDoc*> Documents() const override
    {
        std::vector<CBNLightDoc*> out;
        for (const auto& d : docs_)
            out.push_back(d.get());
        return out;
    }
    // As the window framework does: each document through its close.
    bool CloseAllDocuments() override
    {
        closedAll += !docs_.empty();
        bool all = true;
        for (const std::shared_ptr<TestDoc>& doc : std::vector(docs_))
            all &= doc->CarryOutClose(0, [&] { std::erase(docs_, doc); });
        return all;
    }

    std::set<std::string> refused;
    std::set<std::string> cancelled;
    std::vector<std::string> opens;
    std::vector<bool> visible;
    int closedAll = 0;

private:
    int kind_;
    std::string strings_;
    std::vector<std::shared_ptr<TestDoc>> docs_;
};

struct Registry {
    Registry()
    {
        for (int n = 0; n < 8; ++n) {
            auto kind = std::make_unique<FakeKind>(n, kDocStrings[n]);
            kinds.push_back(kind.get());
            registry.AddTemplate(std::move(kind));
        }
        registry.SetKindDefaults([this](CBNLightDoc&) { ++defaults; });
    }
    FakeSettings settings;
    DocTemplateRegistry registry;
    std::vector<FakeKind*> kinds;
    int defaults = 0;
};

std::string Nul(std::initializer_list<const char*> parts)
{
    std::string out;
    for (const char* p : parts) {
        out += p;
        out += '\0';
    }
    return out;
}

TEST(DocStrings, FieldsBetweenLineBreaks)
{
    EXPECT_EQ(GetDocString(kDocStrings[0], DocStringIndex::DocName), "Tvrs");
    EXPECT_EQ(GetDocString(kDocStrings[0], DocStringIndex::FilterName), "TVRS File (*.tvr;*.kof)");
    EXPECT_EQ(GetDocString(kDocStrings[0], DocStringIndex::FilterExt), ".tvr;*.kof");
    EXPECT_EQ(GetDocString(kDocStrings[2], DocStringIndex::FilterExt), "");
    EXPECT_EQ(GetDocString(kDocStrings[1], DocStringIndex::RegFileTypeName), "Avi Document");
    EXPECT_EQ(GetDocString("\nonly", DocStringIndex::FilterName), ""); // short strings: empty fields
}

struct MatchCase {
    const char* name;
    const char* path;
    const char* filterExt;
    int expected;
};

class DocTypeMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(DocTypeMatch, ByOpenPathThenExtensionIgnoringCase)
{
    const std::vector<std::string> open{"/data/open.tvr"};
    EXPECT_EQ(MatchDocType(GetParam().path, GetParam().filterExt, open), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocTypeMatch,
    ::testing::Values(MatchCase{"FirstExtension", "/d/run.tvr", ".tvr;*.kof", kYesAttemptNative},
                      MatchCase{"SecondExtension", "/d/run.kof", ".tvr;*.kof", kYesAttemptNative},
                      MatchCase{"UpperCaseFromCameraMedia", "/media/CAM/RUN1.KOF", ".tvr;*.kof", kYesAttemptNative},
                      MatchCase{"MixedCaseAvi", "/d/Clip.Avi", ".avi", kYesAttemptNative},
                      MatchCase{"OtherExtension", "/d/run.avi", ".tvr;*.kof", kYesAttemptForeign},
                      MatchCase{"NoExtension", "/d/run", ".tvr;*.kof", kYesAttemptForeign},
                      MatchCase{"DotInFolderOnly", "/d.tvr/run", ".tvr;*.kof", kYesAttemptForeign},
                      MatchCase{"EmptyFilterExtension", "/d/a.lay", "", kYesAttemptForeign},
                      MatchCase{"AlreadyOpen", "/data/open.tvr", ".tvr;*.kof", kYesAlreadyOpen},
                      MatchCase{"OpenPathDiffersInCase", "/data/OPEN.tvr", ".tvr;*.kof", kYesAttemptNative}),
    [](const auto& info) { return std::string(info.param.name); });

struct FilterCase {
    const char* name;
    std::vector<int> positions;
    bool all;
    std::string expected;
};

class OpenFileFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(OpenFileFilter, ListsTheKindsAndTheAllEntry)
{
    Registry r;
    EXPECT_EQ(r.registry.BuildOpenFileFilter(GetParam().positions, GetParam().all), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenFileFilter,
    ::testing::Values(
        FilterCase{"TwoKindsWithAll",
                   {0, 1},
                   true,
                   Nul({"TVRS File (*.tvr;*.kof)", "*.tvr;*.kof", "AVI File (*.avi)", "*.avi",
                        "image file(*.tvr;*.kof;*.avi;)", "*.tvr;*.kof;*.avi;"})},
        FilterCase{"WithoutAll", {3}, false, Nul({"Bitmap File (*.bmp)", "*.bmp"})},
        FilterCase{"EmptyListWithAll", {}, true, Nul({"image file()", ""})},
        FilterCase{"EmptyListAlone", {}, false, std::string(1, '\0')},
        FilterCase{"ThumbnailContributesStar", {2}, true, Nul({"Thumbnail File", "*", "image file(*;)", "*;"})},
        FilterCase{"UnknownPositionsSkipped", {9, -1, 6}, false, Nul({"WMV File (*.wmv)", "*.wmv"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DocTemplateRegistry, NoTemplatePastTheLastKind)
{
    Registry r;
    EXPECT_EQ(r.registry.GetDocTemplate(7), r.kinds[7]);
    EXPECT_EQ(r.registry.GetDocTemplate(8), nullptr); // a camera kind
    EXPECT_EQ(r.registry.GetDocTemplate(-1), nullptr);
    EXPECT_EQ(DocTemplateRegistry::CloseDocsOfTemplate(nullptr), 0);
    EXPECT_EQ(r.registry.CloseDocsOfKind(3), 0); // no documents: nothing called
    EXPECT_EQ(r.kinds[3]->closedAll, 0);
    EXPECT_FALSE(r.registry.HasDocOfKind(42));
}

class TempFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("varir_reg_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Make(const std::string& name)
    {
        const std::string path = (dir / name).string();
        std::ofstream(path) << "x";
        return path;
    }
    std::filesystem::path dir;
};

TEST_F(TempFiles, OpeningPicksTheKindByExtensionAndReturnsAnOpenDocument)
{
    Registry r;
    ui::MessageBoxAnswers boxes;
    const std::string avi = Make("clip.AVI");
    CBNLightDoc* doc = r.registry.OpenDocumentFile(avi);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetDocType(), DocTemplateRegistry::kAvi);
    EXPECT_EQ(r.kinds[1]->visible, std::vector<bool>{false}); // the frame shows itself later
    EXPECT_EQ(r.defaults, 1);
    EXPECT_TRUE(r.registry.HasDocOfKind(1));
    // The same path again: the open document, nothing opened twice.
    EXPECT_EQ(r.registry.OpenDocumentFile(avi), doc);
    EXPECT_EQ(r.kinds[1]->opens.size(), 1u);

    const std::string kof = Make("run.KOF");
    CBNLightDoc* recorded = r.registry.OpenDocumentFile(kof, false, 3);
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(recorded->GetDocType(), DocTemplateRegistry::kRecorded);
    EXPECT_EQ(recorded->GetAutoMode(), 3);
    EXPECT_TRUE(boxes.Asked().empty());

    EXPECT_EQ(r.registry.CloseDocsOfKind(1), 1);
    EXPECT_EQ(r.kinds[1]->closedAll, 1);
    EXPECT_FALSE(r.registry.HasDocOfKind(1));
}

struct FailCase {
    const char* name;
    const char* file;   // made in the folder; empty: the folder itself
    bool refusedByKind; // the kind's open code refuses the file (damaged)
};

class OpenFailure : public TempFiles, public ::testing::WithParamInterface<FailCase> {};

TEST_P(OpenFailure, ShowsTheMessageWithThePathAndGivesNull)
{
    Registry r;
    ui::MessageBoxAnswers boxes;
    const std::string path = *GetParam().file ? Make(GetParam().file) : dir.string();
    for (FakeKind* kind : r.kinds)
        if (GetParam().refusedByKind)
            kind->refused.insert(path);
    EXPECT_EQ(r.registry.OpenDocumentFile(path), nullptr);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "Failed in the file opening. \n" + path);
    EXPECT_EQ(r.defaults, 0);
    EXPECT_EQ(r.registry.Pending(), PendingOpenValues{});
}

TEST_F(TempFiles, AnOpenWhoseLoadTheUserCancelledTellsNothing)
{
    Registry r;
    ui::MessageBoxAnswers boxes;
    const std::string path = Make("slow.zwf");
    for (FakeKind* kind : r.kinds)
        kind->cancelled.insert(path);
    EXPECT_EQ(r.registry.OpenWaveDoc(path, 0), nullptr);
    EXPECT_TRUE(boxes.Asked().empty());
    // The next failed open tells again.
    for (FakeKind* kind : r.kinds)
        kind->refused.insert(path);
    EXPECT_EQ(r.registry.OpenWaveDoc(path, 0), nullptr);
    EXPECT_EQ(boxes.Asked().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenFailure,
                         ::testing::Values(FailCase{"UnknownKind", "notes.txt", false},
                                           FailCase{"NoExtension", "README", false},
                                           FailCase{"DamagedAvi", "broken.avi", true},
                                           FailCase{"DamagedRecording", "broken.tvr", true},
                                           FailCase{"AFolder", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TempFiles, RecordedFileOpenRestoresThePendingValuesOnEveryPath)
{
    Registry r;
    ui::MessageBoxAnswers boxes;
    const PendingOpenValues passed{7, 8, 9, 0};
    // A folder is no recording: the message, and the values rest again.
    EXPECT_EQ(r.registry.OpenRecordedFileDoc(dir.string(), true, 0, passed, -1), nullptr);
    EXPECT_EQ(r.kinds[0]->opens.size(), 0u);
    EXPECT_EQ(r.registry.Pending(), PendingOpenValues{});
    EXPECT_EQ(boxes.Asked().size(), 1u);

    const std::string tvr = Make("a.tvr");
    CBNLightDoc* doc = r.registry.OpenRecordedFileDoc(tvr, true, 2, passed, 3);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetSiFontSizeType(), 3);
    EXPECT_EQ(doc->GetAutoMode(), 2);
    EXPECT_EQ(r.registry.Pending(), PendingOpenValues{});
}

TEST(DocTemplateRegistry, WithoutTemplatesNothingOpensAndNothingIsShown)
{
    FakeSettings settings;
    DocTemplateRegistry empty;
    ui::MessageBoxAnswers boxes;
    EXPECT_EQ(empty.OpenKindDoc(1, "/x.avi", 0), nullptr);
    EXPECT_EQ(empty.OpenAviDoc("/x.avi", 0), nullptr);
    EXPECT_EQ(empty.OpenBmpDoc("/x.bmp", 0), nullptr);
    EXPECT_EQ(empty.OpenJpegDoc("/x.jpg", 0), nullptr);
    EXPECT_EQ(empty.OpenTiffDoc("/x.tif", 0), nullptr);
    EXPECT_EQ(empty.OpenWmvDoc("/x.wmv", 0), nullptr);
    EXPECT_EQ(empty.OpenWaveDoc("/x.wav", 0), nullptr);
    EXPECT_EQ(empty.OpenThumbnailDoc(), nullptr);
    EXPECT_EQ(empty.GetThumbnailDoc(), nullptr);
    EXPECT_TRUE(boxes.Asked().empty());
}

} // namespace

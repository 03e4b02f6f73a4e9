// The camera frame's automatic-conversion set-up after a download: what it
// reads of its document for each kind, where OK puts the job, and that
// Cancel leaves the document's marks and the main frame's lists as they
// were.

#include "CameraFrameFixture.h"

#include <climits>

namespace {

using namespace camframetest;

// The document's two sides answer with texts that show which was read.
class ConvDoc : public ScriptedCameraDoc {
public:
    using ScriptedCameraDoc::ScriptedCameraDoc;
    std::string* GetRecColorType() override { return &recColor; }
    std::string* GetColorTypeTextRef() override { return &playColor; }
    std::string GetRecChroma() override { return recChroma; }
    std::string GetPlayChroma() override { return playChroma; }
    std::string GetRecFrameRateStr() override { return "2000"; }
    BlockFrame GetSceneStartFrame(int32_t rate, bool) override { return BlockFrame(1, -rate); }
    BlockFrame GetSceneEndFrame(int32_t rate, bool) override { return BlockFrame(1, rate); }
    BlockFrame TimeToBlockFrame(int32_t rate) override { return BlockFrame(2, -rate); }
    BlockFrame TimeToBlockFrameEnd(int32_t rate) override { return BlockFrame(2, rate); }
    std::string GetRecMethod() override { return "NORMAL"; }

    std::string recColor = "RGB";
    std::string playColor = "MONO";
    std::string recChroma = "10%";
    std::string playChroma = " 0 %";
};

// The fields it was given go to the test, as the dialog is gone once the
// set-up returns.
class ScriptedConvDialog : public AutoConvDialogPort {
public:
    explicit ScriptedConvDialog(AutoConvDialogFields& seen) : fields(seen) {}
    int Run(const AutoConvDialogFields& f, AutoConvChoice& choice) override
    {
        fields = f;
        if (answer == 1) {
            choice.path = "/conv/out/take.avi";
            choice.selStart = BlockFrame(3, 10);
            choice.selEnd = BlockFrame(3, 20);
            choice.type.type = 11;
        }
        return answer;
    }
    int answer = 1;
    AutoConvDialogFields& fields;
};

class JobLists : public AutoConvJobListsPort {
public:
    void ClearContConvList1() override { calls.push_back("clear 1"); }
    void ClearContConvList2() override { calls.push_back("clear 2"); }
    void SetContConvList1(const conversion::ContFCParams& jobs) override { Take("set 1", jobs); }
    void SetContConvList2(const conversion::ContFCParams& jobs) override { Take("set 2", jobs); }
    void Take(const char* call, const conversion::ContFCParams& jobs)
    {
        calls.push_back(call);
        stored = jobs.jobs;
    }
    std::vector<std::string> calls;
    std::vector<conversion::FCParam> stored;
};

class SceneBar : public RecordingBar {
public:
    using RecordingBar::RecordingBar;
    bool HasActiveItem() const override { return activeItem; }
    std::string GetSaveExtension() const override { return "tvr"; }
    // The job of the document's scene gives the dialog its folder.
    bool FillSceneJob(const CDevCtlDoc&, conversion::FCParam& job) const override
    {
        if (!scene)
            return false;
        job.SetDstFolder(scene->outputFolder);
        return true;
    }
    bool activeItem = true;
};

class AutoConversion : public CameraFrame {
protected:
    void SetUp() override
    {
        CameraFrame::SetUp();
        services.bar = sceneBar;
        sceneBar->scene = FrameDownloadScene{5, "/conv/scene", ""};
        services.autoConv->lists = lists;
        services.autoConv->makeDialog = [this](QWidget*, const CDevCtlDoc&, const conversion::SizeTable& pending,
                                               bool tvrSaveMode) -> std::unique_ptr<AutoConvDialogPort> {
            pendingSeen = pending;
            tvrSaveModeSeen = tvrSaveMode;
            auto made = std::make_unique<ScriptedConvDialog>(seen);
            made->answer = answer;
            ++dialogs;
            return made;
        };
        makeDocument = [this]() -> std::unique_ptr<ui::Document> { return std::make_unique<ConvDoc>(log); };
        Open();
        convDoc = static_cast<ConvDoc*>(cameraFrame->GetActiveDocument());
        convDoc->SetSaveFilePath("/rec/cam_1.tvr");
        convDoc->SetFirstMark(BlockFrame(7, 1));
        convDoc->SetSecondMark(BlockFrame(7, 2));
    }

    std::shared_ptr<SceneBar> sceneBar = std::make_shared<SceneBar>(log);
    std::shared_ptr<JobLists> lists = std::make_shared<JobLists>();
    int answer = 1;
    int dialogs = 0;
    AutoConvDialogFields seen;
    conversion::SizeTable pendingSeen;
    bool tvrSaveModeSeen = false;
    ConvDoc* convDoc = nullptr;
};

TEST_F(AutoConversion, KindChoosesTheSideAndTheListTheJobGoesTo)
{
    struct Case {
        int32_t kind;
        int32_t second;
        const char* colour;
        BlockFrame first;
        BlockFrame last;
        std::vector<std::string> calls;
    };
    // Recording side: rate 2000 from the recording rate text; recorded
    // side: 500 from the play rate text; the recorded side's chroma of 0
    // makes it "BW".
    const Case cases[] = {
        {0, 0, "BW", BlockFrame(2, -500), BlockFrame(2, 500), {"clear 1", "set 1"}},
        {0, 1, "BW", BlockFrame(2, -500), BlockFrame(2, 500), {"clear 2", "set 2"}},
        {1, 1, "RGB", BlockFrame(1, -2000), BlockFrame(1, 2000), {"clear 2", "set 1"}},
        {1, 0, "RGB", BlockFrame(1, -2000), BlockFrame(1, 2000), {"clear 1", "set 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " second " << c.second);
        lists->calls.clear();
        const conversion::SizeTable pending{{"/conv", 4096}};
        EXPECT_EQ(cameraFrame->PrepareAutoConversion(c.kind, c.second, pending, true), 1);
        ASSERT_GT(dialogs, 0);
        EXPECT_EQ(pendingSeen, pending) << "the bar's size-check data reach the dialog";
        EXPECT_TRUE(tvrSaveModeSeen);
        const AutoConvDialogFields& f = seen;
        EXPECT_EQ(f.colorType, c.colour);
        EXPECT_EQ(f.fullFirst, c.first);
        EXPECT_EQ(f.fullLast, c.last);
        EXPECT_EQ(f.source.srcPath, "/rec/cam_1.tvr");
        EXPECT_EQ(f.initialFolder, "/conv/scene");
        EXPECT_EQ(f.fileName, "/conv/scene/cam_1");
        EXPECT_EQ(f.defaultFile, "/conv/scene/cam_1.tvr") << "the bar's save extension";
        EXPECT_EQ(f.recMethod, "NORMAL");
        EXPECT_EQ(lists->calls, c.calls);
        ASSERT_EQ(lists->stored.size(), 1u);
        EXPECT_EQ(lists->stored[0].dstFolder, "/conv/out");
        EXPECT_EQ(lists->stored[0].dstName, "take.avi");
        EXPECT_EQ(convDoc->GetFirstMark(), BlockFrame(3, 10)) << "the chosen range becomes the marks";
        EXPECT_EQ(convDoc->GetSecondMark(), BlockFrame(3, 20));
        EXPECT_EQ(convDoc->GetConvFallback().outputType, 11);
    }
}

TEST_F(AutoConversion, CancelRestoresTheMarksAndTouchesNoList)
{
    answer = 2;
    EXPECT_EQ(cameraFrame->PrepareAutoConversion(0, 0, {}, false), 2);
    ASSERT_EQ(dialogs, 1);
    EXPECT_EQ(seen.selStart, BlockFrame(2, -500)) << "no stored range: the span is the selection";
    EXPECT_EQ(convDoc->GetFirstMark(), BlockFrame(7, 1));
    EXPECT_EQ(convDoc->GetSecondMark(), BlockFrame(7, 2));
    EXPECT_TRUE(lists->calls.empty());
}

TEST_F(AutoConversion, WithoutPlayDataTheSelectionKeepsTheSpansBlocks)
{
    convDoc->noPlayData = true;
    EXPECT_EQ(cameraFrame->PrepareAutoConversion(0, 0, {}, false), 1);
    EXPECT_EQ(convDoc->GetFirstMark(), BlockFrame(2, 10));
    EXPECT_EQ(convDoc->GetSecondMark(), BlockFrame(2, 20));
    sceneBar->activeItem = false;
    EXPECT_EQ(cameraFrame->PrepareAutoConversion(1, 0, {}, false), 1);
    EXPECT_EQ(seen.defaultFile, "") << "no active camera item in the bar";
}

} // namespace

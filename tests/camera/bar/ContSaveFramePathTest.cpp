// The continuous save as the cameras' frames drive it: the family handler's
// save calls reach the camera's frame, the frame's download steps post to
// the bar (0x8013), the bar hands them back to the frame, and the frame's
// save end starts the next camera or ends the save.
// A scene reads "Saved" only once its recorded-data file opens through the
// converter server with the frames the camera was asked for.

#include "IgnoringFrameEvents.h"
#include "ContSaveFixture.h"
#include "camera/docs/CameraFrameEvents.h"
#include "camera/docs/CameraFrameMessages.h"
#include "outside/tvrs/ConverterClass.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace camerabar;
using bartest::SegmentCamera;

namespace {

// The camera frame's download side over the bar's frame port: the bar's
// messages go to the frame's download steps as the frame's message map
// sends them, and the family handler's calls go to its save calls.
class DownloadFrame : public ui::MessageTarget, public bartest::IgnoringFrameEvents {
public:
    DownloadFrame(CSarnBar& bar, CDevCtlDoc& doc)
        : port_(bar), sequence_(port_, mainFrame_, dialogs_), doc_(doc), own_(std::make_shared<Posts>())
    {
        sequence_.SetFrameTarget(own_);
    }
    bool PostMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool PostMessage(uint32_t, uintptr_t, intptr_t, std::unique_ptr<ui::MessagePayload>) override { return true; }
    bool SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        switch (msg) {
        case camframe::kMsgSaveProgress: sequence_.OnSaveProgressMsg(&doc_, wParam, lParam); break;
        case camframe::kMsgDownloadMonitor: sequence_.OnDownloadMonitorMsg(&doc_); break;
        case camframe::kMsgSaveEnd:
            sequence_.OnSaveEndMsg();
            if (wParam == reinterpret_cast<uintptr_t>(&doc_))
                sequence_.DloadEnd_Next(doc_);
            break;
        default: break;
        }
        return true;
    }
    bool IsAlive() const override { return true; }

    void SaveStart(int32_t node, const std::string& sizeText) override { sequence_.SaveStart(node, sizeText); }
    void SaveProgress(int32_t node, const std::string& text) override { sequence_.SaveProgress(&doc_, node, text); }
    void SaveEnd(int32_t node) override { sequence_.SaveEnd(&doc_, node); }

private:
    // The frame's own posts (the dialog's opening) are not needed here.
    struct Posts : ui::MessageTarget {
        bool PostMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
        bool PostMessage(uint32_t, uintptr_t, intptr_t, std::unique_ptr<ui::MessagePayload>) override { return true; }
        bool SendMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
        bool IsAlive() const override { return true; }
    };
    SarnBarFramePort port_;
    CameraMainFramePort mainFrame_;
    CameraDownloadDialogs dialogs_;
    CameraDownloadSequence sequence_;
    CDevCtlDoc& doc_;
    std::shared_ptr<Posts> own_;
};

class ContSaveFramePath : public ::testing::Test, public bartest::ContSaveFixture {
protected:
    static void SetUpTestSuite() { tvrs::RegisterConverterClass(); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    std::shared_ptr<SegmentCamera> Camera(int32_t node, const std::string& name)
    {
        auto doc = AddCamera(kFamilyV5, node, name, "bz8", name);
        doc->askedFrames = 6;
        doc->writtenFrames = 6;
        ownFrames.push_back(std::make_unique<DownloadFrame>(*bar, *doc));
        bar->SetNodeEntry(kFamilyV5, node, doc.get(), ownFrames.back().get(), ownFrames.back().get());
        cameras.push_back(doc);
        return doc;
    }
    // Collected, each scene a recorded-data file of its own.
    void CollectRecordedData()
    {
        Collect(cameras);
        for (size_t i = 0; i < cameras.size(); ++i) {
            SceneParam& scene = *bar->Downloads().SaveList().GetScene(static_cast<int>(i));
            scene.m_ConvType.type = 5;
            scene.SetOutputBase((folder.path() / (cameras[i]->name + ".tvr")).string().c_str());
        }
    }
    // The camera's whole save as its family's handler reports it to the
    // camera's frame: start, progress, end.
    void SavesAndEnds(SegmentCamera& doc)
    {
        DownloadFrame& frame = *ownFrames[static_cast<size_t>(doc.GetNodeNumber() - 1)];
        frame.SaveStart(doc.GetNodeNumber(), "600");
        Settle();
        for (const char* done : {"300", "600"}) {
            frame.SaveProgress(doc.GetNodeNumber(), done);
            Settle();
        }
        frame.SaveEnd(doc.GetNodeNumber());
        Settle();
    }
    int32_t State(int index) { return bar->Downloads().SaveList().GetScene(index)->m_iDlState; }
    std::vector<std::string> Saves() const { return LinesEndingWith(" save"); }

    std::vector<std::unique_ptr<DownloadFrame>> ownFrames;
    std::vector<std::shared_ptr<SegmentCamera>> cameras;
};

TEST_F(ContSaveFramePath, TheCamerasEventsCarryTheSaveToItsSingleEnd)
{
    host->settings.option.multiDlCnt = 2;
    auto a = Camera(1, "a");
    auto b = Camera(2, "b");
    b->writtenFrames = 4; // the camera's file lacks two frames
    auto c = Camera(3, "c");
    c->writtenFrames = -1; // the camera's save ends without a file
    CollectRecordedData();

    ASSERT_EQ(bar->ContSaveStart(), 1);
    Settle();
    EXPECT_EQ(Saves(), (std::vector<std::string>{"a save", "b save"}));
    EXPECT_EQ(State(0), kDlSaving);

    SavesAndEnds(*a);
    EXPECT_EQ(State(0), kDlSaved);
    EXPECT_EQ(Saves().back(), "c save") << "the third camera follows the first";
    EXPECT_EQ(bar->ContSave().EndCount(), 0);

    SavesAndEnds(*b);
    EXPECT_EQ(State(1), kDlFailed) << "a file without the frames asked for";
    EXPECT_EQ(bar->ContSave().EndCount(), 0);

    SavesAndEnds(*c);
    EXPECT_EQ(State(2), kDlFailed) << "a save that ended without a file does not stay Saving";
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "c.tvr"));
    EXPECT_EQ(bar->ContSave().EndCount(), 1) << "and the save still ends";
    EXPECT_FALSE(bar->IsContSaving());
    EXPECT_EQ(bar->SaveQueue().GetMdlQueueSize(), 0);

    // One report at the end names the failed files only.
    ASSERT_EQ(boxes.Asked().size(), 1u);
    const std::string& text = boxes.Asked()[0].text;
    EXPECT_NE(text.find("b.tvr Could not open file."), std::string::npos) << text;
    EXPECT_NE(text.find("c.tvr Could not open file."), std::string::npos) << text;
    EXPECT_EQ(text.find("a.tvr"), std::string::npos) << text;
}

} // namespace

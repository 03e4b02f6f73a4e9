// What goes wrong per camera during a multi-camera download is collected
// and shown once at the end, in the long or the short form.

#include "AllCamerasFixture.h"
#include "strings/StringIds.h"

#include <gtest/gtest.h>

using namespace camerabar;

namespace {

class MessageLists : public ::testing::Test, public bartest::AllCamerasFixture {
protected:
    std::shared_ptr<bartest::ScriptedDoc> Camera()
    {
        auto doc = Add(kFamilyV5, 1, "cam1");
        doc->devType = "bz8";
        doc->head = "H2";
        return doc;
    }
};

TEST_F(MessageLists, AMultiSceneSaveNamesTheCameraOfEachMessage)
{
    auto doc = Camera();
    bar->AddCameraMessage(*doc, "disk error");
    bar->AddMissingFolder(*doc, "/data/out");
    EXPECT_TRUE(boxes.Asked().empty()) << "nothing is shown while the download runs";
    bar->ShowDownloadErrors();
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "The folder for saving data doesn't exist\n\tcam1 bz8 H2 \t folder for saving data "
                                     "/data/out\nDownload failed.\n\tcam1 bz8 H2 disk error");
    EXPECT_EQ(boxes.Asked()[0].caption, "Download failed.");
    EXPECT_EQ(boxes.Asked()[0].type & ui::MB_ICONMASK, ui::MB_ICONERROR);
    EXPECT_TRUE(bar->GetCameraMessages().empty());
    EXPECT_TRUE(bar->GetMissingFolders().empty());

    bar->ShowDownloadErrors();
    EXPECT_EQ(boxes.Asked().size(), 1u) << "emptied lists show nothing";
}

TEST_F(MessageLists, ASingleSceneSaveKeepsTheTextAlone)
{
    auto doc = Camera();
    bar->SetSingleDownload(1);
    bar->AddMissingFolder(*doc, "/data/out");
    bar->ShowDownloadErrors();
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "The folder for saving data doesn't exist\n\t/data/out\n");
}

TEST_F(MessageLists, PendingNoticesDuringOneShotControl)
{
    bar->ShowPendingMessages(camera::IDS_DOWNLOAD_FAILED_CAMERA);
    EXPECT_TRUE(boxes.Asked().empty()) << "an empty list shows nothing";

    bar->NoteConversionStatus("converted a", camera::IDS_DOWNLOAD_FAILED_CAMERA);
    bar->NoteConversionStatus("converted b", camera::IDS_DOWNLOAD_FAILED_CAMERA);
    bar->ShowPendingMessages(camera::IDS_DOWNLOAD_FAILED_CAMERA);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "Download failed.\n  converted a\n  converted b\n");
    EXPECT_TRUE(bar->GetPendingNotices().empty());

    host->settings.sarn.autoSeq = 1;
    CSarnBar oneShot(host, Context());
    oneShot.NoteConversionStatus("kept nowhere", camera::IDS_DOWNLOAD_FAILED_CAMERA);
    EXPECT_TRUE(oneShot.GetPendingNotices().empty()) << "one-shot control without a sequence run keeps nothing";
}

} // namespace

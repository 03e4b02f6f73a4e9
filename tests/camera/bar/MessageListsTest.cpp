// What goes wrong per camera during a multi-camera download is collected
// and shown once at the end, in the long or the short form; the bar picks
// the short form for a single-scene save and keeps no notices during
// one-shot control outside a sequence run.

#include "AllCamerasFixture.h"
#include "camera/bar/CameraMessageLists.h"
#include "strings/StringIds.h"

#include <gtest/gtest.h>

using namespace camerabar;

namespace {

class FormPort final : public CameraMessageListsPort {
public:
    bool IsShortForm() const override { return shortForm; }
    bool KeepsNotices() const override { return keepsNotices; }
    bool shortForm = false;
    bool keepsNotices = true;
};

class MessageLists : public ::testing::Test, public bartest::AllCamerasFixture {
protected:
    std::shared_ptr<bartest::ScriptedDoc> Camera()
    {
        auto doc = Add(kFamilyV5, 1, "cam1");
        doc->devType = "bz8";
        doc->head = "H2";
        return doc;
    }
    std::vector<std::string> cameraMessages;
    std::unique_ptr<FormPort> made = std::make_unique<FormPort>();
    FormPort& form = *made;
    CameraMessageLists lists{cameraMessages, std::move(made)};
};

TEST_F(MessageLists, AMultiSceneSaveNamesTheCameraOfEachMessage)
{
    auto doc = Camera();
    lists.AddCameraMessage(*doc, "disk error");
    lists.AddMissingFolder(*doc, "/data/out");
    EXPECT_TRUE(boxes.Asked().empty()) << "nothing is shown while the download runs";
    lists.ShowDownloadErrors();
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "The folder for saving data doesn't exist\n\tcam1 bz8 H2 \t folder for saving data "
                                     "/data/out\nDownload failed.\n\tcam1 bz8 H2 disk error");
    EXPECT_EQ(boxes.Asked()[0].caption, "Download failed.");
    EXPECT_EQ(boxes.Asked()[0].type & ui::MB_ICONMASK, ui::MB_ICONERROR);
    EXPECT_TRUE(lists.CameraMessages().empty());
    EXPECT_TRUE(cameraMessages.empty());
    EXPECT_TRUE(lists.MissingFolders().empty());

    lists.ShowDownloadErrors();
    EXPECT_EQ(boxes.Asked().size(), 1u) << "emptied lists show nothing";
}

TEST_F(MessageLists, ASingleSceneSaveKeepsTheTextAlone)
{
    auto doc = Camera();
    bar->Downloads().SetSingleDownload(1);
    bar->AddMissingFolder(*doc, "/data/out");
    bar->ShowDownloadErrors();
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "The folder for saving data doesn't exist\n\t/data/out\n");
}

TEST_F(MessageLists, PendingNoticesAreShownOnceUnderTheirHeading)
{
    lists.ShowPendingMessages(camera::IDS_DOWNLOAD_FAILED_CAMERA);
    EXPECT_TRUE(boxes.Asked().empty()) << "an empty list shows nothing";

    lists.NoteConversionStatus("converted a");
    lists.NoteConversionStatus("converted b");
    lists.ShowPendingMessages(camera::IDS_DOWNLOAD_FAILED_CAMERA);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "Download failed.\n  converted a\n  converted b\n");
    EXPECT_TRUE(lists.PendingNotices().empty());

    form.keepsNotices = false;
    lists.NoteConversionStatus("kept nowhere");
    EXPECT_TRUE(lists.PendingNotices().empty());
}

TEST_F(MessageLists, OneShotControlWithoutASequenceRunKeepsNoNotices)
{
    bar->NoteConversionStatus("kept", camera::IDS_DOWNLOAD_FAILED_CAMERA);
    EXPECT_EQ(bar->Messages().PendingNotices().size(), 1u);

    host->settings.sarn.autoSeq = 1;
    CSarnBar oneShot(host, Context());
    oneShot.NoteConversionStatus("kept nowhere", camera::IDS_DOWNLOAD_FAILED_CAMERA);
    EXPECT_TRUE(oneShot.Messages().PendingNotices().empty()) << "one-shot control without a sequence run keeps nothing";
}

} // namespace

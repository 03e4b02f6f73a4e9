// BZ5 cameras left on a custom frame size after a connection, over
// simulated cameras: the program's warning box lists them with their
// custom texts, and however it is closed each listed camera that can take
// it is set to 1000 pps and 640x480. A whole connection first keeps every
// camera's custom text, so a camera whose custom size is saved is left.

#include "BarFixture.h"
#include "ConnectScript.h"
#include "camera/docs/CBZ5Doc.h"
#include "camera/docs/SimulatedV5Camera.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Entry 0 is the custom one; 1000 pps with 640x480 is entry 1.
constexpr const char* kSizeTable = "4003 0 2250 2250 512x96 0 96 512 0,1 1000 1000 640x480 0 480 640 0,"
                                   "2 500 500 1280x1024 0 1024 1280 0\n2002 2\n";

struct Bz5Camera : camdoctest::SimulatedCameraOf<CBZ5Doc> {
    Bz5Camera(const std::string& nickname, const std::string& extra, int kind = 2)
        : SimulatedCameraOf<CBZ5Doc>(std::string(kSizeTable) + extra)
    {
        doc.TableEntry().DevType = "bz5 ";
        doc.TableEntry().Cid = nickname;
        doc.TableEntry().Nickname = nickname;
        doc.TableEntry().Kind = kind;
        camera->ClearLog();
    }
    bool WasReset() const
    {
        const std::vector<std::string> writes = camera->Writes();
        return std::find(writes.begin(), writes.end(), "2002=1") != writes.end();
    }
};

// A BZ5 camera listed by the document source; the source keeps it alive.
Bz5Camera& ListBz5(bartest::ListedDocs& source, const std::string& nickname, const std::string& extra,
                   int kind = 2)
{
    auto camera = std::make_shared<Bz5Camera>(nickname, extra, kind);
    source.docs.push_back(std::shared_ptr<CDevCtlDoc>(camera, &camera->doc));
    return *camera;
}

class Bz5SizeReset : public ::testing::Test, public bartest::BarFixture {
protected:
    Bz5SizeReset()
    {
        win::SetStringLanguage(win::LANG_ENGLISH_US);
        InstallCameraDocSource(source);
        previous = ui::SetMessageBoxPresenter(&plainBoxes);
    }
    ~Bz5SizeReset() override
    {
        ui::SetMessageBoxPresenter(previous);
        InstallCameraDocSource(nullptr);
    }
    Bz5Camera& Add(const std::string& nickname, const std::string& extra, int kind = 2)
    {
        return ListBz5(*source, nickname, extra, kind);
    }
    std::string ShownText() const
    {
        return host->customMessages.empty() ? std::string() : host->customMessages.front().text;
    }

    struct NoPlainBox : ui::MessageBoxPresenter {
        int shown = 0;
        int Show(const ui::MessageBoxRequest&) override { return ++shown, ui::IDOK; }
    } plainBoxes;
    ui::MessageBoxPresenter* previous = nullptr;
    std::shared_ptr<bartest::ListedDocs> source = std::make_shared<bartest::ListedDocs>();
};

TEST_F(Bz5SizeReset, WhichCamerasAreListedAndReset)
{
    struct Case {
        const char* name;
        const char* extra;
        bool saveCustomText; // the document keeps the camera's custom text
        int kind;
        bool listed;
        bool reset;
    };
    const Case cases[] = {
        {"custom size on, nothing kept", "2514 TRUE\n2054 2250 2250 512 96 512 96 512 96\n", false, 2, true, true},
        {"custom size off", "2514 FALSE\n", false, 2, false, false},
        {"custom size on and kept by the document", "2514 TRUE\n2054 2250 2250 512 96 512 96 512 96\n", true, 2,
         false, false},
        {"a kind-4 head is listed but left", "2514 TRUE\n", false, 4, true, false},
    };
    for (const Case& c : cases) {
        source->docs.clear();
        host->customMessages.clear();
        Bz5Camera& camera = Add("CAM", c.extra, c.kind);
        if (c.saveCustomText)
            camera.doc.StoreCustomSizeText();
        camera.camera->ClearLog();

        bar->ChipCameras().ResetBz5CustomSizes();

        EXPECT_EQ(host->customMessages.size(), c.listed ? 1u : 0u) << c.name;
        EXPECT_EQ(camera.WasReset(), c.reset) << c.name;
    }
    EXPECT_EQ(plainBoxes.shown, 0);
}

TEST_F(Bz5SizeReset, TheBoxShowsTheCustomTextsAndAnyAnswerResets)
{
    Bz5Camera& titled = Add("CAM", "2514 TRUE\n");
    titled.doc.SetTitle("T1");
    Bz5Camera& plain = Add("AB", "2514 TRUE\n");

    for (int answer : {ui::IDOK, ui::IDCANCEL}) {
        host->customMessages.clear();
        host->customAnswer = answer;
        for (Bz5Camera* camera : {&titled, &plain})
            camera->camera->ClearLog();

        bar->ChipCameras().ResetBz5CustomSizes();

        ASSERT_EQ(host->customMessages.size(), 1u) << answer;
        const BarCustomMessage& box = host->customMessages.front();
        EXPECT_EQ(box.caption, "VARIR");
        EXPECT_EQ(box.layout, 1);
        EXPECT_EQ(box.buttons[0], "OK");
        // "CAM CAMERA T1 " is 14 long: every title field is 22 wide.
        const std::string model = titled.doc.GetCameraModelText();
        EXPECT_NE(ShownText().find("\n    Camera1  CAM CAMERA T1         \t Type:" + model), std::string::npos)
            << ShownText();
        EXPECT_NE(ShownText().find("\n    Camera2  AB" + std::string(20, ' ') + "\t Type:"), std::string::npos)
            << ShownText();
        EXPECT_NE(ShownText().find("Frame Rate:2250*pps \tFrame Size:512x96*"), std::string::npos) << ShownText();
        EXPECT_EQ(ShownText().rfind("The following cameras", 0), 0u);
        EXPECT_NE(ShownText().find("\n\nIt changes into the value which can be recording."), std::string::npos);

        EXPECT_TRUE(titled.WasReset()) << "answer " << answer;
        EXPECT_TRUE(plain.WasReset()) << "answer " << answer;
    }
}

TEST_F(Bz5SizeReset, ACameraWithoutTheTargetSizeKeepsItsSettingQuietly)
{
    Bz5Camera& refusing = Add("CAM", "2514 TRUE\n4003 0 2250 2250 512x96 0 96 512 0,2 500 500 1280x1024 0 1024 1280 0\n");
    Bz5Camera& taking = Add("OTHER", "2514 TRUE\n");

    bar->ChipCameras().ResetBz5CustomSizes();

    EXPECT_EQ(host->customMessages.size(), 1u) << "one box for all, none for the refusal";
    EXPECT_TRUE(refusing.camera->Writes().empty());
    EXPECT_TRUE(taking.WasReset());
    EXPECT_EQ(plainBoxes.shown, 0);
}

// The end of a connection over scripted family controls, with nothing
// stored by the test: the list is built from what the connection kept.
class Bz5SizeAfterConnecting : public ::testing::Test, public bartest::ConnectFixture {
protected:
    Bz5SizeAfterConnecting() { win::SetStringLanguage(win::LANG_ENGLISH_US); }
    // A listed camera the connection filed under the node as connected.
    Bz5Camera& Filed(const std::string& nickname, const std::string& extra, int32_t node)
    {
        Bz5Camera& camera = ListBz5(*source, nickname, extra);
        bar->SetNodeEntry(camerabar::kFamilyV5, node, &camera.doc, nullptr);
        bar->Family(camerabar::kFamilyV5).Nodes += 1;
        return camera;
    }
    std::string ShownText() const
    {
        return host->customMessages.empty() ? std::string() : host->customMessages.front().text;
    }
};

TEST_F(Bz5SizeAfterConnecting, ACameraWithItsCustomTextSavedIsNeitherListedNorReset)
{
    Bz5Camera& saved = Filed("SAVED", "2514 TRUE\n2054 2250 2250 512 96 512 96 512 96\n", 1);
    Bz5Camera& bare = Filed("BARE", "2514 TRUE\n", 2);

    bar->OnConnectComplete();

    ASSERT_EQ(bar->IsConnected(), 1);
    ASSERT_EQ(host->customMessages.size(), 1u);
    EXPECT_NE(ShownText().find("BARE"), std::string::npos) << ShownText();
    EXPECT_EQ(ShownText().find("SAVED"), std::string::npos) << ShownText();
    EXPECT_TRUE(saved.doc.HasCustomFrameSize());
    EXPECT_FALSE(saved.WasReset());
    EXPECT_TRUE(bare.WasReset());
}

} // namespace

// The icon that stands for a camera document, from its series, connection,
// lock owner and save state, and the live images shown in the active
// document.

#include "BarFixture.h"
#include "camera/docs/CameraDocSource.h"
#include "camera/docs/TestCameraDoc.h"
#include "foundation/TextFormat.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace camerabar;

namespace {

class IconDoc : public camdoctest::TestCameraDoc {
public:
    IconDoc(const std::string& type, int32_t mode, int kind = 9) : kind_(kind)
    {
        TableEntry().DevType = type;
        TableEntry().Kind = mode;
    }
    int GetDocType() const override { return kind_; }
    std::string GetRemoteControlSource(int32_t) override { return lock; }
    void SetSaved(bool saved) { Saving().stateText = saved ? LoadResString(587) : std::string("Not Saved"); }

    std::string lock = "---";

private:
    int kind_;
};

using Listed = bartest::ListedDocs;

struct IconHost : bartest::RecordingHost {
    bool mainFrame = true;
    const CBNLightDoc* active = nullptr;
    bool HasMainFrame() const override { return mainFrame; }
    const CBNLightDoc* ActiveDocument() const override { return active; }
};

class StateIcons : public ::testing::Test, public bartest::BarFixture {
protected:
    StateIcons()
    {
        bar = std::make_unique<CSarnBar>(iconHost, Context());
        bar->CreateBarWindow(window);
    }
    ~StateIcons() override { InstallCameraDocSource(nullptr); }
    std::shared_ptr<IconHost> iconHost = std::make_shared<IconHost>();
    std::shared_ptr<Listed> source = std::make_shared<Listed>();
};

TEST_F(StateIcons, SeriesConnectionLockAndSaveChooseTheIcon)
{
    struct Case {
        const char* type;
        int32_t mode;
        bool connected;
        const char* lock;
        bool saved;
        int32_t current;
        int32_t icon;
    };
    const Case cases[] = {
        // PZ series and the mode-1 cameras of the BZ, PZ and L series.
        {"pz1", 5, true, "PC", true, 0, 17},
        {"pz1", 5, false, "PC", true, 0, 7},
        {"pz1", 5, true, "RUZA", false, 0, 14},
        {"pz1", 5, true, "BOTH", true, 0, 19},
        {"pz1", 5, true, "ruza", true, 0, 10},
        {"pz1", 5, true, "---", false, 0, 3},
        {"bz8", 1, true, "PC", false, 0, 16},
        {"l1m", 1, true, "RUZA", true, 0, 15},
        // Mode 2 (N1W1) of the BZ and L5 series.
        {"bz8", 2, false, "RUZA", true, 0, 21},
        {"bz8", 2, true, "RUZA", true, 0, 26},
        {"l5v", 2, true, "PC", false, 0, 23},
        {"bz8", 2, true, "BOTH", true, 0, 28},
        {"bz8", 2, true, "---", false, 0, 20},
        {"bz8", 2, true, "---", true, 0, 22},
        // Mode 3 (N2W2) and mode 4 (G1R4).
        {"l5v", 3, false, "---", false, 0, 30},
        {"bz2", 3, true, "RUZA", false, 0, 34},
        {"bz2", 3, true, "x", true, 0, 31},
        {"bz8", 4, false, "---", true, 0, 39},
        {"bz8", 4, true, "PC", true, 0, 42},
        {"bz8", 4, true, "BOTH", false, 0, 45},
        // A series camera in no mode of its own keeps its icon.
        {"bz8", 0, true, "PC", true, 33, 33},
        {"bz8", 5, true, "PC", true, 33, 33},
        {"l1m", 2, true, "PC", true, 33, 33},
        {"pz1", 4, true, "PC", true, 0, 17},
        // The kt series moves between its saved and unsaved icons.
        {"ktu5", 5, true, "---", false, 13, 1},
        {"ktu5", 5, true, "---", true, 1, 8},
        {"wkp5", 5, true, "---", false, 8, 1},
        {"ktu5", 5, true, "---", true, 12, 5},
        {"ktu5", 5, true, "---", false, 11, 1},
        {"ktu5", 5, true, "---", true, 3, 3},
        // X9 cameras: connected or not.
        {"jcam1", 5, true, "---", true, 0, 3},
        {"jcam1", 5, false, "---", true, 0, 7},
        {"zz9", 5, true, "PC", true, 42, 42},
    };
    for (const Case& c : cases) {
        IconDoc doc(c.type, c.mode);
        doc.connected = c.connected;
        doc.lock = c.lock;
        doc.SetSaved(c.saved);
        EXPECT_EQ(bar->GetDocStateImageIndex(c.current, doc), c.icon)
            << c.type << " mode " << c.mode << (c.connected ? " connected " : " not connected ") << c.lock
            << (c.saved ? " saved" : " unsaved") << " from " << c.current;
    }
}

TEST_F(StateIcons, AFurtherHeadOfAKtCameraTakesTheHeadIcons)
{
    // Two heads of one camera: same name, type and ID, each on a port.
    auto first = std::make_shared<IconDoc>("ktu5", 1, 18);
    auto second = std::make_shared<IconDoc>("ktu5", 2, 18);
    auto stranger = std::make_shared<IconDoc>("ktu5", 0, 18);
    for (const auto& doc : {first, second, stranger}) {
        doc->TableEntry().Nickname = "cam";
        doc->TableEntry().Cid = "0001";
        doc->TableEntry().PortText = "1";
        doc->SetSaved(true);
    }
    stranger->TableEntry().Cid = "0002";
    source->docs = {first, second, stranger};
    InstallCameraDocSource(source);

    CSarnBar::CameraDocList heads;
    bar->GetSiblingHeadDocs(*second, heads);
    EXPECT_EQ(heads, (CSarnBar::CameraDocList{first.get(), second.get()}));
    EXPECT_EQ(bar->GetDocStateImageIndex(1, *second), 13) << "saved 8, then the further head's 13";
    EXPECT_EQ(bar->GetDocStateImageIndex(1, *first), 8) << "no head with a smaller mode";
    second->SetSaved(false);
    EXPECT_EQ(bar->GetDocStateImageIndex(5, *second), 12);

    // Without its port text a camera has no further heads.
    second->TableEntry().PortText.clear();
    heads.clear();
    bar->GetSiblingHeadDocs(*second, heads);
    EXPECT_TRUE(heads.empty());
    EXPECT_EQ(bar->GetDocStateImageIndex(5, *second), 5);
}

TEST_F(StateIcons, TheIconsFollowTheListedDocumentsOnlyWithTheMainFrame)
{
    auto pz = std::make_shared<IconDoc>("pz1", 5, 13);
    auto x9 = std::make_shared<IconDoc>("jcam1", 5, 8);
    pz->connected = x9->connected = true;
    pz->lock = "PC";
    pz->SetSaved(true);
    source->docs = {pz, x9};
    InstallCameraDocSource(source);
    const int32_t before = pz->GetStateImage();

    iconHost->mainFrame = false;
    bar->UpdateDocStateIcons();
    EXPECT_EQ(pz->GetStateImage(), before);

    iconHost->mainFrame = true;
    bar->UpdateDocStateIcons(x9.get());
    EXPECT_EQ(x9->GetStateImage(), 3);
    EXPECT_EQ(pz->GetStateImage(), before) << "only the document asked for";
    IconDoc unlisted("pz1", 5);
    bar->UpdateDocStateIcons(&unlisted);
    EXPECT_EQ(pz->GetStateImage(), before) << "an unlisted document changes nothing";
    bar->UpdateDocStateIcons();
    EXPECT_EQ(pz->GetStateImage(), 17);
}

// A packed 24-bit DIB of 2 x 2 pixels.
std::vector<uint8_t> TinyDib()
{
    std::vector<uint8_t> dib(40 + 16, 0x7F);
    const int32_t header[] = {40, 2, 2};
    std::memcpy(dib.data(), header, sizeof header);
    const uint16_t planesAndBits[] = {1, 24};
    std::memcpy(dib.data() + 12, planesAndBits, sizeof planesAndBits);
    std::memset(dib.data() + 16, 0, 24);
    return dib;
}

struct CountingView : ui::DocumentView {
    int updates = 0;
    void OnUpdate(ui::DocumentView*, intptr_t, void*) override { ++updates; }
};

TEST_F(StateIcons, ALiveImageGoesOnlyToTheActiveDocument)
{
    IconDoc doc("bz8", 1);
    CountingView view;
    doc.Views().AddView(&view);
    bar->SetNodeEntry(kFamilyV5, 2, &doc, nullptr);
    const std::vector<uint8_t> dib = TinyDib();

    bar->ShowCameraImage(1, 2, dib);
    EXPECT_EQ(doc.GetBitmap(), nullptr) << "not the active document: the image is dropped";
    EXPECT_EQ(view.updates, 0);

    iconHost->active = &doc;
    bar->ShowCameraImage(4, 2, dib);
    EXPECT_EQ(view.updates, 0) << "another family's node";
    bar->ShowCameraImage(1, 2, dib);
    std::shared_ptr<const Bitmap> shown = doc.GetBitmap();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width(), 2);
    EXPECT_EQ(view.updates, 1);

    // No image, or one that cannot be read: the views redraw what they had.
    bar->ShowCameraImage(1, 2, {});
    const std::vector<uint8_t> cut(dib.begin(), dib.begin() + 44);
    bar->ShowCameraImage(1, 2, cut);
    EXPECT_EQ(doc.GetBitmap(), shown);
    EXPECT_EQ(view.updates, 3);
    doc.Views().RemoveView(&view);
}

} // namespace

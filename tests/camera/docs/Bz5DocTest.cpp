// The BZ5 camera document over a simulated camera: the 1000-fps readout
// shown as frame sizes and set through the size on a shared head, the
// frame-size units and zoom by head, and the external-sync mode shared by
// the documents of one camera.

#include "SimulatedV5Camera.h"

#include "camera/docs/CBZ5Doc.h"
#include "camera/docs/CameraDocClasses.h"
#include "camera/docs/CameraDocHost.h"
#include "camera/docs/CameraDocSource.h"
#include "camera/docs/SplitDisplayMenu.h"
#include "docview/DocContextMenu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace {

using SimulatedBz5 = camdoctest::SimulatedCameraOf<CBZ5Doc>;

struct Bz5Host : CameraDocHost {
    bool IsNameUsedByOtherCamera(const CDevCtlDoc&, const std::string&) const override { return shared; }
    void NotifyParamChanged(CDevCtlDoc& doc) override { told.push_back(&doc); }
    bool shared = false;
    std::vector<CDevCtlDoc*> told;
};

// The table entry of a BZ5 camera with the given head kind and number.
void Entry(CDevCtlDoc& doc, int32_t kind, const std::string& headId, const std::string& cid = "C1")
{
    doc.TableEntry().DevType = "bz5 ";
    doc.TableEntry().Kind = kind;
    doc.TableEntry().HeadId = headId;
    doc.TableEntry().Cid = cid;
}

TEST(Bz5Document, MadeByItsClassName)
{
    EXPECT_NE(dynamic_cast<CBZ5Doc*>(CreateCameraDoc(CBZ5Doc::kClassName).get()), nullptr);
}

TEST(Bz5Document, ReadoutShownAsTheFrameSizeAt1000)
{
    const struct {
        const char* name;
        int32_t kind;
        const char* headId;
        const char* rate;
        const char* readout;
        const char* size;
    } cases[] = {
        {"Half", 2, "10001", "1000", "HALF", "640x416"},
        {"Original", 2, "10001", "1000", "ORIGINAL", "640x210"},
        {"OtherRate", 2, "10001", "2000", "HALF", "1280x1024"},
        {"LowHeadNumber", 2, "9999", "1000", "HALF", "1280x1024"},
        {"NoReadout", 2, "10001", "1000", "---", "1280x1024"},
        {"G1R4Head", 4, "10001", "1000", "HALF", "1280x1024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedBz5 sim(std::string("2502 ") + c.rate + "\n2503 1280x1024\n2121 " + c.readout + "\n3502 " + c.rate +
                         "\n3503 1280x1024\n3121 " + c.readout + "\n");
        Entry(sim.doc, c.kind, c.headId);
        EXPECT_EQ(sim.doc.GetRecFrameSizeStr(), c.size);
        EXPECT_EQ(sim.doc.GetPlayFrameSizeStr(), c.size);
    }
}

TEST(Bz5Document, SharedHeadSetsOnlyTheReadout)
{
    const struct {
        const char* name;
        bool shared;
        const char* rate;
        const char* size;
        std::vector<std::string> written;
    } cases[] = {
        {"HalfOnSharedHead", true, "1000", "640x416", {"2121=HALF"}},
        {"OriginalHeld", true, "1000", "640x210", {}},
        {"SharedOtherRate", true, "2000", "640x416", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedBz5 sim(std::string("2502 ") + c.rate + "\n2503 1280x1024\n2121 ORIGINAL\n");
        auto host = std::make_shared<Bz5Host>();
        host->shared = c.shared;
        sim.doc.SetHost(host);
        Entry(sim.doc, 2, "10001");
        sim.camera->ClearLog();
        EXPECT_EQ(sim.doc.SetRecFrameSizeStr(c.size), 1);
        EXPECT_EQ(sim.camera->Writes(), c.written);
    }
}

TEST(Bz5Document, UnitsAndZoomByHead)
{
    const struct {
        int32_t kind;
        const char* headId;
        int32_t width;
        int32_t height;
        int32_t zoom;
    } cases[] = {
        {4, "100", 64, 32, 1},
        {2, "10000", 32, 16, 56},
        {2, "6000", 32, 16, 14},
        {2, "5999", 32, 16, 1},
        {3, "10000", -1, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + c.headId);
        CBZ5Doc doc;
        Entry(doc, c.kind, c.headId);
        int32_t width = -1;
        int32_t height = -1;
        doc.GetFrameSizeUnits(width, height);
        EXPECT_EQ(std::make_pair(width, height), std::make_pair(c.width, c.height));
        EXPECT_EQ(doc.GetZoomFactor(), c.zoom);
    }
}

TEST(Bz5Document, ExternalSyncSharedByTypeAndHead)
{
    struct Listed : CameraDocSource {
        std::vector<std::shared_ptr<CDevCtlDoc>> AllCameraDocs() const override { return docs; }
        std::vector<std::shared_ptr<CDevCtlDoc>> docs;
    };
    auto host = std::make_shared<Bz5Host>();
    auto first = std::make_shared<CBZ5Doc>();
    auto sameHead = std::make_shared<CBZ5Doc>();
    auto otherHead = std::make_shared<CBZ5Doc>();
    Entry(*first, 2, "1", "C1");
    Entry(*sameHead, 2, "2", "C1");
    Entry(*otherHead, 2, "3", "C2");
    for (const auto& doc : {first, sameHead, otherHead})
        doc->SetHost(host);
    auto source = std::make_shared<Listed>();
    source->docs = {first, sameHead, otherHead};
    InstallCameraDocSource(source);

    first->SetEstMode("EST2");
    EXPECT_EQ(first->GetRememberedEstMode(), "EST2");
    EXPECT_EQ(sameHead->GetRememberedEstMode(), "EST2");
    EXPECT_EQ(otherHead->GetRememberedEstMode(), "");
    EXPECT_EQ(host->told, std::vector<CDevCtlDoc*>{sameHead.get()});

    first->SetEstMode("OFF");
    EXPECT_EQ(sameHead->GetRememberedEstMode(), "EST2") << "OFF keeps a stored mode";
    first->SetEstMode("ON");
    EXPECT_EQ(sameHead->GetRememberedEstMode(), "EST1");
    InstallCameraDocSource(nullptr);
}

struct LockHost : CameraDocHost {
    bool IsSegmentLocked() const override { return locked; }
    bool locked = false;
};

TEST(Bz5Document, DisabledPopupPositions)
{
    const struct {
        const char* name;
        bool connected;
        bool locked;
        const char* status;
        const char* segments;
        const char* noPlayData;
        std::vector<int32_t> disabled;
    } cases[] = {
        // Offline: the offline items, then the state's as for any camera.
        {"Offline", false, false, "READY", "4", "0", {3, 4, 5, 6, 7, 11, 9, 4, 6, 7, 9}},
        {"Locked", true, true, "READY", "4", "0", {2, 0, 3, 4, 5, 6, 7, 9, 11, 13}},
        {"ReadyWithRecording", true, false, "READY", "4", "0", {}},
        {"ReadyOneSegmentNoRecording", true, false, "READY", "1", "1", {4, 6, 7}},
        {"View", true, false, "VIEW", "4", "0", {4, 6, 7}},
        {"Rec", true, false, "REC", "4", "0", {4, 6, 7, 9}},
    };
    for (const auto& c : cases) {
        SimulatedBz5 sim;
        auto host = std::make_shared<LockHost>();
        host->locked = c.locked;
        sim.doc.SetHost(host);
        sim.camera->SetText(1502, c.status);
        sim.camera->SetText(1069, c.segments);
        sim.camera->SetText(3501, c.noPlayData);
        sim.camera->SetText(2052, " ON CENTER ");
        sim.doc.UpdateCameraStatus();
        sim.camera->SetConnected(c.connected);
        std::vector<int32_t> positions = {99};
        sim.doc.GetDisabledMenuPositions(positions);
        EXPECT_EQ(positions, c.disabled) << c.name;
    }
}

TEST(Bz5Document, SplitDisplayDisabledOutsideTheCameraStatesOfAHeadModel)
{
    const struct {
        int32_t kind; // 2 N1W1, 4 G1R4, 0 no head model
        const char* status;
        bool disabled;
    } cases[] = {
        {2, "PLAY", true}, {4, "PLAY", true}, {0, "PLAY", false},
        {2, "READY", false}, {2, "VIEW", false}, {2, "ARM", false}, {2, "REC", false}, {2, "PAUSE", false},
    };
    for (const auto& c : cases) {
        SimulatedBz5 sim;
        sim.doc.SetHost(std::make_shared<LockHost>());
        if (c.kind != 0)
            Entry(sim.doc, c.kind, "10001");
        sim.camera->SetText(1502, c.status);
        sim.doc.UpdateCameraStatus();
        std::vector<int32_t> positions;
        sim.doc.GetDisabledMenuPositions(positions);
        EXPECT_EQ(std::count(positions.begin(), positions.end(), 11), c.disabled ? 1 : 0)
            << c.kind << " " << c.status;
    }
}

// The document's own popup: "BZ-5Camera", whose "Split Display" sub-menu
// names the chips in use and checks the selection's item in a recording
// state, and is left as loaded in any other.
TEST(Bz5Document, PopupSplitDisplayFollowsTheChipsInUse)
{
    const struct {
        const char* status;
        std::vector<std::string> items; // '*' before the checked one
    } cases[] = {
        {"READY", {"OFF", "Split ( 1 ,2 ,3 ,4 , )", "*Split ( 5 ,6 ,7 ,8 , )", "Split ( ALL )"}},
        {"PLAY", {"OFF", "Split ( 1 , 2 , 3 , 4 )", "Split ( 5 , 6 , 7 , 8 )", "Split ( ALL )"}},
    };
    for (const auto& c : cases) {
        SimulatedBz5 sim;
        sim.doc.SetHost(std::make_shared<LockHost>());
        Entry(sim.doc, 2, "10001"); // N1W1
        // Eight N1W1 chips, head 1 on ports 1 to 4 and head 5 on ports 5 to 8.
        std::string info;
        for (int port = 1; port <= 8; ++port)
            info += std::to_string(port <= 4 ? 1 : 2) + " " + std::to_string(port) + " N1W1 " +
                    (port <= 4 ? "7" : "8") + " 0,";
        sim.camera->SetText(1100, info);
        sim.camera->SetText(1070, "3 00100000");
        sim.camera->SetText(1502, c.status);
        sim.doc.UpdateCameraStatus();
        sim.doc.RefreshCamInfo();
        sim.doc.RefreshChipSelection();

        ASSERT_EQ(sim.doc.GetContextSubMenuIndex(), kMenuCameraBz5);
        PopupMenu menu = LoadDocContextMenu(sim.doc.GetContextSubMenuIndex());
        sim.doc.AdjustContextMenu(menu);
        ASSERT_GT(menu.size(), static_cast<size_t>(kSplitDisplaySubmenuPos));
        std::vector<std::string> items;
        for (const PopupMenuItem& item : menu[kSplitDisplaySubmenuPos].items)
            items.push_back((item.checked ? "*" : "") + item.text);
        EXPECT_EQ(items, c.items) << c.status;
    }
}

} // namespace

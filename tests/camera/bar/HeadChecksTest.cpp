// The head make-up checks over cameras with several heads: head IDs used
// twice, LT-CAM heads across the port halves, the chip selections kept
// while one chip records, and heads no other camera names.

#include "AllCamerasFixture.h"
#include "camparam/VeltranoKttblParam.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <gtest/gtest.h>

namespace {

using bartest::CallLog;

class HeadDoc : public bartest::ScriptedDoc {
public:
    HeadDoc(CallLog& log, int kind, std::string name) : ScriptedDoc(log, kind, name), log_(log) {}
    bool HasChipSelection() override { return chips; }
    bool IsBz5() override { return bz5; }
    CPoInfoParam GetPoInfoPart() override { return CPoInfoParam(poInfo); }
    CChpSelParam GetChipSelectionRecord() override { return selection; }
    int ApplyChipSelectionKind(int32_t kind, const std::vector<int32_t>& chipList) override
    {
        std::string text = name + " chips " + std::to_string(kind);
        for (int32_t chip : chipList)
            text += " " + std::to_string(chip);
        log_.push_back(text);
        return 1;
    }

    bool chips = true;
    bool bz5 = false;
    std::string poInfo;
    CChpSelParam selection {"2 00000011"};

private:
    CallLog& log_;
};

class HeadChecks : public bartest::AllCamerasFixture, public ::testing::Test {
protected:
    std::shared_ptr<HeadDoc> AddDoc(const std::string& name, const std::string& head, int kind = 9)
    {
        auto doc = std::make_shared<HeadDoc>(log, kind, name);
        doc->head = head;
        source->docs.push_back(doc);
        bar->SetNodeEntry(camerabar::kFamilyV5, static_cast<int32_t>(source->docs.size()), doc.get(), nullptr);
        return doc;
    }
    CSarnBar::CameraDocList Docs() const
    {
        CSarnBar::CameraDocList docs;
        for (const auto& doc : source->docs)
            docs.push_back(doc.get());
        return docs;
    }
    // The text of the one error box shown since the last call; empty when none.
    std::string ErrorShown()
    {
        if (boxes.Asked().size() == seen_)
            return {};
        EXPECT_EQ(boxes.Asked().size(), seen_ + 1);
        const ui::MessageBoxRequest& box = boxes.Asked().back();
        seen_ = boxes.Asked().size();
        EXPECT_EQ(box.type & ui::MB_ICONMASK, ui::MB_ICONERROR);
        return box.text;
    }

private:
    size_t seen_ = 0;
};

TEST_F(HeadChecks, ADuplicateHeadIdIsListedOncePerPortOfEachCamera)
{
    // Two documents of one camera, and a camera without conflicts.
    auto first = AddDoc("DRP", "1");
    first->poInfo = "1 N1W1 5 0,2 N1W1 5 0,3 N1W1 6 0,";
    auto twin = AddDoc("DRP-twin", "1");
    twin->poInfo = first->poInfo;
    auto clean = AddDoc("Other", "2");
    clean->poInfo = "1 N1W1 5 0,2 N1W1 6 0,";
    auto docs = Docs();
    bar->ChipCameras().CheckDuplicateHeadIds(docs);
    EXPECT_TRUE(docs.empty());
    const std::string model = DeviceTypeToModelName("N1W1");
    EXPECT_EQ(ErrorShown(), "Duplicate camera head ID.\n" + model + " 5 ( DRP\tPort No.1 )\n" + model
                                + " 5 ( DRP\tPort No.2 )");

    // Unconnected or chipless cameras, and parts without conflicts, stay silent.
    first->connected = false;
    twin->chips = false;
    docs = Docs();
    bar->ChipCameras().CheckDuplicateHeadIds(docs);
    EXPECT_EQ(ErrorShown(), "");
    bar->ChipCameras().CheckDuplicateHeadIdsAll();
    EXPECT_EQ(ErrorShown(), "") << "the kind-9 list of the bar holds no conflict either";
}

TEST_F(HeadChecks, LtCamHeadsMustTakeOneWholePortHalfOrBoth)
{
    struct Case {
        const char* name;
        std::string poInfo;
        std::string line; // empty: passes
    };
    const std::string model = DeviceTypeToModelName("G1R4");
    const Case cases[] = {
        {"ports 1-4 and 5-8", "1 G1R4 3 0,2 G1R4 3 0,3 G1R4 3 0,4 G1R4 3 0,5 G1R4 4 0,6 G1R4 4 0,7 G1R4 4 0,8 G1R4 4 0,",
         ""},
        {"all eight ports", "1 G1R4 3 0,2 G1R4 3 0,3 G1R4 3 0,4 G1R4 3 0,5 G1R4 3 0,6 G1R4 3 0,7 G1R4 3 0,8 G1R4 3 0,",
         ""},
        {"split halves", "1 G1R4 3 0,2 G1R4 3 0,5 G1R4 3 0,6 G1R4 3 0,", model + "    3 ( LT Port No. 1,2,5,6 )"},
        {"three inside", "1 G1R4 12 0,2 G1R4 12 0,4 G1R4 12 0,", model + "   12 ( LT Port No. 1,2,4 )"},
        {"other heads are not LT-CAM heads", "1 N1W1 3 0,5 N1W1 4 0,", ""},
        {"no heads", "", ""},
    };
    auto doc = AddDoc("LT", "1");
    for (const Case& c : cases) {
        doc->poInfo = c.poInfo;
        auto docs = Docs();
        EXPECT_EQ(bar->ChipCameras().CheckLtCamPorts(docs), 1);
        EXPECT_TRUE(docs.empty());
        const std::string shown = ErrorShown();
        if (c.line.empty())
            EXPECT_EQ(shown, "") << c.name;
        else
            EXPECT_EQ(shown, win::LoadStringText(camera::IDS_LTCAM_PORTS) + "\n" + c.line) << c.name;
    }
}

TEST_F(HeadChecks, ChipSelectionsAreKeptOncePerCameraAndEachGoesToItsOneChip)
{
    auto many = AddDoc("many", "1");
    many->number = "3";
    auto twin = AddDoc("many-twin", "1");
    auto single = AddDoc("single", "2");
    single->selection = CChpSelParam("1 00000001");
    auto other = AddDoc("other-kind", "3", 13);
    auto lCamera = AddDoc("l", "4", 17);
    lCamera->number = "2";
    auto docs = Docs();
    bar->ChipCameras().SaveChipSelections(docs);
    EXPECT_TRUE(docs.empty());
    EXPECT_EQ(log, (CallLog {"many chips 1 3", "l chips 1 2"}));
    EXPECT_EQ(bar->ChipCameras().GetSavedChipSelectionCount(), 2u);

    // A second save starts the lists afresh.
    docs = {single.get()};
    bar->ChipCameras().SaveChipSelections(docs);
    EXPECT_EQ(bar->ChipCameras().GetSavedChipSelectionCount(), 0u);
}

TEST_F(HeadChecks, AHeadOfATwoChipCameraThatNoOtherCameraNamesIsUnmatched)
{
    auto plain = AddDoc("plain", "A");
    EXPECT_FALSE(bar->ChipCameras().FindUnmatchedHead());
    auto bz5 = AddDoc("bz5", "B");
    bz5->bz5 = true;
    EXPECT_TRUE(bar->ChipCameras().FindUnmatchedHead());
    // Only the first document of a head text counts.
    bz5->head = "A";
    EXPECT_FALSE(bar->ChipCameras().FindUnmatchedHead());
}

} // namespace

// The property text of a recording of each camera series, as the document
// builds it when the recording opens, against the text kept under
// tests/data/recdoc/properties (run with VARIR_WRITE_GOLDEN=1 to write them
// after a deliberate change). Then the rules each series adds, on a fixture
// whose values show them.

#include "TvrsFixtures.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "recfile/FakeConverter.h"
#include "recfile/PropertyItems.h"
#include "support/CaseName.h"
#include "support/Golden.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// "bz8" and "bz8 " are two series: the blank is part of the name.
std::string SeriesName(const std::string& type)
{
    return testing_support::CaseName(type) + (type.back() == ' ' ? "Blank" : "");
}

class TvrsPropertyText : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
};

TEST_P(TvrsPropertyText, SeriesTextAsKept)
{
    tvrsfix::Options o;
    o.cameraType = GetParam();
    const std::string path = (dir_ / "rec.tvr").string();
    ASSERT_FALSE(tvrsfix::WriteRecording(path, o).empty());
    CTvrsDoc doc;
    ASSERT_TRUE(doc.OpenFiles(path));
    const std::string text = doc.BuildPropertyText();
    ASSERT_FALSE(text.empty());
    testing_support::ExpectGolden(text, std::filesystem::path("recdoc") / "properties" / (SeriesName(GetParam()) + ".txt"));
    // The information lines are the text's lines; the shown text keeps them.
    EXPECT_EQ(doc.GetInfoLines().front() + "\n", text.substr(0, text.find('\n') + 1));
}

INSTANTIATE_TEST_SUITE_P(Series, TvrsPropertyText,
                         ::testing::Values("kt7", "ktp5", "bz8", "bz5 ", "bz8 ", "bza0", "pz5", "jcam", "l1m", "l5  ",
                                           "ko", "sample"),
                         [](const auto& info) { return SeriesName(info.param); });

// ---- the series' rules on values chosen to show them ----

struct Lines {
    std::string text;
    bool Has(const std::string& line) const { return text.find(line + "\n") != std::string::npos; }
    bool HasLabel(const std::string& label) const
    {
        return text.rfind(label, 0) == 0 || text.find("\n" + label) != std::string::npos;
    }
    size_t At(const std::string& label) const
    {
        const size_t at = text.rfind(label, 0) == 0 ? 0 : text.find("\n" + label);
        return at == std::string::npos ? at : (at == 0 ? 0 : at + 1);
    }
};

Lines TextOf(const std::function<void(fake::Converter&)>& script)
{
    ui::MessageBoxAnswers boxes;
    testing_support::TempDir dir;
    fake::Server server;
    server.ScriptEvery([&](fake::Converter& c) {
        c.answers[20] = com::Variant(int32_t{(64 << 16) | 48});
        c.answers[18] = com::Variant(int32_t{1000});
        c.answers[91] = com::Variant(std::string("1/0 261217120000 000 000 0.9"));
        c.answers[98] = c.answers[91];
        script(c);
    });
    CTvrsDoc doc;
    EXPECT_TRUE(doc.OpenFiles(dir.write("rec.tvr", "x").string()));
    return {doc.BuildPropertyText()};
}

TEST(TvrsPropertyRules, IntensifierLinesOnlyWithIntensifierOne)
{
    const Lines none = TextOf([](fake::Converter& c) { c.answers[4] = com::Variant(std::string("sample")); });
    EXPECT_FALSE(none.HasLabel("IIGate: "));
    EXPECT_TRUE(none.Has("Type: sample"));
    const Lines two = TextOf([](fake::Converter& c) {
        c.answers[4] = com::Variant(std::string("sample"));
        c.answers[120] = com::Variant(int32_t{2});
    });
    EXPECT_FALSE(two.HasLabel("IIGate: ")) << "only 1 shows the intensifier's lines";
    EXPECT_TRUE(two.Has("Type: sample(I.I.)"));
    const Lines noShutter = TextOf([](fake::Converter& c) {
        c.answers[4] = com::Variant(std::string("sample"));
        c.answers[120] = com::Variant(int32_t{1});
        c.answers[24] = com::Variant(int32_t{-999});
    });
    EXPECT_TRUE(noShutter.Has("ShutterSpeed: ---(---)"));
    EXPECT_TRUE(noShutter.Has("CustomShutterValueNumerator: ---"));
    EXPECT_TRUE(noShutter.Has("CustomShutterValueDenominator: ---"));
    EXPECT_TRUE(noShutter.HasLabel("IIGate: "));
}

TEST(TvrsPropertyRules, BaseValueForms)
{
    const Lines t = TextOf([](fake::Converter& c) {
        c.answers[4] = com::Variant(std::string("sample"));
        c.answers[16] = com::Variant(int16_t{7});
    });
    EXPECT_TRUE(t.Has("TriggerSelect: ???"));
    EXPECT_TRUE(t.Has("ExposureTiming: LEGACY")) << "an empty timing text";
    EXPECT_FALSE(t.HasLabel("AEC: ")) << "hidden without its switch text";
    EXPECT_FALSE(t.HasLabel("ImageTrigger:  "));
    EXPECT_TRUE(t.Has("Pixel Bit Depth: 10bit"));
}

TEST(TvrsPropertyRules, KtSerialInHexadecimalExceptTwoModels)
{
    const auto serial = [](const char* type) {
        return TextOf([type](fake::Converter& c) {
            c.answers[4] = com::Variant(std::string(type));
            c.answers[27] = com::Variant(int32_t{2748});
        });
    };
    EXPECT_TRUE(serial("kt7").Has("CameraSN: 0ABC"));
    EXPECT_TRUE(serial("ktp5").Has("CameraSN: 2748"));
}

TEST(TvrsPropertyRules, BzFiltersAndFiveHeadFirst)
{
    const Lines t = TextOf([](fake::Converter& c) {
        c.answers[4] = com::Variant(std::string("bz5 "));
        c.answers[166] = com::Variant(uint16_t{65535});
        c.answers[168] = com::Variant(int16_t{25});
        c.answers[27] = com::Variant(int32_t{6000});
        c.answers[186] = com::Variant(std::string("N-CAM"));
    });
    EXPECT_TRUE(t.Has("Trigger Filter: 6553.5us"));
    EXPECT_TRUE(t.Has("EST Filter: 2.5us"));
    EXPECT_EQ(t.At("Camera head DRP Port: "), 0u);
    EXPECT_LT(t.At("Camera head Type: "), t.At("Camera head No: "));
    EXPECT_LT(t.At("Camera head No: "), t.At("Frame_Rate: "));
    EXPECT_TRUE(t.Has("Camera head Type: E-CAM"));
    EXPECT_TRUE(t.HasLabel("CameraSync: "));
}

TEST(TvrsPropertyRules, ThreeTimeCameraTriggerSelectInPercent)
{
    const Lines t = TextOf([](fake::Converter& c) {
        c.answers[4] = com::Variant(std::string("bza0"));
        c.answers[16] = com::Variant(int16_t{1});
    });
    EXPECT_TRUE(t.Has("TriggerSelect:  50%"));
    EXPECT_LT(t.At("Scene_No.: "), t.At("RecFrames: "));
}

TEST(TvrsPropertyRules, PzPriorityHiddenUnlessKnown)
{
    const auto priority = [](const char* text) {
        return TextOf([text](fake::Converter& c) {
            c.answers[4] = com::Variant(std::string("pz5"));
            c.answers[232] = com::Variant(std::string(text));
        });
    };
    EXPECT_TRUE(priority("SENSITIVE").Has("Recording Priority: Sensitivity"));
    EXPECT_TRUE(priority("QUALITY").Has("Recording Priority: Image Quality"));
    EXPECT_FALSE(priority("OTHER").HasLabel("Recording Priority: "));
}

TEST(TvrsPropertyRules, X9DropsSixLinesAndShowsItsAddress)
{
    const Lines t = TextOf([](fake::Converter& c) {
        c.answers[4] = com::Variant(std::string("jcam"));
        c.answers[191] = com::Variant(std::string("00:11:22:33:44:55"));
    });
    for (const char* label : {"CID: ", "SensorTemp: ", "CameraSN: ", "Blocks : ", "ESTMode: ", "ExposureTiming: "})
        EXPECT_FALSE(t.HasLabel(label)) << label;
    EXPECT_EQ(t.At("MAC Address: "), t.At("ID: ") + std::string("ID: \n").size());
}

TEST(TvrsPropertyRules, LSeriesCountersAndPriority)
{
    const Lines l5 = TextOf([](fake::Converter& c) {
        c.answers[4] = com::Variant(std::string("l5  "));
        c.answers[229] = com::Variant(std::string("1:2:3:4:5"));
        c.answers[230] = com::Variant(std::string("7:8"));
        c.answers[228] = com::Variant(int16_t{1});
    });
    EXPECT_EQ(l5.At("Camera head DRP Port: "), 0u);
    EXPECT_TRUE(l5.Has("Impact Count: ---")) << "five counters are not six";
    EXPECT_TRUE(l5.Has("Thermal Down: 7(ARM STOP),8(POWER DOWN)"));
    EXPECT_TRUE(l5.Has("T0_MODE: EXPOSURE_START"));
    EXPECT_FALSE(l5.HasLabel("Recording Priority: ")) << "only the further L models list it";
    EXPECT_FALSE(l5.HasLabel("CameraTime: ")) << "the L series keeps its own time line";
    const Lines l1m = TextOf([](fake::Converter& c) { c.answers[4] = com::Variant(std::string("l1m")); });
    EXPECT_TRUE(l1m.Has("Recording Priority: Image Quality"));
}

TEST(PropertyItems, InsertAfterAMissingLabelChangesNothing)
{
    struct Items : CPropetyBase {
        void ReadAllProperties() override {}
    } items;
    PropertyEntry a{"1"}, b{"2"}, c{"3"};
    items.AddItem("A: ", a);
    EXPECT_FALSE(items.InsertItemAfter("Z: ", "B: ", b));
    EXPECT_EQ(items.GetJoinedText(), "A: 1\n");
    EXPECT_FALSE(items.InsertItemAfter("", "C: ", c)) << "at the front";
    EXPECT_TRUE(items.InsertItemAfter("A: ", "B: ", b));
    EXPECT_EQ(items.GetJoinedText(), "C: 3\nA: 1\nB: 2\n");
    b.Hide();
    EXPECT_EQ(items.GetJoinedText(), "C: 3\nA: 1\n");
}

} // namespace

namespace {

// ---- the recording table's rows ----

TEST(TvrsPropertyRecordingTable, RowsAreInTheLinesTheOpenBuilds)
{
    ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK);
    ui::MessageBoxAnswers boxes;
    testing_support::TempDir dir;
    tvrsfix::Options o;
    o.cameraType = "sample";
    const std::string path = (dir / "rec.tvr").string();
    ASSERT_FALSE(tvrsfix::WriteRecording(path, o).empty());
    {
        CTvrsDoc doc;
        ASSERT_TRUE(doc.OpenFiles(path));
        // The lines of the first build, made before the document had any.
        const std::string shown = doc.GetInfoText();
        EXPECT_NE(shown.find("Field,Top Frame,Top Time,"), std::string::npos) << shown;
        EXPECT_NE(shown.find("\nBlock(1),-10,-0000.010000,+9,"), std::string::npos) << shown;
        EXPECT_NE(shown.find("\nBlock(2),-8,"), std::string::npos) << shown;
    }
    tvrs::UnregisterConverterClass();
}

TEST(TvrsPropertyRecordingTable, RecordingWithoutBlocksListsItsFramesAndEvents)
{
    const Lines lines = TextOf([](fake::Converter& c) {
        c.answers[4] = com::Variant(std::string("sample"));
        c.answers[138] = com::Variant(std::string("EVENT"));
        c.answers[73] = com::Variant(std::string("0 5 7 "));
        c.answers[91] = com::Variant(std::string("1/0 261217120000 000 000 -3.9"));
        c.answers[98] = c.answers[91];
    });
    EXPECT_TRUE(lines.Has("Recording Mode: Event")) << lines.text;
    EXPECT_TRUE(lines.Has("Field,Frame No.,Absolute Time,Relative Time,Event Time"));
    // The converter gives no frame times here: placeholders, and the
    // trigger line carries the event-time column.
    EXPECT_TRUE(lines.Has("Top Frame,-3,--/--/-- --:--:--.------,---.------")) << lines.text;
    EXPECT_TRUE(lines.Has("Bottom Frame,+9,--/--/-- --:--:--.------,---.------"));
    EXPECT_TRUE(lines.Has("Trigger Frame,+0,--/--/-- --:--:--.------,---.------,--/--/-- --:--:--.------"));
    EXPECT_TRUE(lines.Has("T0 Frame,+0,--/--/-- --:--:--.------,---.------"));
    EXPECT_TRUE(lines.Has("Event(1),+5,--/--/-- --:--:--.------,---.------")) << "the trigger frame's event left out";
    EXPECT_TRUE(lines.Has("Event(2),+7,--/--/-- --:--:--.------,---.------"));
}

// A linear recording's mode text in other letters is still linear.
TEST(TvrsPropertyRecordingTable, LinearKindIgnoresCase)
{
    const Lines lines = TextOf([](fake::Converter& c) {
        c.answers[4] = com::Variant(std::string("sample"));
        c.answers[138] = com::Variant(std::string("Linear"));
        c.answers[16] = com::Variant(int16_t{5});
    });
    EXPECT_TRUE(lines.Has("Recording Mode: Linear")) << lines.text;
}

} // namespace

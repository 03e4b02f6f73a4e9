// What the camera layer asks of the application: the ticked error-log line
// of a camera save, the timing trace, the download range texts made from a
// scene's times, the PZ document kind chosen by the found devices, the
// automatic view applied to the cameras and the close of every camera
// document.

#include "app/AppSettings.h"
#include "app/CameraAppServices.h"
#include "app/DerivedSettings.h"
#include "platform/app/MessageBoxAnswers.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

namespace {

using testing_support::TempDir;

TEST(TickedErrorLog, EachLineCarriesTheTickAfterTheDateAndIsAppended)
{
    EXPECT_EQ(TickedErrorLogText(1234, "x\n"), "000001234 :x\n");
    EXPECT_EQ(TickedErrorLogText(4294967295u, "y"), "4294967295 :y") << "wider ticks are not cut";

    TempDir dir;
    dir.write(CRUZeduErrLog::kFileName, "earlier\n");
    TickedErrorLog log(dir.path().string());
    ASSERT_TRUE(log.Write(42, "first\n"));
    ASSERT_TRUE(log.Write(43, "second\n"));
    const std::string text = TempDir::read(dir / CRUZeduErrLog::kFileName);
    // "earlier", then "YYYY/MM/DD hh:mm:ss," before each ticked line.
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u) << text;
    EXPECT_EQ(lines[0], "earlier");
    const char* const ticked[] = {",000000042 :first", ",000000043 :second"};
    for (size_t i = 0; i < 2; ++i) {
        const std::string& line = lines[i + 1];
        ASSERT_GT(line.size(), 19u) << line;
        EXPECT_EQ(line.substr(19), ticked[i]) << line;
        EXPECT_EQ(line[4], '/');
        EXPECT_EQ(line[10], ' ');
        EXPECT_EQ(line[13], ':');
    }
}

TEST(TickedErrorLog, AFolderThatCannotTakeTheFileFailsAndIsTriedAgain)
{
    TempDir dir;
    const std::filesystem::path later = dir / "later";
    TickedErrorLog log(later.string());
    EXPECT_FALSE(log.Write(1, "lost\n")) << "a failed write is not reported as done";
    std::filesystem::create_directory(later);
    EXPECT_TRUE(log.Write(2, "kept\n"));
    const std::string text = TempDir::read(later / CRUZeduErrLog::kFileName);
    EXPECT_EQ(text.find("lost"), std::string::npos);
    EXPECT_NE(text.find(",000000002 :kept\n"), std::string::npos) << text;
}

TEST(TimingTrace, KeyLabelAndMilliseconds)
{
    EXPECT_EQ(TimingTraceText("@TGetTime", "DLEnd", 1500), "@TGetTime,DLEnd,1500ms\n");
    EXPECT_EQ(TimingTraceText("", "", -1), ",,-1ms\n");
}

// Each text a scene's time leaves in the settings reads back as that time:
// the download's pair through the reader that takes an empty text as the
// mark, the automatic download's through the one that takes "---".
TEST(DloadRangeTexts, ReadBackAsTheTimesTheyWereMadeFrom)
{
    struct Case {
        const char* what;
        bool end;
        bool automatic;
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {"a download from the start", false, false, kDloadRangeNoBegin, ""},
        {"a download to the end", true, false, kDloadRangeNoEnd, ""},
        {"an automatic download from the start", false, true, kDloadRangeNoBegin, "---"},
        {"an automatic download to the end", true, true, kDloadRangeNoEnd, "---"},
        {"a time", false, false, 0.5, "0.500000"},
        {"a negative time", true, true, -2.25, "-2.250000"},
        {"the start mark at the end is only a time", true, false, kDloadRangeNoBegin, "-1073.741824"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text =
            c.end ? DloadRangeEndText(c.seconds, c.automatic) : DloadRangeStartText(c.seconds, c.automatic);
        EXPECT_EQ(text, c.text);
        AppSettings settings;
        std::string& kept = c.automatic ? (c.end ? settings.sarn.autoDloadRangeEnd : settings.sarn.autoDloadRangeBeg)
                                        : (c.end ? settings.sarn.dloadRangeEnd : settings.sarn.dloadRangeBeg);
        kept = text;
        const double read = c.automatic ? (c.end ? GetAutoDloadRangeEnd(settings) : GetAutoDloadRangeBegin(settings))
                                        : (c.end ? GetDloadRangeEnd(settings) : GetDloadRangeBegin(settings));
        EXPECT_NEAR(read, c.seconds, 1e-9);
    }
}

struct Device {
    uint16_t cid = 0;
    std::string pzText;
    std::string GetPropertyText(int32_t id) const { return id == kPzKindProperty ? pzText : std::string(); }
};

TEST(PzDocumentKind, TheFirstDeviceOfTheCidDecides)
{
    const std::vector<Device> devices = {{7, ""}, {12, "ON"}, {12, ""}, {31, "x"}};
    struct Case {
        const char* what;
        const char* cid;
        int kind;
    };
    const Case cases[] = {
        {"a device with the property", "12", kPzDocTemplate},
        {"leading zeros are a number", "0031", kPzDocTemplate},
        {"a device without it", "7", kPzWindowMoveDocTemplate},
        {"no device of the number", "8", kPzWindowMoveDocTemplate},
        {"a CID that is no number", "cam", kPzWindowMoveDocTemplate},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PzTemplateFor(devices, c.cid), c.kind) << c.what;
    EXPECT_EQ(PzTemplateFor(std::vector<Device>{}, "12"), kPzWindowMoveDocTemplate);
}

// The camera layer as the services see it, recording what they did.
struct CameraDocs : CameraDocServicesPort {
    bool barAutoDownload = false;
    bool camerasTake = true;
    std::vector<std::string> calls;
    bool BarAutoDownloadOn() const override { return barAutoDownload; }
    void SwitchBarAutoDownloadOff() override
    {
        barAutoDownload = false;
        calls.push_back("bar auto download off");
    }
    bool SetAutoViewOnCameras(const std::string& value) override
    {
        calls.push_back("auto view " + value);
        return camerasTake;
    }
    void DetachCamerasFromBar() override { calls.push_back("detach"); }
    void CloseDocsOfTemplate(int index) override { calls.push_back("close " + std::to_string(index)); }
    void RefreshMainFrame() override { calls.push_back("refresh"); }
    bool barTakesList = true;
    bool SetUpBarAutoDownload(const std::string& folder, bool settingsStep) override
    {
        calls.push_back("set up in " + folder + (settingsStep ? " with settings" : " without settings"));
        barAutoDownload = settingsStep && barTakesList;
        return barAutoDownload;
    }
};

TEST(AutoViewOnCameras, AutoDownloadIsGivenUpOnlyWhenTheUserAgrees)
{
    struct Case {
        const char* what;
        const char* value;
        int autoDload;
        bool barArmed;
        bool camerasTake;
        int answer; // 0: no question expected
        bool result;
        int autoDloadAfter;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"OFF never asks", "OFF", 1, true, true, 0, true, 1, {"auto view OFF"}},
        {"without automatic download nothing is asked", "AUTO", 0, true, true, 0, true, 0, {"auto view AUTO"}},
        {"Cancel keeps everything", "AUTO", 1, true, true, ui::IDCANCEL, false, 1, {}},
        {"OK disarms the bar and the setting", "AUTO", 1, true, true, ui::IDOK, true, 0,
         {"bar auto download off", "auto view AUTO"}},
        {"OK with the bar not armed keeps the setting", "AUTO", 1, false, true, ui::IDOK, true, 1,
         {"auto view AUTO"}},
        {"a camera that refuses makes it fail", "OFF", 0, false, false, 0, false, 0, {"auto view OFF"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppSettings settings;
        settings.sarn.autoDload = c.autoDload;
        CameraDocs docs;
        docs.barAutoDownload = c.barArmed;
        docs.camerasTake = c.camerasTake;
        ui::MessageBoxAnswers boxes{c.answer};
        EXPECT_EQ(ApplyAutoViewToCameras(settings, docs, c.value), c.result);
        EXPECT_EQ(settings.sarn.autoDload, c.autoDloadAfter);
        EXPECT_EQ(docs.calls, c.calls);
        ASSERT_EQ(boxes.Asked().size(), c.answer != 0 ? 1u : 0u);
        if (c.answer != 0) {
            EXPECT_EQ(boxes.Asked()[0].text, "\"Auto View\" and \"Auto Download\" cannot be used simultaneously.\n"
                                             "Do you trun off \"Auto Download\" and use \"Auto View\" ?");
            EXPECT_EQ(boxes.Asked()[0].type, ui::MB_OKCANCEL);
        }
    }
}

TEST(AutoDownloadCommand, ArmsOnlyThroughTheBarsSettingsAndThenTurnsAutoViewOff)
{
    struct Case {
        const char* what;
        bool barArmed;
        int autoDload;
        int dlDispType;
        bool barTakesList;
        bool result;
        int autoDloadAfter;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"an armed download is disarmed", true, 1, 0, true, false, 0, {"bar auto download off"}},
        {"armed: the list is set up and auto view goes off", false, 0, 0, true, true, 1,
         {"set up in /out with settings", "auto view OFF"}},
        {"the download dialog setting skips the settings", false, 0, 1, true, false, 0,
         {"set up in /out without settings"}},
        {"refused settings leave it disarmed", false, 1, 0, false, false, 0, {"set up in /out with settings"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppSettings settings;
        settings.sarn.autoDload = c.autoDload;
        settings.program.dlDispType = c.dlDispType;
        CameraDocs docs;
        docs.barAutoDownload = c.barArmed;
        docs.barTakesList = c.barTakesList;
        ui::MessageBoxAnswers boxes;
        EXPECT_EQ(ToggleAutoDownload(settings, docs, "/out"), c.result);
        EXPECT_EQ(settings.sarn.autoDload, c.autoDloadAfter);
        EXPECT_EQ(docs.barAutoDownload, c.result);
        EXPECT_EQ(docs.calls, c.calls);
        EXPECT_TRUE(boxes.Asked().empty()) << "turning auto view off asks nothing";
    }
}

TEST(CloseCameraDocuments, DetachesFirstThenClosesEachTemplateInOrder)
{
    CameraDocs docs;
    CloseCameraDocuments(docs);
    EXPECT_EQ(docs.calls, (std::vector<std::string>{"detach", "close 18", "close 9", "close 10", "close 11", "close 12",
                                                    "close 8", "close 13", "close 14", "close 15", "close 16",
                                                    "close 17", "refresh"}));
}

} // namespace

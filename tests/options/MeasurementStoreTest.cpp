#include "foundation/IniFile.h"
#include "options/AppSettingsStore.h"
#include "options/MeasurementStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using testing_support::TempDir;

std::string FileText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Options unlike every default, so that a field left out or crossed with
// another shows.
MeasurementOptions Changed()
{
    MeasurementOptions o;
    o.selectedOnly = 1;
    o.plusMarkOnly = 1;
    o.drawTracks = 0;
    o.pointTypeFixed = 0;
    o.moveToRelFrame = 1;
    o.showAnnotation = 0;
    o.pointColor = 0x123456;
    o.unit = "um";
    o.updateImage = 0;
    o.templateWidth = 21;
    o.templateHeight = 23;
    o.templateFixSquare = 0;
    o.templateUpdate = 1;
    o.templateUpdateFrames = 7;
    o.searchWidthPercent = 300;
    o.searchHeightPercent = 350;
    o.searchFixSquare = 0;
    o.thresholdPercent = 65;
    o.cancelTrackingEnabled = 1;
    o.drawingVisible = 0;
    o.textVisible = 0;
    o.selectedVisible = 1;
    o.dataColor = 0xABCDEF;
    o.csvFolder = "/data/csv";
    o.saveLastFolder = 1;
    return o;
}

bool Same(const MeasurementOptions& a, const MeasurementOptions& b)
{
    const auto numbers = [](const MeasurementOptions& o) {
        return std::vector<int64_t>{o.selectedOnly,         o.plusMarkOnly,        o.drawTracks,
                                    o.pointTypeFixed,       o.moveToRelFrame,      o.showAnnotation,
                                    o.pointColor,           o.updateImage,         o.templateWidth,
                                    o.templateHeight,       o.templateFixSquare,   o.templateUpdate,
                                    o.templateUpdateFrames, o.searchWidthPercent,  o.searchHeightPercent,
                                    o.searchFixSquare,      o.thresholdPercent,    o.cancelTrackingEnabled,
                                    o.drawingVisible,       o.textVisible,         o.selectedVisible,
                                    o.dataColor,            o.saveLastFolder};
    };
    return numbers(a) == numbers(b) && a.unit == b.unit && a.csvFolder == b.csvFolder;
}

TEST(MeasurementStore, OptionsGoThroughTheSettingsFileUnderTheirKeys)
{
    TempDir dir;
    const std::string path = (dir / "VARIR.ini").string();
    {
        _APP_SETTINGS store("/opt/varir", "/home/u");
        MeasurementStore(store).Store(Changed());
        ASSERT_TRUE(store.Save(WIniFile(path)));
    }
    const std::string text = FileText(path);
    for (const char* line : {"SELPOINT_VISIBLE=1", "POINTCOLOR=1193046", "STDLEN_UNIT=um", "UPDATEIMAGE=0",
                             "DEFAULT_TEMPLATE_WIDTH=21", "DEFAULT_TEMPLATEIMAGE_UPDATEFRAME=7",
                             "DEFAULT_SEARCHRECT_HEIGHT=350", "DEFAULT_THRESHOLD=65",
                             "DEFAULT_CANCEL_TRACKING_ENABLED=1", "DATACOLOR=11259375"})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    _APP_SETTINGS reread("/opt/varir", "/home/u");
    EXPECT_EQ(reread.Load(RIniFile(path)), "");
    EXPECT_TRUE(Same(MeasurementStore(reread).Load(), Changed()));
}

TEST(MeasurementStore, FirstStartGivesTheDefaults)
{
    _APP_SETTINGS store("/opt/varir", "/home/u");
    MeasurementOptions expected;
    expected.csvFolder = store.Options.ImageMeasurement.DefaultSaveFolder;
    EXPECT_TRUE(Same(MeasurementStore(store).Load(), expected));
}

} // namespace

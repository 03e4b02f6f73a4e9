#include "app/TestInformation.h"

#include "common/Truncate.h"
#include "foundation/IniFile.h"
#include "foundation/PathHelpers.h"
#include "foundation/TextFormat.h"
#include "platform/win/Format.h"
#include "strings/StringIds.h"

#include <algorithm>

int TestInformation::ReadTestInformation(const std::string& path)
{
    if (!IsExistingFile(path))
        return 0;
    // The misspelt name is the one older tools wrote; names must match exactly.
    const char* section = nullptr;
    for (const char* name : {"TestInformation", "TestInfomation"}) {
        if (IniHasSection(path, name)) {
            section = name;
            break;
        }
    }
    if (section == nullptr)
        return 0;

    const RIniFile ini(path);
    date = ini.GetString(section, "Date", "");
    testNo = ini.GetString(section, "TestNo", "");
    testName = ini.GetString(section, "TestName", "");
    testType = ini.GetString(section, "TestType", "");
    project = ini.GetString(section, "Project", "");
    comments = ini.GetString(section, "Comments", "");
    // The count comes from outside: the entries are bounded by it.
    cameraCount = std::clamp(ini.GetInt(section, "Camera_Num", 0), 0, kMaxCameras);

    const std::string rangeFormat = LoadResString(IDS_RANGE_TEXT);
    for (int i = 0; i < cameraCount; ++i) {
        const std::string cam = "Cam_" + std::to_string(i);
        TestCameraInfo& c = cameras[static_cast<size_t>(i)];
        c.name = ini.GetString(cam, "Name", "");
        c.frames = ini.GetInt(cam, "Frames", 0);
        c.frameRate = ini.GetInt(cam, "FrameRate", 0);
        c.t0 = ini.GetInt(cam, "T0", 0);
        // Frames are numbered from the trigger frame: -T0 up to the last one.
        // Both ends are worked out in 64 bits; beyond int they saturate.
        const int64_t first = -static_cast<int64_t>(c.t0);
        const int64_t last = static_cast<int64_t>(c.frames) - c.t0 - 1;
        c.rangeText = win::FormatString(rangeFormat.c_str(), TruncTo<int>(static_cast<double>(first)),
                                        TruncTo<int>(static_cast<double>(last)));
    }
    return 1;
}

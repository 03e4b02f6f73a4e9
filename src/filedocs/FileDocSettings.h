#pragma once

// What the stored-file documents read of the application beyond DocSettings.h:
// the software Motion-JPEG setting, the cameras of the open test, and the
// default conversion type. The application shell installs its implementation;
// without one, the defaults of a first start. Any thread may read it.

#include <string>
#include <vector>

struct TestCamera {
    std::string name; // compared with a file's name without extension
    int frameRate = 0;
    int t0 = 0; // frame offset of T=0
};

class FileDocSettingsPort {
public:
    virtual ~FileDocSettingsPort() = default;
    // PROGRAM/SOFT_MJ_DE.
    virtual int GetSoftMjpegDecoding() const { return 1; }
    // The cameras of the test information, in their order.
    virtual std::vector<TestCamera> GetTestCameras() const { return {}; }
    // CONVERSION/DEFCONVTYPE.
    virtual int GetDefaultConversionType() const { return 1; }
};

void SetFileDocSettings(FileDocSettingsPort* settings);
FileDocSettingsPort& FileDocSettings();

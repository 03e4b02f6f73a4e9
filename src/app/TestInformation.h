#pragma once

// The test information of a test folder: an ini file describing the test and
// its cameras. Its text may be CP932 or UTF-8; it is held as UTF-8.

#include <array>
#include <string>

struct TestCameraInfo {
    std::string name;
    int frames = 0;
    int frameRate = 0;
    int t0 = 0;             // frames before the trigger frame
    std::string rangeText;  // the frame numbers relative to the trigger frame
};

class TestInformation {
public:
    static constexpr int kMaxCameras = 30;

    // 1 when the file exists and has a [TestInformation] (else
    // [TestInfomation]) section, whose values then replace the test texts and
    // the cameras up to the new count; 0, with nothing changed, otherwise.
    // A camera count outside 0 .. kMaxCameras is bounded to it.
    int ReadTestInformation(const std::string& path);

    std::string date;
    std::string testNo;
    std::string testName;
    std::string testType;
    std::string project;
    std::string comments;
    int cameraCount = 0;
    // Entries beyond cameraCount keep what an earlier test left.
    std::array<TestCameraInfo, kMaxCameras> cameras;
};

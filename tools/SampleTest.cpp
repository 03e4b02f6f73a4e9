#include "SampleTest.h"

#include "SampleRecordings.h"
#include "TvrsFixtures.h"
#include "ZwfFixtures.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

std::string RecordingText(const std::string& name, int frames, int rate)
{
    return "Type: SAMPLE\n"
           "Rec Trigger Mode: START\n"
           "Rec_Time: 2026/12/17 12:00:00.000000\n"
           "; File Information ------------------------\n"
           "File Type : AVI\n"
           "Frame_Rate: " + std::to_string(rate) + "\n"
           // The range as the program writes it ("first  -> last").
           "Conversion Range : 0  -> " + std::to_string(frames - 1) + "\n"
           "Video codec : " + name + "\n";
}

// The test's information file: the fields of the test and the first block
// of each recorded-data file as its camera.
// The two recordings' blocks, in frames: what the recordings hold and what
// the test's information says of them come from these alone.
const std::vector<int32_t> kBlocks1000 = {100, 60, 40};
const std::vector<int32_t> kBlocks2000 = {120, 80, 60, 40};
// A recording of one block in one file, as a camera records in its NORMAL
// mode: the one of the test a batch job is made of.
const std::vector<int32_t> kBlocks500 = {100};

// A camera's section: its recorded range is its first block, numbered from
// the block's trigger frame, as the recording numbers it.
std::string CameraSection(int index, const char* name, int32_t rate, const std::vector<int32_t>& blocks)
{
    return "[Cam_" + std::to_string(index) + "]\nName=" + name + "\nFrames=" + std::to_string(blocks.front()) +
           "\nFrameRate=" + std::to_string(rate) + "\nT0=" + std::to_string(-tvrsfix::FirstFrame(blocks.front())) +
           "\n";
}

bool WriteTestInformation(const std::string& path)
{
    std::ofstream out(path);
    out << "[TestInformation]\n"
           "Date=2026/12/17\n"
           "TestNo=0001\n"
           "TestName=VARIR-Sample\n"
           "TestType=Sample\n"
           "Project=VARIR\n"
           "Comments=Moving bar and blob\n"
           "Camera_Num=3\n"
        << CameraSection(0, "Sample_1000fps", 1000, kBlocks1000) << CameraSection(1, "Sample_2000fps", 2000, kBlocks2000)
        << CameraSection(2, "Sample_500fps", 500, kBlocks500);
    out.close();
    return static_cast<bool>(out);
}

bool WriteTvr(const std::string& path, int32_t rate, std::vector<int32_t> blocks, int parts, uint32_t size)
{
    tvrsfix::Options options;
    options.width = size;
    options.height = size;
    options.rate = rate;
    options.blockFrames = std::move(blocks);
    options.parts = parts;
    // A camera whose converter gives its time texts in microseconds, the
    // unit the recordings' texts are written in: a kt camera counts the
    // fractions of its trigger and event texts in 1/840 ms, and the program
    // reads them so.
    options.cameraType = "bz8";
    options.recordingId = static_cast<uint64_t>(rate);
    // A single block is triggered at its start, as a NORMAL recording is.
    if (options.blockFrames.size() == 1)
        options.properties[16] = "0";
    return !tvrsfix::WriteRecording(path, options).empty();
}

// Four channels at 10 kHz over the first recording's 200 frames at 1000
// frames per second, triggered at its start.
bool WriteWave(const std::string& path)
{
    zwffix::Options options;
    options.channels = 4;
    options.rate = 10000;
    options.samples = 2000;
    options.names = {"Pressure", "Force", "Accel", "Trigger"};
    options.units = {"kPa", "N", "G", "V"};
    options.userInfo = {{{"USER_INFO", "COMMENT"}, "Sample wave data\\nfour channels"}};
    return zwffix::WriteZwf(path, options);
}

} // namespace

namespace sample {

std::vector<std::string> WriteSampleTest(const std::string& folder, int frames, int size, uint32_t recordingSize)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const int rate = 30;
    sample::AviOptions mjpeg;
    mjpeg.width = size;
    mjpeg.height = size;
    mjpeg.frames = frames;
    mjpeg.rate = rate;
    mjpeg.motionJpeg = true;
    mjpeg.text = RecordingText("Motion JPEG", frames, rate);
    // Uncompressed frames of 1024 x 1024 take 3 MB each: fewer of them keep
    // the folder small.
    sample::AviOptions raw = mjpeg;
    raw.motionJpeg = false;
    raw.frames = std::min(frames, 60);
    raw.text = RecordingText("Uncompressed", raw.frames, rate);

    // Image sequences hold fewer frames: each is a file of its own. Each
    // sequence is a camera's folder inside the test folder, where a test's
    // sequences are looked for.
    const int stills = std::min(frames, 60);
    const int bitmaps = std::min(frames, 20);
    for (const char* camera : {"/Sample_Tif", "/Sample_Jpg", "/Sample_Bmp"})
        std::filesystem::create_directories(folder + camera, error);
    struct Step {
        const char* what;
        bool done;
    } steps[] = {
        {"Sample_Raw.avi", sample::WriteAvi(folder + "/Sample_Raw.avi", raw)},
        {"Sample_MJPEG.avi", sample::WriteAvi(folder + "/Sample_MJPEG.avi", mjpeg)},
        {"Sample_Tif/Sample_Tif_*.tif",
         sample::WriteSequence(folder + "/Sample_Tif", "Sample_Tif_", "tif", size, size, 0, stills)},
        {"Sample_Jpg/Sample_Jpg_*.jpg",
         sample::WriteSequence(folder + "/Sample_Jpg", "Sample_Jpg_", "jpg", size, size, 0, stills)},
        {"Sample_Bmp/Sample_Bmp_*.bmp",
         sample::WriteSequence(folder + "/Sample_Bmp", "Sample_Bmp_", "bmp", size, size, 0, bitmaps)},
        {"Sample_1000fps.tvr", WriteTvr(folder + "/Sample_1000fps.tvr", 1000, kBlocks1000, 1, recordingSize)},
        {"Sample_2000fps.tvr", WriteTvr(folder + "/Sample_2000fps.tvr", 2000, kBlocks2000, 2, recordingSize)},
        {"Sample_500fps.tvr", WriteTvr(folder + "/Sample_500fps.tvr", 500, kBlocks500, 1, recordingSize)},
        {"Sample_1000fps.zwf", WriteWave(folder + "/Sample_1000fps.zwf")},
        {"TestInformation.ini", WriteTestInformation(folder + "/TestInformation.ini")},
    };
    std::vector<std::string> failed;
    for (const Step& step : steps)
        if (!step.done)
            failed.push_back(step.what);
    return failed;
}

} // namespace sample

#pragma once

// The decisions of opening a recording that depend on values alone: the
// conversion method a camera model allows, the camera family a type code
// belongs to, the size of the frame buffer, what the next attempt changes
// after a failed one, and the frame-number list with a number merged in.

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

// The conversion method the converter is opened with: method 3 only for the
// models that have it (else 2), the GPU methods (4, 7, 8, 10) not for the
// models that cannot use them (then 2); any other method as asked.
int32_t ChooseConversionMethod(int32_t asked, const std::string& cameraType);

// The camera family of a type code (trimmed at both ends before this).
struct CameraFamily {
    bool ko = false;
    bool jcam = false;
    bool bz = false;   // not set for "bza0"
    bool bza0 = false; // three time texts per frame
    bool pz = false;
    bool l = false;
    bool l1m = false;
    bool l1v = false;
    bool l5 = false;
    bool kt = false; // "kt" and "wk" codes
    // 1: the long form of the trigger and event time texts.
    int timeTextForm = 1;
    bool rgbMatrixAvailable = true;

    // bz, pz or l: the models that record a time per frame.
    bool FrameTimeModel() const { return bz || pz || l; }
};
CameraFamily ClassifyCameraFamily(const std::string& cameraType);

// Both ends without blanks, tabs and line ends.
std::string TrimmedCode(const std::string& text);

// Bytes of one 24-bit DIB of the image in either orientation:
// 40 + max(W3 * H, H3 * W), W3 and H3 the 4-aligned row bytes. 64-bit.
int64_t FrameBufferBytes(int32_t width, int32_t height);

// The largest frame buffer an open makes: what the converter's 32-bit
// frame-buffer size can express.
inline constexpr int64_t kMaxFrameBufferBytes = INT32_MAX;
// The open size (width in the high, height in the low 16 bits) sizes the
// frame buffer before any frame is read, so it is taken only when it fits
// the recording's own frames (`imageSize`, packed alike): a pz camera's open
// size may exceed the frames it stores, but by no more than twice their
// longer side, and the buffer stays within kMaxFrameBufferBytes.
bool OpenSizeFits(int32_t openSize, int32_t imageSize);

// The blank-separated numbers of text with n added, ascending, each once.
std::string MergeFrameNumberText(const std::string& text, long n);

// What one failed attempt leaves for the next.
struct OpenAttemptState {
    int32_t method = 2;    // conversion method
    int32_t crcCheck = 1;  // 0: the next attempt opens without the CRC check
};
// After the converter's error record with number code (thrown while
// opening): a CRC error turns the check off; a Method-B failure (code/1000
// = 1) falls back to Method A when the ko option asks for it, else to 2; a
// GPU method's failure falls back to 2 when reopenB1 is set.
void RecoverAfterRecordError(OpenAttemptState& state, int32_t code, bool koOpenA, bool reopenB1);

// The numbers of a "-"-separated list of "name:hex" items: each item's part
// after ':' read as hexadecimal; items without ':' add nothing.
std::vector<int> ParseColonHexList(const std::string& text);

// A recording's rate switch ("x,y,z": the factor x / z from frame y - 1 on);
// off for "OFF" or an empty text.
struct RateSwitch {
    bool on = false;
    int64_t factor = 0;
    int64_t switchFrame = 0;
};
RateSwitch ParseRateSwitch(const std::string& text);

// Which linearity-correction warning the file's flags and version value
// call for: none, the break point, or the master gain.
enum class LinearityWarning { None, BreakPoint, Gain };
LinearityWarning CheckLinearity(uint16_t flags, int32_t value);

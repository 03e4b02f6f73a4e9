#include "filedocs/InfoText.h"

#include "docview/BNLightDoc.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"
#include "platform/win/RegularFile.h"

#include <cstdlib>

namespace {

const std::string kMarker = "; File Information ------------------------";

bool BeginsWith(const std::string& line, const std::string& key)
{
    return !key.empty() && line.find(key) == 0;
}

// Index of the marker line; when there is none but a line begins with
// "File Type", the marker is put before that line. npos when neither.
size_t FindOrInsertMarker(std::vector<std::string>& lines)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == kMarker)
            return i;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        if (BeginsWith(lines[i], "File Type")) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), kMarker);
            return i;
        }
    }
    return std::string::npos;
}

const std::string* FindFrom(const std::vector<std::string>& lines, size_t from, const std::string& key)
{
    for (size_t i = from; i < lines.size(); ++i) {
        if (BeginsWith(lines[i], key))
            return &lines[i];
    }
    return nullptr;
}

} // namespace

std::vector<AviInfoKey> BuildAviInfoKeys()
{
    std::vector<AviInfoKey> keys;
    auto add = [&](const std::string& key, int preference) { keys.push_back({key, preference}); };
    add("File Type", 0);
    add("Frame_Rate", 0);
    add("Conversion Range", 0);
    for (int i = 2; i <= 64; ++i)
        add("Conversion Range" + std::to_string(i), 0);
    add("ConversionBlockInfo", 0);
    add("File T0", 1);
    for (int i = 2; i <= 64; ++i)
        add("File T0 " + std::to_string(i), 1);
    add("Recording Mode", 0);
    add("Field,", 0);
    add("Top Frame", 1);
    add("Bottom Frame", 1);
    add("Trigger Frame", 1);
    add("T0 Frame", 1);
    for (int i = 1; i <= 64; ++i)
        add("Block(" + std::to_string(i) + ")", 1);
    for (int i = 1; i <= 64; ++i)
        add("Event(" + std::to_string(i) + ")", 1);
    return keys;
}

int PositiveInfoNumber(const std::string& value)
{
    const long number = std::strtol(value.c_str(), nullptr, 10);
    return number > 0 && number <= INT32_MAX ? static_cast<int>(number) : 0;
}

std::vector<std::string> MergeInfoLines(const std::vector<std::string>& embeddedIn,
                                        const std::vector<std::string>& sidecarIn, const std::vector<AviInfoKey>& keys)
{
    if (embeddedIn.empty())
        return sidecarIn;
    if (sidecarIn.empty())
        return embeddedIn;
    std::vector<std::string> embedded = embeddedIn;
    std::vector<std::string> sidecar = sidecarIn;
    const size_t embeddedMarker = FindOrInsertMarker(embedded);
    if (embeddedMarker == std::string::npos)
        return sidecar;
    std::vector<std::string> merged(embedded.begin(), embedded.begin() + static_cast<std::ptrdiff_t>(embeddedMarker) + 1);
    const size_t sidecarMarker = FindOrInsertMarker(sidecar);
    if (sidecarMarker != std::string::npos) {
        for (const AviInfoKey& key : keys) {
            const bool sidecarFirst = key.preference == 1;
            const std::string* line = sidecarFirst ? FindFrom(sidecar, sidecarMarker, key.key)
                                                   : FindFrom(embedded, embeddedMarker, key.key);
            if (line == nullptr)
                line = sidecarFirst ? FindFrom(embedded, embeddedMarker, key.key)
                                    : FindFrom(sidecar, sidecarMarker, key.key);
            if (line != nullptr)
                merged.push_back(*line);
        }
    }
    for (size_t i = embeddedMarker; i < embedded.size(); ++i) {
        if (BeginsWith(embedded[i], "Video codec : ")) {
            merged.insert(merged.end(), embedded.begin() + static_cast<std::ptrdiff_t>(i), embedded.end());
            break;
        }
    }
    return merged;
}

bool ReadInfoTextLines(const std::string& path, std::vector<std::string>& lines)
{
    // One bounded read of a regular file: a pipe under the sidecar's name
    // fails at once, a file past the bound is named in the debug output.
    std::string text;
    if (!win::ReadBoundedFile(path, text, kMaxInfoTextFileBytes, "information text"))
        return false;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        size_t last = end;
        if (last > start && text[last - 1] == '\r')
            --last;
        if (last > start)
            lines.push_back(text.substr(start, last - start));
        start = end + 1;
    }
    return true;
}

std::string ShutterExposureText(const std::string& value)
{
    const size_t open = value.find('(');
    const size_t start = open == std::string::npos ? 0 : open + 1;
    const size_t close = value.find(')', start);
    if (close == std::string::npos)
        return {};
    return value.substr(start, close - start);
}

std::string TriggerFrameTimeText(const std::string& value)
{
    const size_t first = value.find(',');
    if (first == std::string::npos)
        return {};
    const size_t second = value.find(',', first + 1);
    if (second == std::string::npos)
        return value.substr(0, first);
    const size_t third = value.find(',', second + 1);
    if (third == std::string::npos)
        return {};
    return value.substr(second + 1, third - second - 1);
}

double TriggerOffsetFromLines(const std::vector<std::string>& lines, int recordRate)
{
    const std::string rate = win::FormatString("%d", recordRate);
    const std::string exposure = ShutterExposureText(FindInfoValue(lines, "ShutterSpeed"));
    const std::string trigger = TriggerFrameTimeText(FindInfoValue(lines, "Trigger Frame"));
    const std::string recording = FindInfoValue(lines, "Rec_Time:");
    if (trigger.empty() || recording.empty() || exposure.empty())
        return -10.0;
    return TimeOffsetInFrame(trigger, recording, exposure, rate);
}

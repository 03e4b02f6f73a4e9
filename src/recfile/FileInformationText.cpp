#include "recfile/FileInformationText.h"

#include "platform/win/Format.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

bool EqualsIgnoringCase(const std::string& a, const char* b)
{
    const std::string other(b);
    return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

const char kBurstHeader[] =
    "Top Frame,Top Time,Bottom Frame,Bottom Time,Burst Start Time,Burst Interval,Top Absolute Time,Burst Relative Time";

} // namespace

RecordingKind RecordingKindOf(int32_t listMode, const std::string& recModeText)
{
    if (listMode != 0) {
        if (recModeText.find("BURST") != std::string::npos)
            return {"Burst", kBurstHeader};
        if (EqualsIgnoringCase(recModeText, "LINEAR"))
            return {"Linear", kBurstHeader};
        return {"Multi-Trigger",
                "Top Frame,Top Time,Bottom Frame,Bottom Time,Trigger Time,Trigger Interval,T0 Time,Trigger Frame Time"};
    }
    if (recModeText.find("EVENT") != std::string::npos)
        return {"Event", "Frame No.,Absolute Time,Relative Time,Event Time"};
    return {"Normal", "Frame No.,Absolute Time,Relative Time"};
}

std::string GetAwbFrameText(int32_t frame)
{
    if (frame == INT_MIN || frame == INT_MAX)
        return "AWB_FRMNO : ";
    return win::FormatString("AWB_FRMNO : %ld", static_cast<long>(frame));
}

std::string FourCcText(int32_t fourCC)
{
    std::string text;
    const uint32_t code = static_cast<uint32_t>(fourCC);
    for (int i = 0; i < 4; ++i) {
        const char c = static_cast<char>((code >> (8 * i)) & 0xFF);
        if (c == 0)
            break;
        text += c;
    }
    return text;
}

void ConversionRangeLines(const SBILIST& blocks, std::string& rangeLines, std::string& t0Lines)
{
    rangeLines.clear();
    t0Lines.clear();
    if (!blocks.IsValid())
        return;
    std::string label;
    auto addPair = [&](int index, const std::string& value) {
        ConversionRangeLabel(index, label);
        rangeLines += win::FormatString("%s%s\n", label.c_str(), value.c_str());
        FileT0Label(index, label);
        t0Lines += win::FormatString("%s%s\n", label.c_str(), "0");
    };
    if (blocks.mode == 2 && blocks.GetBlockCount() > 1) {
        for (int16_t i = 0; i < static_cast<int16_t>(blocks.GetBlockCount()); ++i) {
            const SbiBlock& block = blocks.GetBlock(i);
            if (!block.IsRangeValid())
                continue;
            const std::string start =
                block.rangeStartSet == 1 ? win::FormatString("%ld", static_cast<long>(block.rangeStart)) : "";
            const std::string end =
                block.rangeEndSet == 1 ? win::FormatString("%ld", static_cast<long>(block.rangeEnd)) : "";
            addPair(i, win::FormatString(" %s  -> %s", start.c_str(), end.c_str()));
        }
        return;
    }
    int32_t a = 0;
    int32_t b = -1;
    if (!blocks.GetValidFrameSpan(a, b)) {
        // Without a valid block the span is "none": 0 and -1.
        a = 0;
        b = -1;
    }
    addPair(0, win::FormatString(" %ld  -> %ld", static_cast<long>(a), static_cast<long>(b)));
}

std::string FileInformationText(const FileInformationInput& in)
{
    std::string rangeLines;
    std::string t0Lines;
    ConversionRangeLines(in.blocks, rangeLines, t0Lines);
    const RecordingKind kind = RecordingKindOf(in.blocks.mode, in.recModeText);
    std::string text = "; File Information ------------------------\n";
    text += win::FormatString("%s%s\n", "File Type : ", in.fileType.c_str());
    text += win::FormatString("%s%ld\n", "Frame_Rate: ", static_cast<long>(in.effectiveRate));
    text += rangeLines;
    text += win::FormatString("%s%s\n", "ConversionBlockInfo :", in.sceneRanges.c_str());
    if (in.flag != 0)
        text += t0Lines;
    text += win::FormatString("%s%s\n", "Recording Mode: ", kind.kind.c_str());
    text += win::FormatString("%s%s\n", "Field,", kind.header.c_str());
    if (in.flag != 0)
        text += in.body + "\n";
    text += win::FormatString("%s%s\n", "Video codec : ", in.codecName.c_str());
    text += win::FormatString("%s%s\n", "FCC HANDLER : ", FourCcText(in.fourCC).c_str());
    text += win::FormatString("%s%lu\n", "QUALITY : ", static_cast<unsigned long>(in.quality));
    text += GetAwbFrameText(in.awbFrame) + "\n";
    text += win::FormatString("%s%s\n", "ShutterSpeed : ", in.shutterText.c_str());
    return text;
}

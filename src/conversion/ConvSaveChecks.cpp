#include "conversion/ConvSaveChecks.h"

#include "conversion/CodecNames.h"
#include "conversion/ConvFileName.h"
#include "conversion/OutputNaming.h"
#include "conversion/OutputTypes.h"
#include "conversion/RateTables.h"
#include "docview/DocPathNames.h"
#include "foundation/FileSearch.h"
#include "foundation/SplitPath.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <filesystem>

#include <strings.h>

namespace conversion {
namespace {

bool EqualNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

int Refuse(unsigned stringId, uint32_t type = ui::MB_OK)
{
    ui::MessageBox(win::LoadStringText(stringId), type);
    return 1;
}

// The deep TIFF types ask the converter with these sample-form codes.
int DeepTiffCode(int32_t type)
{
    return type == kTypeTiff16Raw ? 0 : type == kTypeTiff16Mono ? 4 : 6;
}

bool SameFile(const std::string& a, const std::string& b)
{
    std::error_code ec;
    return a == b || std::filesystem::equivalent(a, b, ec);
}

bool InSomeBlock(const SBILIST& blocks, int32_t frame)
{
    for (const SbiBlock& block : blocks.blocks)
        if (block.IsValid() && frame >= block.first && frame <= block.last)
            return true;
    return false;
}

// The output extension: the typed one, else the type's own.
std::string OutputExtension(const std::string& typedName, int32_t type)
{
    std::string drive, folder, name, ext;
    SplitPath(typedName, drive, folder, name, ext);
    if (!ext.empty())
        return ext.substr(1);
    std::string typeExt;
    if (GetOutputTypeExt(type, typeExt))
        return typeExt;
    return {};
}

} // namespace

bool SaveCheckPort::FileExists(const std::string& path)
{
    return ::FileExists(path);
}

int32_t ConvRateOfText(const std::string& text)
{
    const std::string number = text.substr(0, text.find_first_of("ps"));
    const long long value = win::ParseLeadingInt(number);
    return value < 0 ? 0 : static_cast<int32_t>(std::min<long long>(value, 2147483647));
}

bool IsConvRateAllowed(int32_t outputType, const std::string& rateText, int32_t maxConvRate)
{
    return outputType == kTypeRecorded || win::ParseLeadingInt(rateText) <= maxConvRate;
}

bool RatioApplies(int32_t outputType, const std::string& codecName)
{
    return outputType == kTypeJpeg
        || (outputType == kTypeAvi && !IsUncompressedName(codecName));
}

SaveOutputPaths BuildSaveOutputPaths(const std::string& outPath, const std::string& outputExt, bool waveRelated,
                                     const std::string& waveExt)
{
    SaveOutputPaths paths;
    std::string drive, folder, name, ext;
    SplitPath(outPath, drive, folder, name, ext);
    if (outputExt == "bmp" || outputExt == "tif" || outputExt == "jpg") {
        // The first frame file, where the sequence writer puts it.
        paths.sizePath = OutputNaming(outPath, false).MakeFrameFileName(0);
        paths.existencePath = paths.sizePath;
        if (waveRelated)
            BuildOutputFileName(false, drive + folder + name, waveExt, paths.waveCandidates);
    } else {
        paths.sizePath = outPath;
        paths.existencePath = outPath;
        if (waveRelated)
            BuildOutputFileName(true, outPath, waveExt, paths.waveCandidates);
    }
    return paths;
}

std::string BuildWaveRelationMessage(unsigned stringId, const std::string& wavePath, const std::string& imagePath)
{
    return win::LoadStringText(stringId) + win::LoadStringText(IDS_WAVE_LEAD) + wavePath
        + win::LoadStringText(IDS_WAVE_MIDDLE) + imagePath + win::LoadStringText(IDS_WAVE_TAIL);
}

std::string BurstBlockTable(const SBILIST& blocks, bool timeDisplay, int32_t sourceRate)
{
    std::string text = win::LoadStringText(IDS_BURST_RANGE_HEAD) + "\t" + win::LoadStringText(IDS_BLOCK) + "\t";
    text += timeDisplay ? win::LoadStringText(IDS_TOP_SEC) + "\t" + win::LoadStringText(IDS_BOTTOM_SEC)
                        : win::LoadStringText(IDS_TOP_FRAME) + "\t" + win::LoadStringText(IDS_BOTTOM_FRAME);
    text += "\t\n";
    int number = 1;
    for (const SbiBlock& block : blocks.blocks) {
        if (!block.IsValid())
            continue;
        if (timeDisplay)
            text += win::FormatString("\t%d\t%f\t\t%f\n", number, blocks.FrameToTime(sourceRate, 0, block.first),
                                      blocks.FrameToTime(sourceRate, 0, block.last));
        else
            text += win::FormatString("\t%d\t%d\t\t%d\n", number, block.first, block.last);
        ++number;
    }
    return text;
}

int ValidateOutput(const SaveCheckInput& in, SaveCheckPort& port, SaveCheckOutput& out)
{
    if (!in.hasMainFrame)
        return 1;
    if (!ParseAviFpsText(in.playbackRateText, out.playbackRate, out.playbackScale))
        return Refuse(IDS_BAD_PLAYBACK_RATE);
    const int32_t type = in.outputType;
    if (in.hasSourceDoc && (type == kTypeTiff16Raw || type == kTypeTiff16Mono || type == kTypeTiff48)) {
        if (in.koSeries)
            return Refuse(IDS_DEEP_TIFF_KO);
        if (port.QueryDeepTiffSupport(DeepTiffCode(type)) == 0)
            return Refuse(IDS_DEEP_TIFF_UNSUPPORTED);
    }
    if (in.startText.empty() || in.endText.empty()) {
        const std::string range = win::LoadStringText(IDS_CONVERSION_RANGE);
        ui::MessageBox(win::FormatString(win::LoadStringText(IDS_PLEASE_INPUT).c_str(), range.c_str()));
        return 1;
    }
    if (in.start < in.first || in.end > in.last || in.start > in.end)
        return Refuse(IDS_BAD_RANGE);

    std::string drive, folder, title, typedExt;
    SplitPath(in.typedName, drive, folder, title, typedExt);
    if (!IsValidConvFileName(title))
        return Refuse(IDS_BAD_NAME_LETTERS);
    out.outputExt = OutputExtension(in.typedName, type);
    std::string base = in.folder;
    if (!base.empty() && base.back() != '/')
        base += '/';
    out.outPath = base + title + (out.outputExt.empty() ? std::string() : "." + out.outputExt);

    if (!in.burstWriteTvr && out.outputExt == "tvr" && !in.wholeFile) {
        if (in.recModeText.find("BURST") != std::string::npos)
            return Refuse(IDS_NO_CUT_BURST, ui::MB_ICONERROR);
        if (EqualNoCase(in.recModeText, "LINEAR"))
            return Refuse(IDS_NO_CUT_LINEAR, ui::MB_ICONERROR);
    }
    if (!IsConvRateAllowed(type, in.convRateText, in.maxConvRate))
        return Refuse(IDS_RATE_ABOVE_RECORDING);

    const SaveOutputPaths paths = BuildSaveOutputPaths(out.outPath, out.outputExt, in.waveRelated, in.waveExt);
    // Writing over a file the conversion reads would destroy it.
    for (const std::string& source : in.sourcePaths)
        if (SameFile(paths.existencePath, source)) {
            ui::MessageBox(win::FormatString(win::LoadStringText(IDS_SAME_AS_SOURCE).c_str(), source.c_str()));
            return 1;
        }
    if (!in.wholeFile) {
        std::string text;
        if (port.CheckOutputSize(paths.sizePath, text) == 0
            && ui::MessageBox(text + "\n" + win::LoadStringText(IDS_CONTINUE_CONVERSION),
                              ui::MB_ICONWARNING | ui::MB_YESNO) == ui::IDNO)
            return 1;
    }
    if (port.FileExists(paths.existencePath)
        && ui::MessageBox(win::FormatString(win::LoadStringText(IDS_FILE_OVERWRITE).c_str(), paths.existencePath.c_str()),
                          ui::MB_YESNO) == ui::IDNO)
        return 1;
    if (!in.composite && !paths.waveCandidates.empty()) {
        std::string waveFolder, outFolder;
        GetPathFolderNoSlash(in.wavePath, waveFolder);
        GetPathFolderNoSlash(paths.waveCandidates.front(), outFolder);
        unsigned question = 0;
        if (!EqualNoCase(waveFolder, outFolder)) {
            question = IDS_WAVE_OTHER_FOLDER;
        } else {
            bool named = false;
            for (const std::string& candidate : paths.waveCandidates)
                named = named || EqualNoCase(candidate, in.wavePath);
            if (!named)
                question = IDS_WAVE_OTHER_NAME;
        }
        // A "Yes" only lets the wave file go its own way: the checks below
        // still hold.
        if (question != 0
            && ui::MessageBox(BuildWaveRelationMessage(question, in.wavePath, paths.existencePath), ui::MB_YESNO)
                == ui::IDNO)
            return 1;
    }
    if (!in.wholeFile && in.blocks.IsValid() && in.blocks.IsBurstMode()
        && (!InSomeBlock(in.blocks, in.start.frame) || !InSomeBlock(in.blocks, in.end.frame))) {
        const std::string table = BurstBlockTable(in.blocks, in.timeDisplay, in.sourceRate);
        ui::MessageBox(win::FormatString(win::LoadStringText(IDS_BURST_RANGE_LIST).c_str(), table.c_str()));
        return 1;
    }
    if (in.activeIsRecordedData && out.outputExt == "tvr" && in.activeFileCount > 1)
        return Refuse(IDS_CONNECTED_TVR);
    return 0;
}

} // namespace conversion

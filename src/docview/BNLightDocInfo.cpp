// The information-text and snapshot operations in their root form; the file
// kinds supply the information lines they read from their files.

#include "docview/BNLightDoc.h"
#include "docview/InfoSections.h"
#include "docview/RecordingInfoTable.h"
#include "docview/SnapshotExport.h"
#include "strings/StringIds.h"

#include "foundation/StringSplit.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StagedFile.h"
#include "platform/win/StringTable.h"

#include <filesystem>

namespace {

// The summary formats: with the frame rate, without it, and for a document
// without image data; the text for that case.

// The type field of the summary holds at most 15 characters.
constexpr size_t kTypeFieldLength = 15;

bool FileExists(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

} // namespace

std::string CBNLightDoc::GetFrameTimeText(const BlockFrame& position, int32_t rate, int decimals) const
{
    if (!blockList.IsValid())
        return {};
    RelTime time;
    if (blockList.mode == 2)
        time = blockList.BlockFrameTimeText(rate, position.block, position.frame);
    else if (blockList.IsBurstMode())
        time = blockList.FrameTimeText(rate, position.frame);
    else
        time = RelTime(rate, position.frame, 0);
    return SecondsText(time.sign, time.seconds, time.ms, time.us, decimals);
}

std::string CBNLightDoc::BuildInfoText() const
{
    std::string type = GetPropertyText();
    if (type.size() > kTypeFieldLength)
        type.resize(kTypeFieldLength);
    const std::string title = GetDisplayName() + dotExtension;
    const std::string path = GetFilePath();
    const auto format = [](uint32_t id) { return win::LoadStringText(id); };
    std::string text;
    if (!HasNoImageData()) {
        int32_t width = 0;
        int32_t height = 0;
        GetImageSize(width, height);
        const long w = width;
        const long h = height;
        if (ShowsFrameRate())
            text = win::FormatString(format(IDS_SUMMARY_WITH_RATE).c_str(), title.c_str(), type.c_str(), path.c_str(),
                                     w, h, GetRecordRate());
        else
            text = win::FormatString(format(IDS_SUMMARY).c_str(), title.c_str(), type.c_str(), path.c_str(), w, h);
    } else {
        text = win::FormatString(format(IDS_SUMMARY_NO_IMAGE).c_str(), title.c_str(), type.c_str(), path.c_str(),
                                 format(IDS_NO_IMAGE_DATA).c_str(), GetRecordRate());
    }
    const std::string info = GetInfoText();
    if (!info.empty())
        text += info + "\n";
    return text;
}

std::string CBNLightDoc::GetInfoText() const { return win::LoadStringText(IDS_NO_INFORMATION); }

std::string CBNLightDoc::GetInfoTextName() const { return InfoTextFileName(displayName, extension); }

int CBNLightDoc::GetDocumentFiles(std::vector<std::string>& out) const
{
    out.clear();
    out.push_back(filePath);
    const std::string sidecar = GetInfoTextPath();
    if (FileExists(sidecar))
        out.push_back(sidecar);
    return IsOpened();
}

void CBNLightDoc::BuildBlockInfoLines(std::string& text) const { text += BuildInfoLinesText(infoLines, false); }

void CBNLightDoc::AppendBlockInfoLines()
{
    RewriteRangeTableLines(infoLines, BuildRecordingInfoText(blockList, 1), "File Information");
}

void CBNLightDoc::BuildFileInfoLines()
{
    RewriteFileT0Lines(infoLines, blockFrameOffsets);
    AppendBlockInfoLines();
}

void CBNLightDoc::RebuildInfoText()
{
    BuildFileInfoLines();
    infoLineText.clear();
    BuildBlockInfoLines(infoLineText);
}

bool CBNLightDoc::WriteInfoTextFile()
{
    // The sidecar is the only copy of the lines an image sequence reads
    // back, so it keeps the fine block times the shown text leaves out.
    if (win::WriteFileReplacing(GetInfoTextPath(), BuildInfoLinesText(infoLines, true)))
        return true;
    PostError(IDS_INFO_TEXT_WRITE_FAILED);
    return false;
}

std::string CBNLightDoc::BuildRecordingInfoText(const SBILIST& list, int form) const
{
    std::string t0Frames;
    for (const BlockFrame& mark : savedFrameMarks)
        t0Frames += win::FormatString("%ld ", static_cast<long>(mark.frame));
    if (blockList.mode == 0 && !blockList.blocks.empty() && blockList.GetBlock(0).refFrame != 0)
        t0Frames += win::FormatString("%ld ", static_cast<long>(blockList.GetBlock(0).refFrame));
    RecordingTableInputs in;
    in.recordRate = GetRecordRate();
    in.t0FramesText = TrimText(t0Frames);
    in.triggers = &trigTimeList;
    in.events = &eventTimeList;
    in.form = form;
    return RecordingInfoTableText(list, in);
}

bool CBNLightDoc::CompleteInfoLines(const SBILIST& restored)
{
    InfoSectionTexts texts;
    texts.recordingTable = BuildRecordingInfoText(restored, 0);
    texts.rangeTable = BuildRecordingInfoText(blockList, 1);
    for (const SbiBlock& block : blockList.blocks) {
        if (block.IsRangeValid())
            texts.fileT0Lines.push_back(FileT0Line(block.number, block.frameOffset));
    }
    return UpdateInfoSections(infoLines, texts);
}

void CBNLightDoc::LoadFileT0()
{
    for (const auto& [block, offset] : ReadFileT0Lines(infoLines))
        SetBlockFrameOffset(block, offset, true);
}

bool CBNLightDoc::SaveSnapshot(const std::string& path)
{
    const std::shared_ptr<const Bitmap> image = GetBitmap();
    if (!image)
        return false;
    switch (SnapshotFormatOf(path)) {
    case SnapshotFormat::Bmp:
        return SaveBitmapAsBmp(path, *image);
    case SnapshotFormat::Jpeg:
        return SaveBitmapAsJpeg(*this, path, *image, AppSettings().GetJpegQuality());
    case SnapshotFormat::Tiff:
        return SaveBitmapAsTiff(*this, path, *image);
    case SnapshotFormat::None:
        // Nothing is written; say so rather than leave the user thinking it saved.
        ui::MessageBox(win::LoadStringText(uitext::SaveFailed));
        break;
    }
    return false;
}

uint16_t CBNLightDoc::GetInfoEstMode() const { return EstModeCodeFromText(FindInfoValue(infoLines, "ESTMode:")); }

bool IsInfoTimeStampOn(const CBNLightDoc& doc) { return FindInfoValue(doc.GetInfoLines(), "TimeStamp :") == "ON"; }

void UpdateLayoutDocTitle(CBNLightDoc* doc)
{
    if (doc && doc->GetDocType() == kDocThumbnail)
        doc->SetTitle(win::FormatString(" %s ", CBNLightDoc::AppSettings().GetLayoutTestName().c_str()));
}

#include "filedocs/WmvDoc.h"

#include "filedocs/InfoText.h"
#include "strings/StringIds.h"

#include <cmath>

CWmvDoc::CWmvDoc() { extension = "wmv"; }

CWmvDoc::~CWmvDoc()
{
    CloseMovie();
    FreeBitmap();
}

bool CWmvDoc::OnOpenDocument(const std::string& path)
{
    opened = 0;
    if (!detector.Open(path) || detector.FrameRate() <= 0.0 || detector.FrameBytes() == 0) {
        detector.Close();
        ShowOpenError(IDS_COULD_NOT_OPEN_FILE, path);
        return false;
    }
    opened = 1;
    SetPathParts(path, false);
    PostOpen();
    frames.Open(detector.Width(), detector.Height());
    SetCurFrame(GetFirstFrame());
    return CFileCtrlDoc::OnOpenDocument(path);
}

void CWmvDoc::PostOpen()
{
    frameWidth = detector.Width();
    frameHeight = detector.Height();
    const double rate = detector.FrameRate();
    if (rate <= 0.0)
        return;
    lastFrame = static_cast<int32_t>(rate * detector.Duration() + 0.001) - 1;
    frameRate = std::trunc(rate * 1000.0) / 1000.0;
    // A converted recording's file information beside the movie gives its
    // recording rate; the stream's rate is only how fast it plays.
    infoLines.clear();
    ReadInfoTextLines(GetInfoTextPath(), infoLines);
    ApplyInfoText();
    if (PositiveInfoNumber(FindInfoValue(infoLines, "Frame_Rate:")) == 0)
        SetRecordRate(static_cast<int32_t>(frameRate + 0.5));
    int cameraRate = 0;
    int t0 = 0;
    if (FindTestCamera(cameraRate, t0))
        SetRecordRate(cameraRate);
    LoadInfoLines(t0);
    SetFirstFrame(BlockFrame{0, -t0});
    SetStartFrame(BlockFrame{0, -t0});
    SetLastFrame(BlockFrame{0, lastFrame - t0});
    SetEndFrame(BlockFrame{0, lastFrame - t0});
}

bool CWmvDoc::CloseMovie()
{
    frames.Close();
    detector.Close();
    return true;
}

void CWmvDoc::GetFrameSize(int32_t out[2]) const
{
    out[0] = frameWidth;
    out[1] = frameHeight;
}

void CWmvDoc::GetFrameSize16(int16_t* width, int16_t* height) const
{
    *width = static_cast<int16_t>(frameWidth);
    *height = static_cast<int16_t>(frameHeight);
}

void CWmvDoc::BuildSingleBlockListShifted(int32_t offset)
{
    SBILIST list;
    list.SetSingleBlock(-offset, lastFrame - offset, std::string(), 1);
    SetBlockList(list);
    blockListCopy = SBILIST();
}

SBILIST* CWmvDoc::GetBlockListPtr()
{
    if (!blockListCopy.IsValid())
        blockListCopy = blockList;
    return &blockListCopy;
}

std::shared_ptr<const Bitmap> CWmvDoc::DecodeFrame(const BlockFrame& position, uint32_t& error)
{
    int32_t index = 0;
    if (!FileFrameIndex(position, 0, index))
        return nullptr; // no block holds the position
    std::shared_ptr<const Bitmap> frame = frames.Read(index, [this](int32_t n, std::span<std::byte> rows) {
        return detector.ReadFrameRows(n, reinterpret_cast<uint8_t*>(rows.data()), rows.size());
    });
    if (!frame)
        error = IDS_NO_RESOURCE;
    return frame;
}

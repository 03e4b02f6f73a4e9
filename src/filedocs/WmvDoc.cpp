#include "filedocs/WmvDoc.h"

#include "foundation/Dib.h"

#include <cmath>

namespace {

// "Could not open file."
constexpr uint32_t kStrCannotOpenMovie = 4342;
// "There is not enough resource to display the image."
constexpr uint32_t kStrNoResource = 4028;

} // namespace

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
        PostError(kStrCannotOpenMovie);
        return false;
    }
    opened = 1;
    SetPathParts(path, false);
    PostOpen();
    frameBuffer.assign(detector.FrameBytes(), 0);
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
    infoLines.clear();
    ApplyInfoText();
    SetRecordRate(static_cast<int32_t>(frameRate + 0.5));
    SetPlayRate(frameRate);
    int cameraRate = 0;
    int t0 = 0;
    if (FindTestCamera(cameraRate, t0))
        SetRecordRate(cameraRate);
    ApplyInfoLines(t0);
    SetFirstFrame(BlockFrame{0, -t0});
    SetStartFrame(BlockFrame{0, -t0});
    SetLastFrame(BlockFrame{0, lastFrame - t0});
    SetEndFrame(BlockFrame{0, lastFrame - t0});
}

bool CWmvDoc::CloseMovie()
{
    detector.Close();
    frameBuffer.clear();
    frameBuffer.shrink_to_fit();
    return true;
}

void CWmvDoc::GetFrameSize(int32_t out[2]) const
{
    out[0] = frameWidth;
    out[1] = frameHeight;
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

win::BOOL CWmvDoc::SetCurFrame(const BlockFrame& position)
{
    Lock();
    CBNLightDoc::SetCurFrame(position);
    ShowFrame(position);
    Unlock(position);
    if (OnOwnerThread())
        Views().UpdateAllViews();
    return win::TRUE;
}

void CWmvDoc::ShowFrame(const BlockFrame& position)
{
    const SBILIST blocks = blockList;
    int32_t index = 0;
    if (blocks.IsMultiTriggerMode()) {
        if (!blocks.BlockFrameToIndex(position.block, position.frame, index)) {
            ShowPlaceholder();
            return;
        }
    } else {
        index = position.frame - GetFirstFrame().frame;
    }
    if (!FrameToRunningIndex(blocks, index) || frameBuffer.empty() ||
        !detector.ReadFrame(index, frameBuffer.data(), frameBuffer.size())) {
        ShowPlaceholder();
        return;
    }
    auto bitmap = std::make_shared<Bitmap>(Bitmap::fromBottomUp(frameBuffer.data() + DibHeader::Size,
                                                                 frameBuffer.size() - DibHeader::Size, frameWidth,
                                                                 frameHeight, 24));
    if (bitmap->isNull()) {
        ReportFrameError(kStrNoResource);
        ShowPlaceholder();
        return;
    }
    ClearFrameError();
    SetBitmap(std::move(bitmap));
}

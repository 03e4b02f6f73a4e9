#include "filedocs/AviDoc.h"

#include "docview/FileNotFoundWarning.h"
#include "filedocs/FileDocSettings.h"
#include "formats/AviTypes.h"
#include "formats/FrameRows.h"
#include "foundation/FileSearch.h"
#include "outside/AviFilterDispatch.h"
#include "outside/AviFrameReader.h"
#include "platform/app/MessageBox.h"
#include "platform/com/ComException.h"
#include "platform/com/ParamTypes.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/MappedFile.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace {

using namespace com;

// Frames one reader holds at once: the one it decodes into, and those a
// conversion's worker has in hand.
constexpr size_t kReaderFrames = 3;

// The document whose shown frame this thread loads now: only those frames
// may be decoded reduced; every other read is of the full frame.
thread_local const CAviDoc* loadingShown = nullptr;

} // namespace

class CAviDoc::FileReader : public FrameReader {
public:
    FileReader(CAviDoc& doc, bool display) : doc_(doc), display_(display), path_(doc.filePath), pool_(kReaderFrames)
    {
        doc.frames.FrameSize(width_, height_);
    }

    std::shared_ptr<const Bitmap> Read(const BlockFrame& position) override
    {
        if (!opened_) {
            // Opened at the first frame, not where the reader is made: the
            // worker that never reads never reads the file's index.
            opened_ = true;
            reader_ = outside::AviFrameReader::OpenFile(path_);
        }
        const bool own = reader_ != nullptr && width_ > 0 &&
                         reader_->ImageBytes() == static_cast<size_t>(Bitmap::strideFor(width_, 24)) * height_;
        if (!own)
            return doc_.ReadFrame(position, display_);
        int32_t index = 0;
        if (!doc_.FileFrameIndex(position, doc_.firstFrameOffset, index))
            return nullptr;
        std::shared_ptr<Bitmap> frame = pool_.AcquireOrAllocate(width_, height_, 24);
        if (!frame || frame->isNull() ||
            !reader_->DecodeRows(index - doc_.firstFrameOffset, frame->bits(), frame->byteSize()))
            return nullptr;
        return display_ ? doc_.RenderDisplay(frame) : frame;
    }

private:
    CAviDoc& doc_;
    const bool display_;
    const std::string path_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    bool opened_ = false;
    std::unique_ptr<outside::AviFrameReader> reader_;
    FramePool pool_;
};

CAviDoc::CAviDoc() : infoKeys(BuildAviInfoKeys())
{
    extension = "avi";
    // A filter that cannot be created leaves the driver empty; the open then fails.
    filter.CreateDispatch(outside::kAviFilterProgId);
}

CAviDoc::~CAviDoc()
{
    CloseMovie();
    filter.ReleaseDispatch();
    FreeBitmap();
}

void CAviDoc::FileRange(int32_t& first, int32_t& end)
{
    filter.InvokeHelper(outside::kAviFilterRange, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I4, VTS_PI4, VTS_PI4},
                        0, &first, &end);
}

int32_t CAviDoc::GetFileFirstFrame()
{
    int32_t first = 0;
    int32_t end = 0;
    FileRange(first, end);
    return first;
}

int32_t CAviDoc::GetFileEndFrame()
{
    int32_t first = 0;
    int32_t end = 0;
    FileRange(first, end);
    return end;
}

bool CAviDoc::OnOpenDocument(const std::string& path)
{
    opened = 0;
    SetPathParts(path, false);
    SetPropertyText(extension);
    if (!FileExists(path)) {
        WarnFileNotFound(path);
        return false;
    }
    if (!OpenMovie(path))
        return false;
    opened = 1;
    if (!frames.IsOpen())
        return false;
    post_open_doc();
    return CFileCtrlDoc::OnOpenDocument(path);
}

bool CAviDoc::OpenMovie(const std::string& path)
{
    if (!filter.Dispatch()) {
        // No filter: nothing could be read, so the open fails instead of
        // showing an empty document.
        ShowOpenError(IDS_COULD_NOT_OPEN_FILE, path);
        return false;
    }
    try {
        filter.SetProperty(outside::kAviFilterSoftMjpeg, VT_I4, int32_t{FileDocSettings().GetSoftMjpegDecoding()});
        filter.InvokeHelper(outside::kAviFilterOpen, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_BSTR}, path);
        int32_t soft = 0;
        filter.GetProperty(outside::kAviFilterSoftMjpeg, VT_I4, &soft);
        ownDecoding_ = soft != 0;
        int32_t first = 0;
        int32_t end = 0;
        FileRange(first, end);
        int32_t width = 0;
        int32_t height = 0;
        filter.InvokeHelper(outside::kAviFilterFrameDims, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PI4, VTS_PI4},
                            &width, &height);
        int32_t rate = 0;
        filter.InvokeHelper(outside::kAviFilterRate, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PI4}, &rate);
        firstFrameOffset = first;
        SetPlayRate(rate);
        // A movie without recording information is timed by its own rate;
        // the information text and the test's camera, read after this, win.
        if (rate > 0) {
            SetRecordRate(rate);
            movieRate_ = rate;
        }
        int32_t workers = 0;
        try {
            filter.GetProperty(outside::kAviFilterReadAheadWorkers, VT_I4, &workers);
        } catch (const com::Exception&) {
            // Nothing read ahead: the frames are made one at a time.
        }
        readAheadWorkers_ = static_cast<size_t>(std::max(workers, int32_t{0}));
        // The filter hands over each frame in a bitmap of its pool.
        frames.Open(width, height);
        return true;
    } catch (const com::Exception& error) {
        // The filter's own message, then the file.
        ui::MessageBox(std::string(error.what()) + "\n" + path, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    } catch (const std::exception&) {
        ui::MessageBox(win::LoadStringText(uitext::CannotOpenFile) + path, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    }
    return false;
}

bool CAviDoc::CloseMovie()
{
    try {
        filter.InvokeHelper(outside::kAviFilterClose, DISPATCH_METHOD, VT_EMPTY, nullptr, {});
    } catch (const com::Exception&) {
        // Closing a file the filter no longer holds changes nothing.
    }
    frames.Close();
    fullFrame_.Clear();
    readAheadWorkers_ = 0;
    {
        std::lock_guard lock(mappedLock_);
        mapped_.reset();
        mappedTried_ = false;
    }
    return true;
}

struct CAviDoc::MappedFrames {
    std::unique_ptr<outside::AviFrameReader> reader;
    std::shared_ptr<const win::MappedFile> file;
};

std::shared_ptr<const FrameRows> CAviDoc::StoredFrameRows(const BlockFrame& position) const
{
    // Kinds built on this one show their frames through stages of their own.
    if (GetDocType() != kDocAvi || !ownDecoding_ || !ShowsFrameAsRead())
        return nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t index = 0;
    if (!frames.FrameSize(width, height) || !FileFrameIndex(position, firstFrameOffset, index))
        return nullptr;
    std::shared_ptr<const MappedFrames> mapped;
    {
        std::lock_guard lock(mappedLock_);
        if (!mappedTried_) {
            mappedTried_ = true;
            auto made = std::make_shared<MappedFrames>();
            made->reader = outside::AviFrameReader::OpenFile(filePath);
            if (made->reader != nullptr && made->reader->Stored())
                made->file = win::MappedFile::Open(filePath);
            if (made->file != nullptr)
                mapped_ = std::move(made);
        }
        mapped = mapped_;
    }
    if (mapped == nullptr)
        return nullptr;
    const DibHeader& format = mapped->reader->FrameFormat();
    int64_t offset = 0;
    if (format.biWidth != width || format.biHeight != height ||
        !mapped->reader->StoredFrameOffset(index - firstFrameOffset, offset) ||
        !mapped->file->Holds(offset, format.biSizeImage))
        return nullptr;
    auto rows = std::make_shared<FrameRows>();
    rows->width = width;
    rows->height = height;
    rows->stride = static_cast<size_t>(Bitmap::strideFor(width, 24));
    rows->bottom = mapped->file->Data() + offset;
    rows->file = mapped->file;
    return rows;
}

void CAviDoc::GetFrameSize(int32_t out[2]) const { frames.FrameSize(out[0], out[1]); }

void CAviDoc::GetFrameSize16(int16_t* width, int16_t* height) const
{
    int32_t size[2] = {*width, *height};
    GetFrameSize(size);
    *width = static_cast<int16_t>(size[0]);
    *height = static_cast<int16_t>(size[1]);
}

void CAviDoc::post_open_doc()
{
    win::OutputDebugString("CAviDoc::post_open_doc()開始\n");
    LoadInfoText();
    ApplyInfoText();
    int rate = 0;
    int t0 = 0;
    if (FindTestCamera(rate, t0)) {
        SetRecordRate(rate);
        LoadInfoLines(t0);
    }
    SetPositionsFromBlocks();
    SetCurFrame(GetFirstFrame());
    win::OutputDebugString("CAviDoc::post_open_doc()終了\n");
}

std::string CAviDoc::ReadEmbeddedText()
{
    if (!opened)
        return {};
    try {
        int32_t length = 0;
        filter.InvokeHelper(outside::kAviFilterStreamData, DISPATCH_METHOD, VT_EMPTY, nullptr,
                            {VTS_I4, VTS_BLOB, VTS_PI4}, static_cast<int32_t>(streamtypeTEXT),
                            std::span<std::byte>(), &length);
        if (length < 1)
            return {};
        std::vector<std::byte> text(static_cast<size_t>(length) + 1, std::byte{0});
        filter.InvokeHelper(outside::kAviFilterStreamData, DISPATCH_METHOD, VT_EMPTY, nullptr,
                            {VTS_I4, VTS_BLOB, VTS_PI4}, static_cast<int32_t>(streamtypeTEXT),
                            std::span<std::byte>(text), &length);
        return std::string(reinterpret_cast<const char*>(text.data()));
    } catch (const com::Exception&) {
        return {};
    }
}

bool CAviDoc::LoadInfoText()
{
    infoLines.clear();
    std::vector<std::string> embedded;
    SplitString(ReadEmbeddedText(), '\n', embedded);
    for (std::string& line : embedded) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    }
    std::vector<std::string> sidecar;
    const bool read = ReadInfoTextLines(GetInfoTextPath(), sidecar);
    if (!read)
        infoLineText.clear();
    infoLines = MergeInfoLines(embedded, sidecar, infoKeys);
    return read;
}

void CAviDoc::BuildSingleBlockListShifted(int32_t offset)
{
    SBILIST list;
    const int32_t first = GetFileFirstFrame();
    const int32_t end = GetFileEndFrame();
    list.SetSingleBlock(first - offset, end - offset - 1, std::string(), 1);
    SetBlockList(list);
    blockListCopy = SBILIST();
}

SBILIST* CAviDoc::GetBlockListPtr()
{
    if (!blockListCopy.IsValid())
        blockListCopy = blockList;
    return &blockListCopy;
}

std::unique_ptr<FrameReader> CAviDoc::OpenFrameReader(bool display, unsigned readers)
{
    if (!ownDecoding_ || !frames.IsOpen())
        return CFileCtrlDoc::OpenFrameReader(display, readers);
    return std::make_unique<FileReader>(*this, display);
}

void CAviDoc::ExpectNextSteps(const std::vector<int>& stepsAfter)
{
    const int step = PlaybackSnapshot()->step;
    const int32_t size = GetStepSize();
    int32_t index = 0;
    if (step == 0 || !FileFrameIndex(GetPlayPosition(), firstFrameOffset, index))
        return;
    std::vector<int32_t> positions{index + size * step};
    for (const int after : stepsAfter)
        positions.push_back(positions.back() + size * (step < 0 ? -after : after));
    TellFrames(positions);
}

void CAviDoc::ExpectFrames(const std::vector<BlockFrame>& next)
{
    std::vector<int32_t> indexes;
    for (const BlockFrame& position : next) {
        int32_t index = 0;
        if (!FileFrameIndex(position, firstFrameOffset, index))
            break;
        indexes.push_back(index);
    }
    if (!indexes.empty())
        TellFrames(indexes);
}

void CAviDoc::TellFrames(const std::vector<int32_t>& indexes)
{
    frames.Expect(indexes, [this](std::span<const int32_t> next) {
        try {
            filter.InvokeHelper(outside::kAviFilterExpectFrames, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_BLOB},
                                std::as_writable_bytes(std::span(const_cast<int32_t*>(next.data()), next.size())));
        } catch (const com::Exception&) {
            // Only a head start is lost: the frames are read when asked for.
        }
    });
}

size_t CAviDoc::FramesMadeSideBySide() const { return std::max<size_t>(readAheadWorkers_, 1); }

int CAviDoc::ShowableStep()
{
    const int step = PlaybackSnapshot()->step;
    const int32_t way = GetStepSize() * (step < 0 ? -1 : 1);
    int32_t index = 0;
    if (step == 0 || way == 0 || !FileFrameIndex(GetPlayPosition(), firstFrameOffset, index))
        return std::abs(step);
    const int32_t asked = index + way * std::abs(step);
    const int32_t shown = frames.Showable(asked, [this](int32_t n) {
        int32_t showable = n;
        try {
            filter.InvokeHelper(outside::kAviFilterShowableFrame, DISPATCH_METHOD, VT_EMPTY, nullptr,
                                {VTS_I4, VTS_PI4}, n, &showable);
        } catch (const com::Exception&) {
            // The frame asked for is read when it comes.
        }
        return showable;
    });
    // Only a frame of the movie's own steps, past the one on screen.
    if ((shown - index) % way != 0 || (shown - index) / way < 1)
        return std::abs(step);
    return (shown - index) / way;
}

void CAviDoc::ShowFrame(const BlockFrame& position)
{
    // Readers that take every picture in 24 bits get the frame as decoded,
    // and the views' format is made of it, not the other way round.
    const bool paints =
        ownDecoding_ && HasPaintingReceiver() && ShowsFrameAsRead() && !ReadersTakeEveryPicture();
    if (paints != filterPaints_) {
        try {
            filter.SetProperty(outside::kAviFilterPaintFrames, VT_I4, int32_t{paints ? 1 : 0});
            filterPaints_ = paints;
        } catch (const com::Exception&) {
            // The frames keep coming in 24 bits, converted where they load.
        }
    }
    // A user steps what a view shows; a layout steps its panes side by side
    // on workers of its own.
    const bool followsHeld = ownDecoding_ && HasPaintingReceiver();
    if (followsHeld != filterFollowsHeld_) {
        try {
            filter.SetProperty(outside::kAviFilterFollowsHeldSteps, VT_I4, int32_t{followsHeld ? 1 : 0});
            filterFollowsHeld_ = followsHeld;
        } catch (const com::Exception&) {
            // Held steps are read as single ones.
        }
    }
    struct Loading {
        explicit Loading(const CAviDoc* doc) { loadingShown = doc; }
        ~Loading() { loadingShown = nullptr; }
    } loading(this);
    CFileCtrlDoc::ShowFrame(position);
}

int32_t CAviDoc::LoadScale() const
{
    // A view of the document's own, or a pipeline that turns, tones or
    // trims, draws the frame as the picture holds it: full size.
    const int32_t wanted = shownScale_.load();
    if (wanted <= 1 || !ownDecoding_ || HasPaintingReceiver() || !ShowsFrameAsRead())
        return 1;
    return wanted;
}

void CAviDoc::ApplyFilterScale(int32_t denominator)
{
    if (denominator == filterScale_.load())
        return;
    try {
        filter.SetProperty(outside::kAviFilterDecodeScale, VT_I4, denominator);
        filterScale_ = denominator;
    } catch (const com::Exception&) {
        // The frames keep coming at the size the filter decodes them.
    }
}

std::shared_ptr<const Bitmap> CAviDoc::GetBitmap() const
{
    const ShownPicturePtr shown = GetShownPicture();
    std::shared_ptr<const Bitmap> image = ImageOf(*shown);
    int32_t width = 0;
    int32_t height = 0;
    if (!image || !frames.FrameSize(width, height) || !IsReducedFrame(image->width(), image->height(), width, height) ||
        !ShowsFrameAsRead())
        return image;
    // Reading changes nothing of what the document shows.
    return fullFrame_.Of(*shown, [this](const BlockFrame& position) {
        return const_cast<CAviDoc*>(this)->ReadFrame(position, true);
    });
}

win::BOOL CAviDoc::GetImageSize(int32_t& width, int32_t& height) const
{
    if (!CFileCtrlDoc::GetImageSize(width, height))
        return win::FALSE;
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    if (frames.FrameSize(frameWidth, frameHeight) && IsReducedFrame(width, height, frameWidth, frameHeight) &&
        ShowsFrameAsRead()) {
        width = frameWidth;
        height = frameHeight;
    }
    return win::TRUE;
}

std::shared_ptr<const Bitmap> CAviDoc::DecodeFrame(const BlockFrame& position, uint32_t& error)
{
    int32_t index = 0;
    if (!FileFrameIndex(position, firstFrameOffset, index))
        return nullptr; // no block holds the position
    const bool loading = loadingShown == this;
    const int32_t scale = loading ? LoadScale() : 1;
    // The filter's own bitmap, handed over: the frame it read ahead, else
    // one it reads now; reduced only for the shown frame.
    std::shared_ptr<const Bitmap> frame;
    if (loading || filterScale_.load() == 1)
        frame = frames.Fetch(
            index,
            [this, loading, scale](int32_t n) -> std::shared_ptr<const Bitmap> {
                // Told here, where the source serialises the filter's reads:
                // the filter reads the movie's first frame for the size.
                if (loading)
                    ApplyFilterScale(scale);
                try {
                    std::shared_ptr<IDispatch> object;
                    filter.InvokeHelper(outside::kAviFilterReadFrameBitmap, DISPATCH_METHOD, VT_DISPATCH, &object,
                                        {VTS_I4}, n);
                    const auto handed = std::dynamic_pointer_cast<outside::AviFrameBitmap>(object);
                    return handed != nullptr ? handed->Frame() : nullptr;
                } catch (const com::Exception&) {
                    return nullptr;
                }
            },
            loading);
    // Any other reader, while the filter hands over reduced frames, gets
    // the frame's rows at full size.
    if (!frame && !loading && filterScale_.load() != 1)
        frame = frames.Read(index, [this](int32_t n, std::span<std::byte> rows) {
            try {
                filter.InvokeHelper(outside::kAviFilterReadFrameRows, DISPATCH_METHOD, VT_EMPTY, nullptr,
                                    {VTS_I4, VTS_BLOB}, n, rows);
                return true;
            } catch (const com::Exception&) {
                return false;
            }
        });
    if (!frame)
        error = IDS_NO_RESOURCE;
    return frame;
}

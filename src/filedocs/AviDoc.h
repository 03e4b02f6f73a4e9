#pragma once

// An AVI movie read through the AVI automation filter, with the recording
// information that travels with it: the text embedded in the file merged with
// its sidecar text file. Document kind 1; the recorded-data document derives
// from it.

#include "filedocs/FileCtrlDoc.h"
#include "filedocs/FullSizeFrame.h"
#include "filedocs/InfoText.h"
#include "filedocs/MovieFrameSource.h"
#include "platform/com/DispatchDriver.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <cstddef>
#include <vector>

struct FrameRows;

class CAviDoc : public CFileCtrlDoc {
public:
    CAviDoc();
    ~CAviDoc() override;

    int GetDocType() const override { return kDocAvi; }
    bool OnOpenDocument(const std::string& path) override;
    SBILIST* GetBlockListPtr() override;

    // ---- added virtual operations ----
    virtual int32_t GetFileFirstFrame();
    virtual int32_t GetFileEndFrame();
    virtual bool OpenMovie(const std::string& path);
    virtual bool CloseMovie();
    virtual void GetFrameSize(int32_t out[2]) const;
    // The frame size cut to 16 bits; leaves both untouched when there is no frame.
    virtual void GetFrameSize16(int16_t* width, int16_t* height) const;
    virtual void GetFrameRange(BlockFrame& first, BlockFrame& last) const { GetBlockRange(first, last); }
    virtual BlockFrame GetCurFramePos() const { return GetCurFrame(); }
    virtual int32_t GetMovieRate() const { return GetRecordRate(); }
    virtual std::string GetOpenedPath() const { return filePath; }
    virtual void post_open_doc();
    // Rebuilds the information lines from the embedded text and the sidecar;
    // false when the sidecar cannot be read.
    virtual bool LoadInfoText();

    // The single block over the movie's frames.
    void BuildSingleBlockList() { BuildSingleBlockListShifted(0); }

    // A reader decoding from its own open of the file into its own bitmaps,
    // past the filter and its read-ahead; through ReadFrame where the
    // filter decodes with FFmpeg.
    std::unique_ptr<FrameReader> OpenFrameReader(bool display, unsigned readers) override;
    // The filter's read-ahead decodes the player's next frames.
    void ExpectNextSteps(const std::vector<int>& stepsAfter) override;
    void ExpectFrames(const std::vector<BlockFrame>& next) override;
    // The step to a frame the filter's read-ahead has made, when the step's
    // own is not made yet.
    int ShowableStep() override;
    // The filter's read-ahead workers: each makes a frame told at once.
    size_t FramesMadeSideBySide() const override;

    // A layout pane shows this movie at 1 / denominator (2, 4 or 8) of its
    // size or smaller, and nothing else draws the picture: the frames it
    // loads are decoded that much smaller where their codec can, to be
    // stretched by the pane alone. 1 (the start) loads them at full size.
    void SetShownScale(int32_t denominator) { shownScale_ = denominator; }
    // The frame's full size and pixels for every reader, also while the
    // picture shown is a reduced decode: the full frame is decoded once per
    // picture, at the first reader's call.
    std::shared_ptr<const Bitmap> GetBitmap() const override;
    win::BOOL GetImageSize(int32_t& width, int32_t& height) const override;
    // The picture at the position as the rows the file stores, mapped, where
    // they are the picture exactly: frames stored as 24-bit bottom-up DIB
    // rows, read by the program's own codecs, shown with no display stage
    // (no turn, tone, trim or exposure colours), from a regular local file
    // and within the size it had when first mapped. Null anywhere else,
    // where the frame is read as before. The mapping is made at the first
    // call and kept until the movie closes; a reader off the user-interface
    // thread holds a pin on the document.
    std::shared_ptr<const FrameRows> StoredFrameRows(const BlockFrame& position) const;

protected:
    std::shared_ptr<const Bitmap> DecodeFrame(const BlockFrame& position, uint32_t& error) override;
    // The filter's pooled frames go back to it as soon as a painted picture
    // is made of them, so a turned or toned picture does not hold three.
    bool ReadsShownFrameAgain() const override { return true; }
    // While a view paints the frames as read, the filter decodes them
    // straight into the views' format (one bitmap a shown frame, no 24-bit
    // one on the way); readers of frames as read get them in 24 bits.
    bool DecodesInPaintFormat() const override { return true; }
    void ShowFrame(const BlockFrame& position) override;
    void BuildSingleBlockListShifted(int32_t offset) override;
    // The recording text embedded in the file; empty when there is none.
    std::string ReadEmbeddedText();
    // The first frame and one past the last, as the filter gives them.
    void FileRange(int32_t& first, int32_t& end);

    com::DispatchDriver filter;
    SBILIST blockListCopy;
    int32_t firstFrameOffset = 0;
    std::vector<AviInfoKey> infoKeys;
    MovieFrameSource frames;
    // What the filter was last told of the paint format; set where frames
    // load, under the document's lock.
    bool filterPaints_ = false;
    // What the filter was last told of steps held down, set as above.
    bool filterFollowsHeld_ = false;

private:
    class FileReader;
    // Tells the filter's read-ahead the movie's frames asked for next.
    void TellFrames(const std::vector<int32_t>& indexes);
    // Whether the filter decodes with the program's own codecs, which a
    // reader of its own can use too.
    bool ownDecoding_ = false;
    // The movie's own frame rate; 0 until a movie is open.
    int32_t movieRate_ = 0;
    // Asked by the layout; what the filter decodes at, set where frames
    // load.
    std::atomic<int32_t> shownScale_{1};
    std::atomic<int32_t> filterScale_{1};
    // The filter's read-ahead workers for the open movie; read by the
    // player.
    std::atomic<size_t> readAheadWorkers_{0};
    // The scale frames loaded now are decoded at: the shown one while
    // nothing but a pane draws the plain frame.
    int32_t LoadScale() const;
    // Tells the filter, inside one of the frame source's reads.
    void ApplyFilterScale(int32_t denominator);
    mutable FullSizeFrame fullFrame_;
    // The movie's file mapped for StoredFrameRows, with the reader of its
    // index; tried once a movie.
    struct MappedFrames;
    mutable std::mutex mappedLock_;
    mutable std::shared_ptr<const MappedFrames> mapped_;
    mutable bool mappedTried_ = false;

protected:
    bool ShowsFrameRate() const override { return movieRate_ > 0 || CFileCtrlDoc::ShowsFrameRate(); }
};

#pragma once

// A Windows Media movie, or any other movie FFmpeg reads, shown frame by
// frame. It carries no recording information: its rate and range come from
// the stream and from the test's camera list. Document kind 6.

#include "filedocs/FileCtrlDoc.h"
#include "filedocs/MovieFrameSource.h"
#include "outside/MovieDecoder.h"

#include <cstdint>
#include <vector>

class CWmvDoc : public CFileCtrlDoc {
public:
    CWmvDoc();
    ~CWmvDoc() override;

    int GetDocType() const override { return kDocWmv; }
    bool OnOpenDocument(const std::string& path) override;
    SBILIST* GetBlockListPtr() override;
    std::string GetInfoText() const override { return {}; }

    // ---- added virtual operations ----
    virtual int32_t GetFileFirstFrame() const { return 0; }
    virtual int32_t GetFileLastFrame() const { return lastFrame; }
    virtual bool CloseMovie();
    virtual void GetFrameSize(int32_t out[2]) const;
    virtual void GetFrameSize16(int16_t* width, int16_t* height) const;
    virtual void GetFrameRange(BlockFrame& first, BlockFrame& last) const { GetBlockRange(first, last); }
    virtual BlockFrame GetCurFramePos() const { return GetCurFrame(); }
    virtual int32_t GetMovieRate() const { return GetRecordRate(); }
    virtual std::string GetOpenedPath() const { return filePath; }
    virtual void PostOpen();

    // Frames per second, cut to three decimals.
    double GetFrameRate() const { return frameRate; }

protected:
    std::shared_ptr<const Bitmap> DecodeFrame(const BlockFrame& position, uint32_t& error) override;
    void BuildSingleBlockListShifted(int32_t offset) override;

private:
    outside::MovieDecoder detector;
    double frameRate = 0.0;
    int32_t lastFrame = -1;
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    SBILIST blockListCopy;
    MovieFrameSource frames;
};

#pragma once

// A folder of numbered still images opened as one movie: every file that
// shares the opened file's leading text and extension is a frame, numbered by
// the number at the end of its name (gaps in the numbering stay gaps). The
// recording information comes from the sidecar text the conversion writes
// beside the images. CBmpDoc reads Windows bitmaps; CJpegDoc and CTiffDoc
// differ only in how one file becomes a bitmap.

#include "filedocs/FileCtrlDoc.h"
#include "filedocs/SequenceFiles.h"

#include <memory>
#include <string>
#include <vector>

class CBmpDoc : public CFileCtrlDoc {
public:
    CBmpDoc();
    ~CBmpDoc() override;

    int GetDocType() const override { return kDocBmp; }
    bool OnOpenDocument(const std::string& path) override;
    std::string GetFileTitle() const override;
    std::string GetDisplayName() const override { return GetFileTitle(); }
    std::string GetInfoText() const override;
    SBILIST* GetBlockListPtr() override;
    int GetDocumentFiles(std::vector<std::string>& out) const override;
    // Output names are made from the sequence's folder, not one of its files.
    void GetRelatedFileNames(const std::string& extension, std::vector<std::string>& list) const override;

    bool IsBitmapSequence() const override { return true; }
    bool CheckConvertSource(uint32_t& messageId) const override;
    bool CheckConvertSetting(uint32_t& messageId) const override;
    void SetFirstFileNumber(int number) override { firstFileNumber = number; }
    int GetFirstFileNumber() const override { return firstFileNumber; }
    std::string GetSourceFilePath() const override;

    // ---- added virtual operations ----
    virtual BlockFrame GetCurFramePos() const { return GetCurFrame(); }
    virtual int32_t GetSequenceRate() const { return GetRecordRate(); }
    virtual std::string GetOpenedPath() const { return filePath; }
    using CFileCtrlDoc::ReadFrame;
    // The bitmap of a frame; null for a frame without a file (a gap, error
    // 0) or one that cannot be read (error: the string id of the reason).
    virtual std::shared_ptr<const Bitmap> ReadFrame(int32_t frame, uint32_t& error);
    // One file as a bitmap; null with the string id of the reason.
    virtual std::shared_ptr<const Bitmap> ReadFrameFile(const std::string& path, uint32_t& error);
    // Reads the sidecar into the information text and lines; always true.
    virtual bool LoadInfoText();


protected:
    std::shared_ptr<const Bitmap> DecodeFrame(const BlockFrame& position, uint32_t& error) override;
    void BuildSingleBlockListShifted(int32_t offset) override;

private:
    FrameMap frameMap;
    int firstFileNumber = 0;
    SBILIST blockListCopy;
    std::string infoText;
    // The lowest-numbered file, held open for the document's life.
    int firstFileHandle = -1;
};

class CJpegDoc : public CBmpDoc {
public:
    CJpegDoc() { extension = "jpg"; }
    int GetDocType() const override { return kDocJpeg; }
    bool IsBitmapSequence() const override { return false; }
    std::shared_ptr<const Bitmap> ReadFrameFile(const std::string& path, uint32_t& error) override;
};

class CTiffDoc : public CBmpDoc {
public:
    CTiffDoc() { extension = "tif"; }
    int GetDocType() const override { return kDocTiff; }
    bool IsBitmapSequence() const override { return false; }
    std::shared_ptr<const Bitmap> ReadFrameFile(const std::string& path, uint32_t& error) override;
};

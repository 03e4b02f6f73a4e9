#pragma once

// One stream of an AVI file held by a movie object: creating it, setting its
// format, writing samples and stream data chunks, reading samples and
// formats, and frame readers over it. Constructors throw CMovieException;
// the other operations return AVIERR results. A stream object must go before
// the file object it belongs to.

#include "formats/AviTypes.h"
#include "formats/CJpeg.h"
#include "formats/CMovieException.h"
#include "formats/RiffAviFile.h"
#include "formats/RiffEditableStream.h"
#include "formats/RiffGetFrame.h"

#include <memory>
#include <string>
#include <vector>

// Selects a stream by its type in the CAviStream constructor.
struct AviStreamType {
    uint32_t fccType;
};

class CAviStream {
public:
    class CGetFrame;
    class CGetFrameSoftMJPEG;
    class CEditableStream;

    explicit CAviStream(std::shared_ptr<RiffAviFile> file);
    // Stream number n of any type; throws "Failed. Get AVI file stream".
    CAviStream(std::shared_ptr<RiffAviFile> file, int32_t number);
    // The first stream of the type; throws "Failed. Get AVI file stream".
    CAviStream(std::shared_ptr<RiffAviFile> file, AviStreamType type);
    virtual ~CAviStream();
    CAviStream(const CAviStream&) = delete;
    CAviStream& operator=(const CAviStream&) = delete;

    virtual int32_t ReadFormat(void* buffer, int32_t* size);
    // Reads the sample at the position; *size is the buffer's size on entry
    // and the bytes read on return.
    virtual int32_t Read(void* buffer, int32_t* size, int32_t position);
    virtual int32_t CreateStream(const AviStreamInfo& header);
    virtual int32_t CreateStreamFromHeader(const AviStreamInfo& header);
    virtual int32_t CreateStreamFromCopy(const AviStreamInfo& header);
    // Shows the compression options dialog for the stream with the caller's
    // options; 1 when the user confirmed (the options then hold the choice;
    // their format and codec data are released), 0 otherwise.
    virtual int32_t ChooseOptions(AviCompressOptions* options, void* parent, uint32_t flags, int32_t streams);
    virtual int32_t SetFormat(const void* format, int32_t size, int32_t position);
    virtual int32_t Write(int32_t position, const void* data, int32_t size, uint32_t flags);
    virtual int32_t WriteEx(int32_t position, const void* data, int32_t size, int32_t* samples, int32_t* bytes,
                            uint32_t flags);
    virtual int32_t WriteData(uint32_t ckid, const void* data, int32_t size);

    int32_t GetInfo(AviStreamInfo& info) const;
    int32_t RefreshInfo();
    const AviStreamInfo& Info() const { return m_Info; }
    // Throw CMovieException "cannot get stream format length" and
    // "cannot get stream length" on failure.
    int32_t GetFormatSize() const;
    int32_t GetSampleSize(int32_t position) const;
    const std::shared_ptr<RiffStream>& Handle() const { return m_pStream; }

protected:
    CAviStream(std::shared_ptr<RiffAviFile> file, std::shared_ptr<RiffStream> stream);

    std::shared_ptr<RiffAviFile> m_pFile;
    std::shared_ptr<RiffStream> m_pStream;
    AviStreamInfo m_Info;
};

// Decoded frames through the codec table.
class CAviStream::CGetFrame {
public:
    // `wanted` null asks for 24-bit frames; throws (1, "Failed GetFrameOpen.
    // not codec.") when no codec decodes the stream.
    CGetFrame(std::shared_ptr<RiffStream> stream, const DibHeader* wanted);
    virtual ~CGetFrame();
    // The frame as a packed bitmap (40-byte header, then the pixels), valid
    // until the next call; null on failure.
    virtual const uint8_t* GetFrame(int32_t position);
    size_t FrameSize() const { return m_pGetFrame->FrameSize(); }

private:
    std::shared_ptr<RiffStream> m_pStream;
    std::unique_ptr<RiffGetFrame> m_pGetFrame;
};

// Decoded frames, by the program's own JPEG decoder when no codec decodes a
// Motion-JPEG ("MJPG", "ZMJG") stream.
class CAviStream::CGetFrameSoftMJPEG : public CJpeg {
public:
    // Throws (1, "Failed GetFrameOpen. not codec.") when neither way works,
    // and "cannot get stream format length" when the format is unreadable.
    CGetFrameSoftMJPEG(std::shared_ptr<RiffStream> stream, const DibHeader* wanted, int32_t ignored = 0);
    ~CGetFrameSoftMJPEG() override;
    // As CGetFrame::GetFrame; null also when the sample does not decode.
    virtual const uint8_t* GetFrame(int32_t position);
    bool IsSoftware() const { return m_Software; }

private:
    std::shared_ptr<RiffStream> m_pStream;
    std::unique_ptr<RiffGetFrame> m_pGetFrame;
    std::vector<uint8_t> m_Frame;
    std::vector<uint8_t> m_Sample;
    bool m_Software = false;
};

// Cut, copy and paste on a stream.
class CAviStream::CEditableStream {
public:
    // Throws (AVIERR_BADHANDLE, "Failed CreateEditableStream") without a stream.
    explicit CEditableStream(std::shared_ptr<RiffStream> stream);
    virtual ~CEditableStream();
    virtual int32_t Clone(std::shared_ptr<RiffStream>& result);
    virtual int32_t Cut(int32_t* start, int32_t* length, std::shared_ptr<RiffStream>& result);
    virtual int32_t Copy(int32_t* start, int32_t* length, std::shared_ptr<RiffStream>& result);
    virtual int32_t Paste(int32_t* position, int32_t* length, const std::shared_ptr<RiffStream>& source,
                          int32_t sourceStart, int32_t sourceLength);
    virtual int32_t SetInfo(const AviStreamInfo& info);
    virtual int32_t SetName(const std::string& name);
    std::shared_ptr<RiffStream> Handle() const { return m_pEditable; }

private:
    std::shared_ptr<RiffStream> m_pSource;
    std::shared_ptr<RiffEditableStream> m_pEditable;
};

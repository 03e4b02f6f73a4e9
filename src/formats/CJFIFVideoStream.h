#pragma once

// Frame sources that turn the frames of a video stream into two-field JPEG
// frames on a 640 x 480 canvas, for the analysis software's AVI layout. The
// data handed out stays valid until the next GetFrame.

#include "formats/CAviStream.h"

class CJFIFVideoStream {
public:
    static constexpr int32_t CanvasWidth = 640;
    static constexpr int32_t CanvasHeight = 480;
    static constexpr size_t CanvasBytes = 921600;

    // Opens a frame reader on the source's stream (CMovieException passes through).
    explicit CJFIFVideoStream(CAviStream& source);
    virtual ~CJFIFVideoStream();
    CJFIFVideoStream(const CJFIFVideoStream&) = delete;
    CJFIFVideoStream& operator=(const CJFIFVideoStream&) = delete;

    // The JPEG frame of the position in data and size; returns the decoded
    // frame (a packed bitmap), or null when there is none.
    virtual const uint8_t* GetFrame(int32_t position, const uint8_t*& data, size_t& size) = 0;
    // Clears the canvas and copies the frame (a packed 24-bit bitmap of
    // frameSize bytes) centred into it, cropping what does not fit; rows keep
    // their memory order. Returns the canvas.
    virtual const uint8_t* CenterOnCanvas(const uint8_t* frame, size_t frameSize);

protected:
    std::vector<uint8_t> m_Canvas;
    std::shared_ptr<RiffStream> m_pStream;
    std::unique_ptr<CAviStream::CGetFrameSoftMJPEG> m_pReader;
    CAviStream* m_pSource;
};

// Rebuilds the stream's own two-field frames (read raw as pixels) as two
// JFIF streams without Huffman tables, fields exchanged.
class CPeldJFIFStream : public CJFIFVideoStream, public CJpeg {
public:
    explicit CPeldJFIFStream(CAviStream& source) : CJFIFVideoStream(source) {}
    // Null also when the frame lacks a segment or the rebuilt frame would not
    // fit the canvas.
    const uint8_t* GetFrame(int32_t position, const uint8_t*& data, size_t& size) override;
};

// 640 x 480 samples are taken as they are (already JPEG); other sizes are
// centred on the canvas and compressed as two fields in order 2/1.
class COxtaJFIFStream : public CJFIFVideoStream {
public:
    explicit COxtaJFIFStream(CAviStream& source) : CJFIFVideoStream(source) {}
    // Throws (result, "Failed. GetJFIFFrame ") when a raw sample cannot be read.
    const uint8_t* GetFrame(int32_t position, const uint8_t*& data, size_t& size) override;

private:
    std::vector<uint8_t> m_Output;
};

// Every frame compressed as two fields in order 2/1: its own pixels at
// 640 x 480, the centred canvas otherwise.
class CAviJFIFStream : public CJFIFVideoStream {
public:
    explicit CAviJFIFStream(CAviStream& source) : CJFIFVideoStream(source) {}
    const uint8_t* GetFrame(int32_t position, const uint8_t*& data, size_t& size) override;

private:
    std::vector<uint8_t> m_Output;
};

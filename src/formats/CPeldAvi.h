#pragma once

// The AVI layout of the camera maker's analysis software: 640 x 480 video
// streams of two-field JPEG frames (handler "ZMJP", samples stored as they
// are), a "NOTE" and a "CSTS" data stream whose last samples hold the note
// and the camera settings.

#include "formats/CAvi.h"

// A data stream of the layout, with the bytes of its last sample.
class PeldStream : public CAviStream {
public:
    // A stream to be created with CreateDataStream.
    explicit PeldStream(std::shared_ptr<RiffAviFile> file);
    // The first stream of the type; throws "Failed. Get AVI file stream".
    PeldStream(std::shared_ptr<RiffAviFile> file, uint32_t streamType);

    // Loads the last sample; a stream without samples loads nothing. Throws
    // "cannot get stream length" when its size cannot be read.
    int32_t LoadLastSample();
    int32_t GetDataSize() const { return static_cast<int32_t>(m_Sample.size()); }
    const std::vector<uint8_t>& Data() const { return m_Sample; }
    // Creates the stream for writing with a 4-byte zero format.
    int32_t CreateDataStream(uint32_t streamType, uint32_t handler, uint32_t rate);

private:
    std::vector<uint8_t> m_Sample;
};

class CPeldAvi : public CAvi {
public:
    static constexpr int32_t KindVideo = 1;
    static constexpr int32_t KindCsts = 4;
    static constexpr int32_t KindNote = 5;

    CPeldAvi();
    CPeldAvi(const char* path, uint32_t mode);
    ~CPeldAvi() override;

    // Opens the "NOTE" and "CSTS" streams and loads their last samples, and
    // collects the video streams; returns 1. CMovieException passes through.
    virtual int32_t Load();
    // The decoded frame's image size; 0, or the failure's result.
    virtual int32_t GetFrameImageSize(int32_t position, int32_t& size, int32_t index);
    // Writes one key-frame sample to video stream `index` (kind 1), to the
    // CSTS (4) or NOTE (5) stream, which are created on first use.
    // AVIERR_BADPARAM for another kind or a video stream that does not exist.
    virtual int32_t Write(int32_t kind, const void* data, int32_t size, int32_t position, int32_t index);
    virtual int32_t AddVideoStream(uint32_t rate);

    PeldStream* CstsStream() const { return m_pCsts.get(); }
    PeldStream* NoteStream() const { return m_pNote.get(); }
    const std::vector<std::unique_ptr<CAviStream>>& VideoStreams() const { return m_Videos; }

private:
    std::unique_ptr<PeldStream> m_pCsts;
    std::unique_ptr<PeldStream> m_pNote;
    std::vector<std::unique_ptr<CAviStream>> m_Videos;
};

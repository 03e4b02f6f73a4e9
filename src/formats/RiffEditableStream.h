#pragma once

// A stream made of ranges of other streams, edited by cutting, copying and
// pasting ranges of samples; reading it reads the samples of its sources.
// Sources are held, never changed; an editable source is taken by its ranges,
// so a stream can be pasted into itself.

#include "formats/RiffStream.h"

#include <memory>
#include <string>
#include <vector>

class RiffEditableStream : public RiffStream {
public:
    // An editable stream holding all samples of the source; null for no source.
    static std::shared_ptr<RiffEditableStream> Create(std::shared_ptr<RiffStream> source);

    // start and length are clamped to the stream and returned as used; the
    // range goes to a new editable stream (and, for Cut, out of this one).
    // AVIERR_BADPARAM for a start past the end or a negative length.
    int32_t Cut(int32_t* start, int32_t* length, std::shared_ptr<RiffStream>& result);
    int32_t Copy(int32_t* start, int32_t* length, std::shared_ptr<RiffStream>& result);
    // Inserts sourceLength samples (-1: to the end) of the source from
    // sourceStart at *position (clamped to the end). *length receives the
    // samples inserted. AVIERR_UNSUPPORTED when the formats differ.
    int32_t Paste(int32_t* position, int32_t* length, const std::shared_ptr<RiffStream>& source, int32_t sourceStart,
                  int32_t sourceLength);
    int32_t Clone(std::shared_ptr<RiffStream>& result);
    // Takes priority, language, scale, rate, start, quality, frame rectangle
    // and name from the record.
    int32_t SetInfo(const AviStreamInfo& info);
    int32_t SetName(const std::string& name);

    int32_t Info(AviStreamInfo& info) override;
    int32_t ReadFormat(int32_t position, void* buffer, int32_t* size) override;
    int32_t SetFormat(int32_t position, const void* format, int32_t size) override;
    int32_t Read(int32_t start, int32_t samples, void* buffer, int32_t bufferSize, int32_t* bytes,
                 int32_t* samplesRead) override;
    int32_t Write(int32_t start, int32_t samples, const void* data, int32_t size, uint32_t flags,
                  int32_t* samplesWritten, int32_t* bytesWritten) override;
    int32_t ReadData(uint32_t ckid, void* buffer, int32_t* size) override;
    int32_t WriteData(uint32_t ckid, const void* data, int32_t size) override;
    bool IsKeyFrame(int32_t position) override;

private:
    struct Segment {
        std::shared_ptr<RiffStream> source;
        int32_t start;
        int32_t length;
    };

    RiffEditableStream() = default;
    int32_t Length() const;
    // The segments covering [start, start + length).
    std::vector<Segment> Slice(int32_t start, int32_t length) const;
    void Remove(int32_t start, int32_t length);
    void Insert(int32_t position, const std::vector<Segment>& segments);
    // The source and sample number of a position; false past the end.
    bool Locate(int32_t position, Segment& segment, int32_t& sample) const;
    int32_t ClampRange(int32_t* start, int32_t* length) const;
    std::vector<uint8_t> Format() const;

    std::vector<Segment> segments_;
    AviStreamInfo info_;
};

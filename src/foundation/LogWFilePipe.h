#pragma once

// A log file whose stamped lines are also copied to the log pipe, so that a
// viewer can follow the log live. Pipe lines read "<number, width 4> :
// <ticks> : <text>\n".

#include "foundation/LogPipeStream.h"
#include "foundation/LogWFile.h"

#include <cstdint>
#include <mutex>
#include <string>

class CLogWFilePipe : public obrLogWFile {
public:
    CLogWFilePipe(const char* baseName, const char* tag, uint32_t pipeNumber, uint16_t index, const char* extension);

    // The file line (the result), then the pipe copy, also without a file.
    bool WriteStampedLine(const std::string& text) override;
    bool WriteStamped(const std::string& text) override;

    COutPipeStream& PipeStream() { return pipe_; }

private:
    void CopyToPipe(const std::string& text);

    uint32_t pipeNumber_;
    std::mutex pipeLock_; // the stream is not safe for concurrent writers
    COutPipeStream pipe_;
};

#include "foundation/LogWFilePipe.h"

#include "platform/win/Format.h"
#include "platform/win/Tick.h"

CLogWFilePipe::CLogWFilePipe(const char* baseName, const char* tag, uint32_t pipeNumber, uint16_t index,
                             const char* extension)
    : obrLogWFile(baseName, index, extension), pipeNumber_(pipeNumber), pipe_(tag, pipeNumber)
{
}

bool CLogWFilePipe::WriteStampedLine(const std::string& text)
{
    const bool written = obrLogWFile::WriteStampedLine(text);
    CopyToPipe(text);
    return written;
}

bool CLogWFilePipe::WriteStamped(const std::string& text)
{
    const bool written = obrLogWFile::WriteStamped(text);
    CopyToPipe(text);
    return written;
}

void CLogWFilePipe::CopyToPipe(const std::string& text)
{
    std::lock_guard guard(pipeLock_);
    pipe_ << win::FormatString("%4u : %lu : ", pipeNumber_, static_cast<unsigned long>(win::GetTickCount())) << text
          << '\n';
    pipe_.flush();
}

#include "formats/CAvi.h"

#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"

#include <cstdio>

CAvi::CAvi() = default;

CAvi::CAvi(std::shared_ptr<RiffAviFile> file) : m_pFile(std::move(file)) {}

CAvi::CAvi(const char* path, uint32_t mode)
{
    const int32_t result = Open(path, mode);
    if (result != AVIERR_OK)
        throw CMovieException{result, OpenErrorText(result)};
}

CAvi::~CAvi()
{
    if (m_pFile == nullptr)
        return;
    Close();
    const long remaining = m_pFile.use_count() - 1;
    m_pFile.reset();
    win::OutputDebugString(win::FormatString("AVIFileRelease:%ld\n", remaining));
}

const char* CAvi::OpenErrorText(int32_t result)
{
    switch (result) {
    case REGDB_E_CLASSNOTREG: return "Fail to AVIFileOpen. file open error";
    case AVIERR_BADFORMAT: return "Fail to AVIFileOpen. AVI bad format ";
    case AVIERR_MEMORY: return "Fail to AVIFileOpen. memory error   ";
    case AVIERR_FILEREAD: return "Fail to AVIFileOpen. file read error";
    case AVIERR_FILEOPEN: return "Fail to AVIFileOpen. file open error";
    default: return "Fail to AVIFileOpen. unknown error  ";
    }
}

int32_t CAvi::Open(const char* path, uint32_t mode)
{
    if (m_pFile != nullptr) {
        Close();
        m_pFile.reset();
    }
    m_Path = path != nullptr ? path : "";
    // A new file must not carry the streams of an old one of that name.
    if (mode & OF_CREATE)
        std::remove(m_Path.c_str());
    return RiffAviFile::Open(m_Path, mode, m_pFile);
}

int32_t CAvi::GetInfo(AviFileInfo& info)
{
    return m_pFile != nullptr ? m_pFile->Info(info) : AVIERR_BADHANDLE;
}

int32_t CAvi::GetStreams(const AviFileInfo& header, std::vector<std::unique_ptr<CAviStream>>& streams,
                         uint32_t typeFilter)
{
    int32_t result = AVIERR_OK;
    for (uint32_t n = 0; n < header.dwStreams; ++n) {
        auto stream = std::make_unique<CAviStream>(m_pFile, static_cast<int32_t>(n));
        result = stream->RefreshInfo();
        if (result != AVIERR_OK || (typeFilter != 0 && stream->Info().fccType != typeFilter))
            continue;
        streams.push_back(std::move(stream));
    }
    return result;
}

int32_t CAvi::OpenForWrite(const char* path)
{
    return Open(path, OF_CREATE | OF_WRITE);
}

int32_t CAvi::WriteData(uint32_t ckid, const void* data, int32_t size)
{
    return m_pFile != nullptr ? m_pFile->WriteData(ckid, data, size) : AVIERR_BADHANDLE;
}

int32_t CAvi::Close()
{
    return m_pFile != nullptr ? m_pFile->Close() : AVIERR_OK;
}

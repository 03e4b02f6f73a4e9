#pragma once

// A movie object that owns one open AVI file. Constructors that open a file
// throw CMovieException; the other operations return AVIERR results.

#include "formats/AviTypes.h"
#include "formats/CAviStream.h"
#include "formats/CMovie.h"
#include "formats/RiffAviFile.h"

#include <memory>
#include <string>
#include <vector>

class CAvi : public CMovie {
public:
    CAvi();
    // Takes over a file that is already open.
    explicit CAvi(std::shared_ptr<RiffAviFile> file);
    // Opens the file; throws CMovieException with the result and the text of
    // the open failure.
    CAvi(const char* path, uint32_t mode);
    ~CAvi() override; // finishes a file being written, then releases it

    // OF_CREATE deletes an existing file of that name first.
    int32_t Open(const char* path, uint32_t mode) override;
    virtual int32_t GetInfo(AviFileInfo& info);
    // The streams of the file, those of type `typeFilter` only when it is
    // not 0. Returns the result of the last stream description read.
    virtual int32_t GetStreams(const AviFileInfo& header, std::vector<std::unique_ptr<CAviStream>>& streams,
                               uint32_t typeFilter);
    virtual int32_t OpenForWrite(const char* path);
    // A file data chunk.
    virtual int32_t WriteData(uint32_t ckid, const void* data, int32_t size);
    // Finishes a file being written: AVIERR_FILEWRITE when any write failed,
    // so a conversion can tell a complete file from a cut one.
    int32_t Close();

    const std::shared_ptr<RiffAviFile>& File() const { return m_pFile; }
    const std::string& Path() const { return m_Path; }

    // The exception text of an open failure, padded to 36 characters.
    static const char* OpenErrorText(int32_t result);

protected:
    std::shared_ptr<RiffAviFile> m_pFile;
    std::string m_Path;
};

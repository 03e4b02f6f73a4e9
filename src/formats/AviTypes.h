#pragma once

// Records and result numbers of the AVI layer: stream and file descriptions,
// compression options and the AVIERR result codes the movie classes report
// and put into their exception texts. FOURCCs are four ASCII characters read
// as a little-endian 32-bit number ("DIB " = 0x20424944), as files store them.

#include "platform/win/Types.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t MakeFourCC(const char (&text)[5])
{
    return uint32_t(uint8_t(text[0])) | (uint32_t(uint8_t(text[1])) << 8) | (uint32_t(uint8_t(text[2])) << 16) |
           (uint32_t(uint8_t(text[3])) << 24);
}
// The four characters of a FOURCC.
std::string FourCCText(uint32_t fourcc);
// The FOURCC with its letters in upper case: codecs are matched ignoring case.
uint32_t FourCCUpper(uint32_t fourcc);

inline constexpr uint32_t streamtypeVIDEO = MakeFourCC("vids");
inline constexpr uint32_t streamtypeAUDIO = MakeFourCC("auds");
inline constexpr uint32_t streamtypeTEXT = MakeFourCC("txts");
inline constexpr uint32_t fccDIB = MakeFourCC("DIB ");
inline constexpr uint32_t fccMJPG = MakeFourCC("MJPG");
inline constexpr uint32_t fccZMJG = MakeFourCC("ZMJG");
inline constexpr uint32_t fccZMJP = MakeFourCC("ZMJP");
inline constexpr uint32_t fccVIDC = MakeFourCC("vidc");

// Results (HRESULT numbers). 0 is success.
inline constexpr int32_t AVIERR_OK = 0;
inline constexpr int32_t AVIERR_UNSUPPORTED = int32_t(0x80044065u);
inline constexpr int32_t AVIERR_BADFORMAT = int32_t(0x80044066u);
inline constexpr int32_t AVIERR_MEMORY = int32_t(0x80044067u);
inline constexpr int32_t AVIERR_BADFLAGS = int32_t(0x80044069u);
inline constexpr int32_t AVIERR_BADPARAM = int32_t(0x8004406Au);
inline constexpr int32_t AVIERR_BADSIZE = int32_t(0x8004406Bu);
inline constexpr int32_t AVIERR_BADHANDLE = int32_t(0x8004406Cu);
inline constexpr int32_t AVIERR_FILEREAD = int32_t(0x8004406Du);
inline constexpr int32_t AVIERR_FILEWRITE = int32_t(0x8004406Eu);
inline constexpr int32_t AVIERR_FILEOPEN = int32_t(0x8004406Fu);
inline constexpr int32_t AVIERR_COMPRESSOR = int32_t(0x80044070u);
inline constexpr int32_t AVIERR_NOCOMPRESSOR = int32_t(0x80044071u);
inline constexpr int32_t AVIERR_READONLY = int32_t(0x80044072u);
inline constexpr int32_t AVIERR_NODATA = int32_t(0x80044073u);
inline constexpr int32_t AVIERR_BUFFERTOOSMALL = int32_t(0x80044074u);
inline constexpr int32_t REGDB_E_CLASSNOTREG = int32_t(0x80040154u);
// A frame write that reached the 2 GiB limit of a file: the frame is stored,
// no further frame may follow.
inline constexpr int32_t AVIERR_SIZELIMIT = int32_t(0x80045000u);

// Open modes.
inline constexpr uint32_t OF_READ = 0;
inline constexpr uint32_t OF_WRITE = 1;
inline constexpr uint32_t OF_CREATE = 0x1000;

// Sample and index flags.
inline constexpr uint32_t AVIIF_KEYFRAME = 0x10;

// The description of one stream (the 140-byte stream information record).
struct AviStreamInfo {
    uint32_t fccType = 0;
    uint32_t fccHandler = 0;
    uint32_t dwFlags = 0;
    uint32_t dwCaps = 0;
    uint16_t wPriority = 0;
    uint16_t wLanguage = 0;
    uint32_t dwScale = 0;
    uint32_t dwRate = 0; // samples per second = dwRate / dwScale
    uint32_t dwStart = 0;
    uint32_t dwLength = 0;
    uint32_t dwInitialFrames = 0;
    uint32_t dwSuggestedBufferSize = 0;
    uint32_t dwQuality = 0; // 0..10000, 0xFFFFFFFF for the default
    uint32_t dwSampleSize = 0;
    win::RECT rcFrame;
    uint32_t dwEditCount = 0;
    uint32_t dwFormatChangeCount = 0;
    std::string szName; // at most 63 characters are kept in a file
    friend bool operator==(const AviStreamInfo&, const AviStreamInfo&) = default;
};

// The description of a whole file (the 108-byte file information record).
struct AviFileInfo {
    uint32_t dwMaxBytesPerSec = 0;
    uint32_t dwFlags = 0;
    uint32_t dwCaps = 0;
    uint32_t dwStreams = 0;
    uint32_t dwSuggestedBufferSize = 0;
    uint32_t dwWidth = 0;
    uint32_t dwHeight = 0;
    uint32_t dwScale = 0;
    uint32_t dwRate = 0;
    uint32_t dwLength = 0;
    uint32_t dwEditCount = 0;
    std::string szFileType;
};

inline constexpr uint32_t AVICOMPRESSF_DATARATE = 2;
inline constexpr uint32_t AVICOMPRESSF_KEYFRAMES = 4;
inline constexpr uint32_t AVICOMPRESSF_VALID = 8;

// How a compressed stream compresses (the 56-byte compression options
// record); the format and codec parameters are owned copies.
struct AviCompressOptions {
    uint32_t fccType = 0;
    uint32_t fccHandler = 0;
    uint32_t dwKeyFrameEvery = 0;
    uint32_t dwQuality = 0;
    uint32_t dwBytesPerSecond = 0;
    uint32_t dwFlags = 0;
    std::vector<uint8_t> format;
    std::vector<uint8_t> parms;
    uint32_t dwInterleaveEvery = 0;
    friend bool operator==(const AviCompressOptions&, const AviCompressOptions&) = default;
};

// The description of a codec (the 568-byte codec information record).
struct CodecInfo {
    static constexpr int32_t RecordSize = 568;
    uint32_t fccType = fccVIDC;
    uint32_t fccHandler = 0;
    uint32_t dwFlags = 0;
    uint32_t dwVersion = 0;
    std::string szName;
    std::string szDescription;
    std::string szDriver;
};

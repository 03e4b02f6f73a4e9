#include "conversion/CodecNames.h"

#include "formats/CodecTable.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

namespace conversion {
namespace {

constexpr uint32_t FourCC(char a, char b, char c, char d)
{
    return static_cast<uint32_t>(static_cast<uint8_t>(a)) | static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8
        | static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24;
}

std::string FourCCChars(uint32_t fourcc)
{
    std::string text;
    for (int i = 0; i < 4; ++i)
        text += static_cast<char>((fourcc >> (8 * i)) & 0xFF);
    return text;
}

} // namespace

bool GetCodecDisplayName(uint32_t fourcc, std::string& name)
{
    if (fourcc == FourCC('D', 'I', 'B', ' ')) {
        name = win::LoadStringText(IDS_UNCOMPRESSED);
        return true;
    }
    const auto codec = CodecTable::Instance().Open(fourcc);
    if (!codec) {
        name = win::FormatString(win::LoadStringText(IDS_NO_COMPRESSOR).c_str(), FourCCChars(fourcc).c_str());
        return false;
    }
    const std::string description = codec->Info().szDescription;
    name = description.empty() ? win::LoadStringText(IDS_UNCOMPRESSED) : description.substr(0, 127);
    return true;
}

bool IsUncompressedName(const std::string& name)
{
    for (const win::WORD language : {win::LANG_ENGLISH_US, win::LANG_JAPANESE}) {
        std::string text;
        if (win::LoadStringText(language, IDS_UNCOMPRESSED, text) && text == name)
            return true;
    }
    return false;
}

bool GetCodecName(int32_t& mjpegFlag, uint32_t& fourcc, std::string& name)
{
    if (mjpegFlag != 0) {
        name = win::LoadStringText(IDS_MJPEG);
        return true;
    }
    if (GetCodecDisplayName(fourcc, name)) {
        mjpegFlag = 0;
        return true;
    }
    if (fourcc == FourCC('m', 'j', 'p', 'g') || fourcc == FourCC('M', 'J', 'P', 'G')) {
        mjpegFlag = 1;
        fourcc = FourCC('M', 'J', 'P', 'G');
        name = win::LoadStringText(IDS_MJPEG);
        return true;
    }
    return false;
}

bool GetCodecNameOrMjpeg(int32_t mjpegFlag, uint32_t fourcc, std::string& name)
{
    if (mjpegFlag != 0) {
        name = win::LoadStringText(IDS_MJPEG);
        return true;
    }
    return GetCodecDisplayName(fourcc, name);
}

} // namespace conversion

#include "foundation/CsdtFile.h"

#include "foundation/FileHelpers.h"
#include "foundation/HexText.h"
#include "foundation/SplitPath.h"
#include "platform/win/StagedFile.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace {

uint32_t ReadLe32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

void WriteLe32(unsigned char* p, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(value >> (8 * i));
}

// The payload length of a valid header, checked against what the file holds
// so that a corrupt length never decides how much is allocated.
bool ParseHeader(const unsigned char* header, uint64_t fileSize, uint32_t& payloadLength)
{
    if (fileSize < kCsdtHeaderSize)
        return false;
    if (ReadLe32(header) != kCsdtMagic || ReadLe32(header + 4) < kCsdtVersion)
        return false;
    payloadLength = ReadLe32(header + 8);
    return payloadLength <= fileSize - kCsdtHeaderSize;
}

std::string HexOf(const unsigned char* bytes, uint32_t count)
{
    std::string text(2 * static_cast<size_t>(count), '\0');
    BytesToHexText(text.data(), bytes, static_cast<int>(count));
    return text;
}

} // namespace

bool WriteCsdtFile(const std::string& hexText, const std::string& path)
{
    const size_t byteCount = hexText.size() / 2;
    if (hexText.empty() || byteCount > INT32_MAX / 2 || path.empty())
        return false;

    std::vector<unsigned char> image(kCsdtHeaderSize + byteCount);
    WriteLe32(image.data(), kCsdtMagic);
    WriteLe32(image.data() + 4, kCsdtVersion);
    WriteLe32(image.data() + 8, static_cast<uint32_t>(byteCount));
    WriteLe32(image.data() + 12, 0);
    HexTextToBytes(image.data() + kCsdtHeaderSize, hexText.data(), static_cast<int>(2 * byteCount));

    return win::WriteFileReplacing(path, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
}

bool ReadCsdtFile(std::string& hexText, const std::string& path)
{
    std::vector<uint8_t> bytes;
    return win::ReadBoundedFile(path, bytes, kMaxCsdtFileBytes, "setting side file") &&
           DecodeCsdt(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), hexText);
}

bool DecodeCsdt(std::string_view fileBytes, std::string& hexText)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(fileBytes.data());
    uint32_t length = 0;
    if (!ParseHeader(bytes, fileBytes.size(), length))
        return false;
    if (length > 0)
        hexText = HexOf(bytes + kCsdtHeaderSize, length);
    return true;
}

void DeleteCsdtFile(const std::string& dataFilePath)
{
    std::string drive, folder, name, extension;
    SplitPath(dataFilePath, drive, folder, name, extension);
    std::error_code error;
    std::filesystem::remove(drive + folder + name + ".csdt", error);
}

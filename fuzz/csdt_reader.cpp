// Side files come from disk and may be truncated or corrupt: the reader must
// refuse bad headers without reading past the data or allocating what the
// header claims, and what it accepts must convert back to the same bytes.

#include "foundation/CsdtFile.h"
#include "foundation/HexText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string hex;
    if (DecodeCsdt(bytes, hex)) {
        if (size < kCsdtHeaderSize || hex.size() % 2 != 0 || hex.size() / 2 > size - kCsdtHeaderSize)
            std::abort();
        std::vector<uint8_t> back(hex.size() / 2);
        HexTextToBytes(back.data(), hex.data(), static_cast<int>(hex.size()));
        if (!back.empty() && std::memcmp(back.data(), data + kCsdtHeaderSize, back.size()) != 0)
            std::abort();
    }

    // Any text, valid digits or not, converts without writing past its bytes.
    std::vector<uint8_t> out((size + 1) / 2);
    HexTextToBytes(out.data(), reinterpret_cast<const char*>(data), static_cast<int>(size));
    return 0;
}

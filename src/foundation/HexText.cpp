#include "foundation/HexText.h"

namespace {

char DigitOf(unsigned nibble)
{
    return static_cast<char>(nibble < 10 ? '0' + nibble : 'A' + nibble - 10);
}

// No validation, as the stored texts were always written by BytesToHexText.
unsigned NibbleOf(char c)
{
    const int value = c < ':' ? c - '0' : c - 55;
    return static_cast<unsigned>(value) & 0x0F;
}

} // namespace

void BytesToHexText(char* destination, const uint8_t* bytes, int count)
{
    for (int i = 0; i < count; ++i) {
        destination[2 * i] = DigitOf(bytes[i] >> 4);
        destination[2 * i + 1] = DigitOf(bytes[i] & 0x0F);
    }
}

void HexTextToBytes(uint8_t* destination, const char* text, int count)
{
    for (int i = 0; i < count; i += 2) {
        const unsigned high = NibbleOf(text[i]);
        const unsigned low = i + 1 < count ? NibbleOf(text[i + 1]) : 0;
        destination[i / 2] = static_cast<uint8_t>((high << 4) | low);
    }
}

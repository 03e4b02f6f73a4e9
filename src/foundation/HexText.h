#pragma once

// Bytes as hexadecimal text: two characters per byte, high nibble first,
// digits "0"-"9" and upper-case "A"-"F", no separators.

#include <cstdint>

// Writes 2 * count characters (no terminator) to `destination`.
void BytesToHexText(char* destination, const uint8_t* bytes, int count);
// Writes (count + 1) / 2 bytes; nothing for count <= 0. Lower-case digits read
// like upper-case ones; other characters give the low four bits of the same
// arithmetic. With an odd count the last digit is the high nibble of the last
// byte, whose low nibble is 0.
void HexTextToBytes(uint8_t* destination, const char* text, int count);

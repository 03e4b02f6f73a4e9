#pragma once

// Per output type of the conversion: the header bytes, the divisor (-1 stands
// for the output's compression value) and the bytes per pixel that the output
// size check estimates file sizes with. The recorded-data type 5 has no row.

// False, outputs untouched, for a type without a row.
bool GetOutputTypeSizeParams(int type, int& headerBytes, int& divisor, int& bytesPerPixel);
// The header bytes of the type's row, 0 for a type without one.
int GetOutputTypeHeaderBytes(int type);

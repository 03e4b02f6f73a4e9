#pragma once

// The conversion settings keep the JPEG quality in hundredths (7500); the
// quality dialog shows and returns it as 1..100.

inline int JpegQualityFromSetting(int setting) { return setting / 100; }
inline int JpegQualityToSetting(int quality) { return quality * 100; }

#pragma once

// Saving the picture a document shows as one still file: 24-bit BMP, JPEG or
// 24-bit TIFF, chosen by the file's extension. Every writer leaves either
// the whole file or nothing under the name, and reports a failure to the
// user.

#include <cstdint>
#include <string>

class Bitmap;
class CBNLightDoc;

enum class SnapshotFormat { None, Bmp, Jpeg, Tiff };

// The string-table row of the save dialog's filter ("name|pattern|...||",
// bitmap, JPEG sequence, TIFF sequence), and the default extension.
inline constexpr uint32_t kSnapshotFilterText = 57335;
inline constexpr const char* kSnapshotDefaultExt = "bmp";

// By the extension exactly as the dialog offers it (".bmp", ".jpg",
// ".tif"); None for any other, ".BMP" in capitals too.
SnapshotFormat SnapshotFormatOf(const std::string& path);

// The JPEG quality from the application's setting: a value below 100 as it
// is, from 100 on the setting is hundredfold (100 gives 1, 8500 gives 85).
int SnapshotJpegQuality(uint32_t setting);

// The dialog's first name: the snapshot folder, "/" and the document's
// display name when the folder is valid; otherwise empty.
std::string SnapshotInitialName(const std::string& folder, bool folderValid, const std::string& displayName);

// A 24-bit copy of an 8-, 24- or 32-bit bitmap (8 bits through its
// palette, grey without one); null for anything else.
Bitmap SnapshotPixels24(const Bitmap& bitmap);

bool SaveBitmapAsJpeg(CBNLightDoc& doc, const std::string& path, const Bitmap& bitmap, uint32_t qualitySetting);
bool SaveBitmapAsTiff(CBNLightDoc& doc, const std::string& path, const Bitmap& bitmap);

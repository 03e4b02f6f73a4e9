#pragma once

// A composed page written as an image file, the format chosen by the file
// name's extension. A JPEG page goes to the encoder straight from its rows,
// as the image holds them; other formats through Qt's writers. The file is
// written under a temporary name and takes its own only when whole, so a
// failed write leaves nothing (or the file that was there) under the name.

#include <QImage>

#include <cstdint>
#include <string>

namespace report {

// PGS_S_OK; PGS_E_FAIL for a null page, an extension no encoder writes, a
// failed encode or a failed write.
int32_t SavePageImage(const QImage& page, const std::string& path);

} // namespace report

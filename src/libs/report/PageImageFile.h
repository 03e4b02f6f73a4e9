#pragma once

// A composed page written as an image file, the format chosen by the file
// name's extension. A JPEG page goes to the encoder straight from its rows,
// as the image holds them; other formats through Qt's writers. The file is
// written under a temporary name and takes its own only when whole, so a
// failed write leaves nothing (or the file that was there) under the name.
// The file takes its name without a sync: a run of many pages does not wait
// on the disk for each (the rename alone keeps a killed writer's page from
// its name; its temporary file stays for the next run to remove).

#include <QImage>

#include <cstdint>
#include <functional>
#include <string>

namespace report {

// Returns once the page's rows down to the n-th from the top are composed:
// true, or false when they never will be.
using AwaitRows = std::function<bool(int32_t n)>;

// PGS_S_OK; PGS_E_FAIL for a null page, an extension no encoder writes, a
// failed encode or a failed write. A page still being composed is given
// with what tells how far it is: a JPEG page's rows are encoded as they
// come, another format waits for the whole page.
int32_t SavePageImage(const QImage& page, const std::string& path, const AwaitRows& await = {});

} // namespace report

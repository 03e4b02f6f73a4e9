#include "overlay/OverlayPicture.h"

#include "platform/win/RegularFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The whole file, read from the descriptor the regular-file helper opens:
// a FIFO or device under the name fails at once, and a file swapped for one
// after a check cannot block the reader either.
bool ReadBounded(const std::string& path, QByteArray& bytes)
{
    const int fd = win::OpenRegularFileForReading(path);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && st.st_size <= kMaxOverlayPictureFileBytes;
    if (ok) {
        bytes.resize(static_cast<qsizetype>(st.st_size));
        qsizetype done = 0;
        while (ok && done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            ok = n > 0;
            done += n > 0 ? n : 0;
        }
    }
    ::close(fd);
    return ok;
}

} // namespace

std::unique_ptr<QImage> LoadOverlayPicture(const std::string& path)
{
    QByteArray bytes;
    if (!ReadBounded(path, bytes))
        return nullptr;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() &&
        static_cast<int64_t>(size.width()) * size.height() * 4 > kMaxOverlayPicturePixelBytes)
        return nullptr;
    auto image = std::make_unique<QImage>();
    if (!reader.read(image.get()) || image->isNull())
        return nullptr;
    return image;
}

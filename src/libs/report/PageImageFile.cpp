#include "libs/report/PageImageFile.h"

#include "Pagesmith.h"
#include "formats/JpegCodec.h"
#include "formats/JpegEncoder.h"
#include "libs/report/ReportLayout.h"
#include "platform/win/StagedFile.h"

#include <QImageWriter>

#include <memory>
#include <mutex>
#include <new>
#include <string_view>
#include <vector>

namespace report {

namespace {

// Qt's writer's quality, and the resolution the pages are measured in: the
// files are those the pages were always written as.
constexpr int32_t kJpegQuality = 75;
constexpr uint16_t kPageDpi = 96;

// An encoder with the buffer its streams go to.
struct PageEncoder {
    JpegEncoder encoder;
    std::vector<uint8_t> bytes;
};

// The encoders pages are written with, kept from page to page and from one
// report to the next: a writer takes one for its page and gives it back,
// on whichever thread it runs, so an encoder's state and its buffers
// (megabytes each) are built once, not on every new writer thread. As many
// are kept as pages were ever written at once.
class EncoderShelf {
public:
    std::unique_ptr<PageEncoder> Take()
    {
        {
            std::lock_guard lock(mutex_);
            if (!free_.empty()) {
                std::unique_ptr<PageEncoder> encoder = std::move(free_.back());
                free_.pop_back();
                return encoder;
            }
        }
        try {
            return std::make_unique<PageEncoder>();
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    void Give(std::unique_ptr<PageEncoder> encoder)
    {
        std::lock_guard lock(mutex_);
        free_.push_back(std::move(encoder));
    }

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<PageEncoder>> free_;
};

EncoderShelf& Shelf()
{
    static EncoderShelf shelf;
    return shelf;
}

// The page's rows handed to the encoder as they lie: Qt's writer copies
// every row into a buffer of its own first.
bool EncodeJpeg(const QImage& page, const AwaitRows& await, PageEncoder& to)
{
    JpegEncoder& encoder = to.encoder;
    if (!encoder.isValid())
        return false;
    encoder.setDotsPerInch(kPageDpi);
    const int32_t h = page.height();
    const JpegInputRows rows{page.constScanLine(h - 1), page.width(), h, -static_cast<std::ptrdiff_t>(page.bytesPerLine()),
                             true};
    to.bytes.clear();
    const size_t limit = 3 * static_cast<size_t>(page.width()) * static_cast<size_t>(h) + 65536;
    return encoder.encode(rows, kJpegQuality, JpegDctAccurate, to.bytes, limit, await) == 0;
}

} // namespace

int32_t SavePageImage(const QImage& page, const std::string& path, const AwaitRows& await)
{
    if (page.isNull())
        return PGS_E_FAIL;
    const QString name = QString::fromStdString(path);
    const QByteArray suffix = name.section('.', -1).toLower().toLatin1();
    if (!name.contains('.') || !QImageWriter::supportedImageFormats().contains(suffix))
        return PGS_E_FAIL;
    if (suffix == "jpg" || suffix == "jpeg") {
        if (page.format() != QImage::Format_RGB888 && await && !await(page.height()))
            return PGS_E_FAIL;
        const QImage rgb = page.format() == QImage::Format_RGB888 ? page : page.convertToFormat(QImage::Format_RGB888);
        std::unique_ptr<PageEncoder> encoder = Shelf().Take();
        const bool written =
            encoder != nullptr && EncodeJpeg(rgb, page.format() == QImage::Format_RGB888 ? await : AwaitRows{}, *encoder) &&
            win::WriteFileReplacing(path, std::string_view(reinterpret_cast<const char*>(encoder->bytes.data()),
                                                           encoder->bytes.size()));
        if (encoder != nullptr)
            Shelf().Give(std::move(encoder));
        return written ? PGS_S_OK : PGS_E_FAIL;
    }
    if (await && !await(page.height()))
        return PGS_E_FAIL;
    const QByteArray bytes = EncodeImage(page, suffix.constData());
    if (bytes.isEmpty())
        return PGS_E_FAIL;
    return win::WriteFileReplacing(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))
               ? PGS_S_OK
               : PGS_E_FAIL;
}

} // namespace report

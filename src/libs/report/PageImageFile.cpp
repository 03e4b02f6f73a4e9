#include "libs/report/PageImageFile.h"

#include "Pagesmith.h"
#include "formats/JpegCodec.h"
#include "formats/JpegEncoder.h"
#include "formats/JpegEncoders.h"
#include "libs/report/ReportLayout.h"
#include "platform/win/StagedFile.h"

#include <QImageWriter>

#include <memory>
#include <span>
#include <string_view>

namespace report {

namespace {

// Qt's writer's quality, and the resolution the pages are measured in: the
// files are those the pages were always written as.
constexpr int32_t kJpegQuality = 75;
constexpr uint16_t kPageDpi = 96;

// The compressors pages are written with, kept from page to page and from
// one report to the next: a writer takes one for its page and gives it
// back once the page's file is written, whichever thread it runs on, so a
// compressor's state and stream buffer are made once, not on every new
// writer thread.
JpegEncoders& PageEncoders()
{
    static JpegEncoders encoders;
    return encoders;
}

// The page's rows handed to the encoder as they lie (Qt's writer copies
// every row into a buffer of its own first), and the stream written to the
// file from the compressor's own buffer. A page file written again (a frame
// listed twice, a report run again into its folder) takes the old file's
// name at once; the old one is removed by another thread.
bool WriteJpeg(const QImage& page, const AwaitRows& await, const std::string& path)
{
    std::unique_ptr<JpegEncoder> encoder = PageEncoders().Take();
    if (encoder == nullptr)
        return false;
    encoder->setDotsPerInch(kPageDpi);
    const int32_t h = page.height();
    const JpegInputRows rows{page.constScanLine(h - 1), page.width(), h, -static_cast<std::ptrdiff_t>(page.bytesPerLine()),
                             true};
    const size_t limit = 3 * static_cast<size_t>(page.width()) * static_cast<size_t>(h) + 65536;
    std::span<const uint8_t> stream;
    const bool written =
        encoder->encode(rows, kJpegQuality, JpegDctAccurate, limit, stream, await) == 0 &&
        win::WriteFileReplacing(path, std::string_view(reinterpret_cast<const char*>(stream.data()), stream.size()),
                                std::nullopt, win::StagedFile::Durability::Rename,
                                win::StagedFile::Replaced::RemovedByAnotherThread);
    PageEncoders().GiveBack(std::move(encoder));
    return written;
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
        return WriteJpeg(rgb, page.format() == QImage::Format_RGB888 ? await : AwaitRows{}, path) ? PGS_S_OK : PGS_E_FAIL;
    }
    if (await && !await(page.height()))
        return PGS_E_FAIL;
    const QByteArray bytes = EncodeImage(page, suffix.constData());
    if (bytes.isEmpty())
        return PGS_E_FAIL;
    return win::WriteFileReplacing(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                                   std::nullopt, win::StagedFile::Durability::Rename,
                                   win::StagedFile::Replaced::RemovedByAnotherThread)
               ? PGS_S_OK
               : PGS_E_FAIL;
}

} // namespace report

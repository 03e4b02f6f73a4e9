#include "libs/report/PageImageFile.h"

#include "Pagesmith.h"
#include "formats/JpegCodec.h"
#include "formats/JpegEncoder.h"
#include "libs/report/ReportLayout.h"
#include "platform/win/StagedFile.h"

#include <QImageWriter>

#include <string_view>
#include <vector>

namespace report {

namespace {

// Qt's writer's quality, and the resolution the pages are measured in: the
// files are those the pages were always written as.
constexpr int32_t kJpegQuality = 75;
constexpr uint16_t kPageDpi = 96;

// The page's rows handed to the encoder as they lie: Qt's writer copies
// every row into a buffer of its own first. Each writer thread keeps its
// encoder and its output buffer from page to page.
bool EncodeJpeg(const QImage& page, const AwaitRows& await, std::vector<uint8_t>& out)
{
    thread_local JpegEncoder encoder;
    if (!encoder.isValid())
        return false;
    encoder.setDotsPerInch(kPageDpi);
    const int32_t h = page.height();
    const JpegInputRows rows{page.constScanLine(h - 1), page.width(), h, -static_cast<std::ptrdiff_t>(page.bytesPerLine()),
                             true};
    out.clear();
    const size_t limit = 3 * static_cast<size_t>(page.width()) * static_cast<size_t>(h) + 65536;
    return encoder.encode(rows, kJpegQuality, JpegDctAccurate, out, limit, await) == 0;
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
        thread_local std::vector<uint8_t> bytes;
        if (page.format() != QImage::Format_RGB888 && await && !await(page.height()))
            return PGS_E_FAIL;
        const QImage rgb = page.format() == QImage::Format_RGB888 ? page : page.convertToFormat(QImage::Format_RGB888);
        if (!EncodeJpeg(rgb, page.format() == QImage::Format_RGB888 ? await : AwaitRows{}, bytes))
            return PGS_E_FAIL;
        return win::WriteFileReplacing(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
                   ? PGS_S_OK
                   : PGS_E_FAIL;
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

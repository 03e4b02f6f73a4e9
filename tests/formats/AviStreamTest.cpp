// Streams and frame sources: frame readers and the own Motion-JPEG decoder,
// compressed and editable streams, the options dialog hook, and the
// two-field JPEG sources on the 640 x 480 canvas.

#include "AviTestSupport.h"
#include "LibraryJpeg.h"

#include "formats/AviInit.h"
#include "formats/CAvi.h"
#include "formats/CCompressStream.h"
#include "formats/CCompressedStream.h"
#include "formats/CJFIFVideoStream.h"
#include "formats/CodecTable.h"
#include "formats/CompressorChooser.h"
#include "formats/JpegCodec.h"
#include "formats/MjpegCodec.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
using namespace avitest;
using testing_support::TempDir;

namespace {

std::vector<uint8_t> format(int width, int height, uint32_t compression = 0)
{
    DibHeader h;
    h.biWidth = width;
    h.biHeight = height;
    h.biBitCount = 24;
    h.biCompression = compression;
    h.biSizeImage = DibImageBytes(width, height, 24);
    std::vector<uint8_t> bytes(40);
    h.Write(bytes.data());
    return bytes;
}

// A file with one video stream of the given format and samples, opened for reading.
std::shared_ptr<RiffAviFile> streamFile(const TempDir& dir, const std::string& name, const std::vector<uint8_t>& fmt,
                                        const std::vector<std::vector<uint8_t>>& samples, uint32_t handler = 0)
{
    const std::string path = (dir / name).string();
    {
        std::shared_ptr<RiffAviFile> file;
        EXPECT_EQ(RiffAviFile::Open(path, OF_CREATE | OF_WRITE, file), AVIERR_OK);
        AviStreamInfo info;
        DibHeader h;
        DibHeader::Read(fmt.data(), fmt.size(), h);
        InitVideoStreamInfo(info, h.biWidth, std::abs(h.biHeight), 0, handler, 1, 25);
        std::shared_ptr<RiffStream> stream;
        EXPECT_EQ(file->CreateStream(info, stream), AVIERR_OK);
        EXPECT_EQ(stream->SetFormat(0, fmt.data(), static_cast<int32_t>(fmt.size())), AVIERR_OK);
        for (size_t i = 0; i < samples.size(); ++i)
            EXPECT_EQ(stream->Write(static_cast<int32_t>(i), 1, samples[i].data(),
                                    static_cast<int32_t>(samples[i].size()), AVIIF_KEYFRAME, nullptr, nullptr),
                      AVIERR_OK);
        EXPECT_EQ(file->Close(), AVIERR_OK);
    }
    std::shared_ptr<RiffAviFile> file;
    EXPECT_EQ(RiffAviFile::Open(path, OF_READ, file), AVIERR_OK);
    return file;
}

std::vector<uint8_t> fields(const std::vector<uint8_t>& frame, int width, int height)
{
    std::vector<uint8_t> out;
    EXPECT_EQ(CompressJpegFields(frame.data(), width, height, out, 90, JpegDctAccurate, 0), 0);
    return out;
}

TEST(AviFrameReaderTest, NoCodecNoReader)
{
    TempDir dir;
    auto file = streamFile(dir, "xvid.avi", format(8, 8, MakeFourCC("XVID")), {{1, 2, 3}});
    CAviStream stream(file, 0);
    for (const bool soft : {false, true}) {
        try {
            if (soft) {
                CAviStream::CGetFrameSoftMJPEG reader(stream.Handle(), nullptr);
            } else {
                CAviStream::CGetFrame reader(stream.Handle(), nullptr);
            }
            ADD_FAILURE() << "opened";
        } catch (const CMovieException& e) {
            EXPECT_EQ(e.code, 1);
            EXPECT_STREQ(e.message, "Failed GetFrameOpen. not codec.");
        }
    }
    DibHeader wanted;
    wanted.biWidth = 8;
    wanted.biHeight = 8;
    wanted.biBitCount = 32;
    auto raw = streamFile(dir, "raw.avi", format(8, 8), {MakeFrame(8, 8, 0)});
    EXPECT_THROW(CAviStream::CGetFrame(CAviStream(raw, 0).Handle(), &wanted), CMovieException);
}

TEST(AviFrameReaderTest, OwnDecoderWhenNoCodecDecodesTheStream)
{
    TempDir dir;
    constexpr int w = 32, h = 16;
    const std::vector<uint8_t> picture = MakeFrame(w, h, 1);
    const std::vector<uint8_t> garbage(50, 0x5A);
    auto file = streamFile(dir, "zmjg.avi", format(w, h, fccZMJG), {fields(picture, w, h), garbage});
    CAviStream stream(file, 0);

    CAviStream::CGetFrameSoftMJPEG viaCodec(stream.Handle(), nullptr);
    EXPECT_FALSE(viaCodec.IsSoftware());
    ASSERT_TRUE(CodecTable::Instance().Unregister(fccZMJG));
    std::unique_ptr<CAviStream::CGetFrameSoftMJPEG> own;
    try {
        own = std::make_unique<CAviStream::CGetFrameSoftMJPEG>(stream.Handle(), nullptr);
    } catch (const CMovieException&) {
    }
    CodecTable::Instance().Register(fccZMJG, [] { return std::make_unique<MjpegCodec>(fccZMJG, true); });
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->IsSoftware());

    std::vector<std::vector<uint8_t>> decoded;
    for (CAviStream::CGetFrameSoftMJPEG* reader : {&viaCodec, own.get()}) {
        const uint8_t* frame = reader->GetFrame(0);
        ASSERT_NE(frame, nullptr);
        DibHeader header;
        ASSERT_TRUE(DibHeader::Read(frame, 40, header));
        EXPECT_EQ(header.biWidth, w);
        EXPECT_EQ(header.biSizeImage, picture.size());
        decoded.emplace_back(frame + 40, frame + 40 + picture.size());
        EXPECT_LE(Compare(decoded.back().data(), picture.data(), picture.size()).mean, 4);
        // A sample that does not decode is no frame, not a black one.
        EXPECT_EQ(reader->GetFrame(1), nullptr);
        EXPECT_EQ(reader->GetFrame(2), nullptr);
    }
    EXPECT_EQ(decoded[0], decoded[1]);
}

TEST(AviFrameReaderTest, StreamSizesThrowWhenUnreadable)
{
    TempDir dir;
    auto file = streamFile(dir, "raw.avi", format(4, 4), {MakeFrame(4, 4, 0)});
    CAviStream stream(file, 0);
    EXPECT_EQ(stream.GetFormatSize(), 40);
    EXPECT_EQ(stream.GetSampleSize(0), 48);
    try {
        stream.GetSampleSize(1);
        ADD_FAILURE() << "no exception";
    } catch (const CMovieException& e) {
        EXPECT_STREQ(e.message, "cannot get stream length");
    }
    CAviStream none(file);
    try {
        none.GetFormatSize();
        ADD_FAILURE() << "no exception";
    } catch (const CMovieException& e) {
        EXPECT_EQ(e.code, AVIERR_BADHANDLE);
        EXPECT_STREQ(e.message, "cannot get stream format length");
    }
    EXPECT_THROW(CAviStream(file, 1), CMovieException);
    EXPECT_THROW(CAviStream(file, AviStreamType{MakeFourCC("auds")}), CMovieException);
}

TEST(AviCompressedStreamTest, CompressorInformation)
{
    auto file = RiffAviFile::Create(std::make_unique<AviCountingOutput>());
    CAviStream source(file);
    AviStreamInfo info;
    InitVideoStreamInfo(info, 8, 8, 0, 0, 1, 30);
    ASSERT_EQ(source.CreateStream(info), AVIERR_OK);
    AviCompressOptions options;
    options.fccType = streamtypeVIDEO;
    for (const auto& [handler, size, description] :
         {std::tuple{fccDIB, 0, ""}, std::tuple{fccMJPG, CodecInfo::RecordSize, "Motion JPEG"}}) {
        options.fccHandler = handler;
        CCompressedStream compressed(file, source.Handle(), options);
        CodecInfo codec;
        EXPECT_EQ(compressed.GetCompressorInfo(codec), size);
        EXPECT_EQ(codec.szDescription, description);
    }
}

// ---- Editable streams ----

// Samples 0..n-1 each holding their own number.
std::shared_ptr<RiffAviFile> numberedFile(const TempDir& dir, const std::string& name, int n, int width = 4)
{
    std::vector<std::vector<uint8_t>> samples;
    for (int i = 0; i < n; ++i)
        samples.push_back({static_cast<uint8_t>(i)});
    return streamFile(dir, name, format(width, 4), samples);
}

std::vector<int> numbers(RiffStream& stream)
{
    AviStreamInfo info;
    stream.Info(info);
    std::vector<int> out;
    for (uint32_t i = 0; i < info.dwLength; ++i) {
        uint8_t value = 0;
        int32_t bytes = 0;
        EXPECT_EQ(stream.Read(static_cast<int32_t>(i), 1, &value, 1, &bytes, nullptr), AVIERR_OK);
        out.push_back(value);
    }
    return out;
}

TEST(AviEditableStreamTest, CutCopyPaste)
{
    TempDir dir;
    auto file = numberedFile(dir, "numbers.avi", 5);
    CAviStream source(file, 0);
    CAviStream::CEditableStream edit(source.Handle());
    std::shared_ptr<RiffStream> clip, cut;

    int32_t start = 1, length = 2;
    ASSERT_EQ(edit.Copy(&start, &length, clip), AVIERR_OK);
    EXPECT_EQ(numbers(*clip), (std::vector<int>{1, 2}));
    start = 0, length = 2;
    ASSERT_EQ(edit.Cut(&start, &length, cut), AVIERR_OK);
    EXPECT_EQ(numbers(*edit.Handle()), (std::vector<int>{2, 3, 4}));
    int32_t position = 1;
    ASSERT_EQ(edit.Paste(&position, &length, clip, 0, -1), AVIERR_OK);
    EXPECT_EQ(length, 2);
    EXPECT_EQ(numbers(*edit.Handle()), (std::vector<int>{2, 1, 2, 3, 4}));
    // A stream pasted into itself, at a position past the end (clamped).
    position = 99;
    ASSERT_EQ(edit.Paste(&position, &length, edit.Handle(), 3, 5), AVIERR_OK);
    EXPECT_EQ(position, 5);
    EXPECT_EQ(length, 2);
    EXPECT_EQ(numbers(*edit.Handle()), (std::vector<int>{2, 1, 2, 3, 4, 3, 4}));
    std::shared_ptr<RiffStream> clone;
    ASSERT_EQ(edit.Clone(clone), AVIERR_OK);
    start = 6, length = 10;
    ASSERT_EQ(edit.Cut(&start, &length, cut), AVIERR_OK);
    EXPECT_EQ(length, 1);
    EXPECT_EQ(numbers(*clone), (std::vector<int>{2, 1, 2, 3, 4, 3, 4})) << "a clone keeps its samples";
    start = 8;
    EXPECT_EQ(edit.Copy(&start, &length, clip), AVIERR_BADPARAM);
    EXPECT_EQ(edit.Handle()->Write(0, 1, "x", 1, 0, nullptr, nullptr), AVIERR_UNSUPPORTED);

    auto other = numberedFile(dir, "wide.avi", 2, 8);
    position = 0;
    EXPECT_EQ(edit.Paste(&position, &length, CAviStream(other, 0).Handle(), 0, -1), AVIERR_UNSUPPORTED)
        << "samples of another format";

    AviStreamInfo info;
    info.szName = "edited";
    info.dwRate = 60;
    info.dwScale = 1;
    info.dwLength = 1000;
    ASSERT_EQ(edit.SetInfo(info), AVIERR_OK);
    AviStreamInfo now;
    edit.Handle()->Info(now);
    EXPECT_EQ(now.szName, "edited");
    EXPECT_EQ(now.dwRate, 60u);
    EXPECT_EQ(now.dwLength, 6u) << "the length is the stream's own";
    EXPECT_EQ(now.dwEditCount, 4u);
    ASSERT_EQ(edit.SetName("renamed"), AVIERR_OK);
    edit.Handle()->Info(now);
    EXPECT_EQ(now.szName, "renamed");
}

// ---- The options dialog hook ----

TEST(AviOptionsTest, ChoicesComeFromTheInstalledChooser)
{
    auto file = RiffAviFile::Create(std::make_unique<AviCountingOutput>());
    CCompressStream stream(file, nullptr);
    AviStreamInfo info;
    InitVideoStreamInfo(info, 8, 8, 0, 0, 1, 30);
    ASSERT_EQ(stream.CreateStream(info), AVIERR_OK);
    AviCompressOptions options[2];
    EXPECT_EQ(stream.CAviStream::ChooseOptions(options, nullptr, 0, 1), 0) << "no chooser: cancelled";

    std::vector<AviStreamInfo> seen;
    InstallCompressorChooser([&seen](void*, uint32_t, const std::vector<AviStreamInfo>& streams,
                                     std::vector<AviCompressOptions>& chosen) {
        seen = streams;
        for (AviCompressOptions& o : chosen) {
            o.fccHandler = fccMJPG;
            o.dwQuality = 8000;
            o.parms = {1, 2, 3};
        }
        return true;
    });
    EXPECT_EQ(stream.CAviStream::ChooseOptions(options, nullptr, 0, 1), 1);
    EXPECT_EQ(options[0].fccHandler, fccMJPG);
    EXPECT_TRUE(options[0].parms.empty()) << "the dialog's data are released";
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].fccType, streamtypeVIDEO);

    EXPECT_EQ(stream.ChooseOptions(options, nullptr, 0, 2), 1);
    EXPECT_EQ(stream.OptionCount(), 2);
    EXPECT_EQ(options[1].dwQuality, 8000u);
    EXPECT_EQ(stream.Options().at(1).parms, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(stream.FreeOptions(), AVIERR_OK);
    EXPECT_EQ(stream.OptionCount(), 1);
    EXPECT_TRUE(stream.Options().empty());
    InstallCompressorChooser(nullptr);
}

// ---- Two-field frame sources ----

std::vector<uint8_t> packedFrame(int width, int height, uint8_t fill)
{
    std::vector<uint8_t> out = format(width, height);
    std::vector<uint8_t> pixels(DibImageBytes(width, height, 24), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                pixels[Stride(width) * static_cast<size_t>(y) + 3 * static_cast<size_t>(x) + c] =
                    static_cast<uint8_t>(fill + x + 2 * y);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

TEST(AviFieldSourceTest, CenterOnCanvas)
{
    TempDir dir;
    auto file = streamFile(dir, "raw.avi", format(4, 4), {MakeFrame(4, 4, 0)});
    CAviStream stream(file, 0);
    CAviJFIFStream source(stream);
    struct Case {
        int width, height;
    } cases[] = {{320, 240}, {800, 600}, {321, 241}, {640, 480}};
    for (const Case& c : cases) {
        const std::vector<uint8_t> frame = packedFrame(c.width, c.height, 10);
        const uint8_t* canvas = source.CenterOnCanvas(frame.data(), frame.size());
        const int dx = (640 - c.width) / 2, dy = (480 - c.height) / 2;
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{639, 479}, std::pair{320, 240}, std::pair{159, 119},
                                   std::pair{160, 120}, std::pair{480, 360}}) {
            const int fx = x - dx, fy = y - dy;
            const uint8_t* p = canvas + 1920 * y + 3 * x;
            if (fx < 0 || fy < 0 || fx >= c.width || fy >= c.height) {
                EXPECT_EQ(p[0], 0) << c.width << " at " << x << "," << y;
            } else {
                const uint8_t* f = frame.data() + 40 + Stride(c.width) * static_cast<size_t>(fy) + 3 * fx;
                EXPECT_EQ(p[0], f[0]) << c.width << " at " << x << "," << y;
            }
        }
    }
}

// A grey 640 x 480 JPEG whose scan is split in two halves by one restart
// marker: the camera family's way of keeping two fields in one picture.
std::vector<uint8_t> restartSplitJpeg(uint8_t top, uint8_t bottom)
{
    jpegtest::LibraryJpegForm form;
    form.width = 640;
    form.height = 480;
    form.quality = 90;
    form.restartInterval = 80 * 30; // the 8 x 8 blocks of 240 rows
    return jpegtest::LibraryJpeg(form, [&](int y, std::vector<uint8_t>& row) {
        std::fill(row.begin(), row.end(), y < 240 ? top : bottom);
    });
}

double rowMean(const std::vector<uint8_t>& image, size_t stride, int row, int width)
{
    double sum = 0;
    for (int x = 0; x < width; ++x)
        sum += image[stride * static_cast<size_t>(row) + x];
    return sum / width;
}

TEST(AviFieldSourceTest, RebuildsRestartSplitFramesAsTwoFields)
{
    TempDir dir;
    const std::vector<uint8_t> split = restartSplitJpeg(200, 30);
    auto file = streamFile(dir, "peld.avi", format(640, 480), {split, std::vector<uint8_t>(100, 7)}, fccZMJP);
    CAviStream stream(file, 0);
    CPeldJFIFStream source(stream);
    const uint8_t* data = nullptr;
    size_t size = 0;
    ASSERT_NE(source.GetFrame(0, data, size), nullptr);
    const std::vector<uint8_t> rebuilt(data, data + size);
    EXPECT_EQ(rebuilt[10], 1);
    JpegHeader header;
    ASSERT_EQ(ReadJpegHeader(rebuilt.data(), rebuilt.size(), header), 0);
    EXPECT_EQ(header.fields, 2);
    EXPECT_EQ(header.height, 480);
    std::vector<uint8_t> grey(header.imageSize());
    ASSERT_EQ(DecodeJpegToBuffer(rebuilt.data(), rebuilt.size(), grey.data(), grey.size(), JpegDctAccurate), 0);
    // The second half of the scan becomes field 1 (even rows), the first half field 2.
    const size_t stride = JpegStride(640, 1);
    for (const int row : {0, 100, 478}) {
        EXPECT_NEAR(rowMean(grey, stride, row, 640), 30, 3) << row;
        EXPECT_NEAR(rowMean(grey, stride, row + 1, 640), 200, 3) << row + 1;
    }
    EXPECT_EQ(source.GetFrame(1, data, size), nullptr) << "a frame without its segments";
}

TEST(AviFieldSourceTest, CanvasSizedSamplesAreTakenAsTheyAre)
{
    TempDir dir;
    const std::vector<uint8_t> sample = fields(MakeFrame(640, 480, 2), 640, 480);
    auto file = streamFile(dir, "oxta.avi", format(640, 480), {sample});
    CAviStream stream(file, 0);
    COxtaJFIFStream source(stream);
    const uint8_t* data = nullptr;
    size_t size = 0;
    ASSERT_NE(source.GetFrame(0, data, size), nullptr);
    EXPECT_EQ(std::vector<uint8_t>(data, data + size), sample);
}

// Frames of other sizes are centred and compressed in field order 2/1, so
// they read back with their fields exchanged.
TEST(AviFieldSourceTest, OtherFramesAreCompressedWithTheirFieldsExchanged)
{
    TempDir dir;
    constexpr int w = 320, h = 240;
    std::vector<uint8_t> striped(DibImageBytes(w, h, 24));
    for (int y = 0; y < h; ++y)
        std::fill_n(striped.begin() + static_cast<std::ptrdiff_t>(Stride(w) * y), 3 * w, y % 2 == 0 ? 220 : 20);
    auto small = streamFile(dir, "small.avi", format(w, h), {striped});
    auto full = streamFile(dir, "full.avi", format(640, 480), {MakeFrame(640, 480, 0)});
    CAviStream smallStream(small, 0), fullStream(full, 0);
    COxtaJFIFStream oxta(smallStream);
    CAviJFIFStream avi(smallStream);
    for (CJFIFVideoStream* source : std::vector<CJFIFVideoStream*>{&oxta, &avi}) {
        const uint8_t* data = nullptr;
        size_t size = 0;
        ASSERT_NE(source->GetFrame(0, data, size), nullptr);
        std::vector<uint8_t> decoded(921600);
        ASSERT_EQ(DecodeJpegToBuffer(data, size, decoded.data(), decoded.size(), JpegDctAccurate), 0);
        // Canvas row 120 + y holds frame row y; fields exchanged swap even and odd rows.
        const uint8_t* even = decoded.data() + 1920 * (120 + 10) + 3 * 320;
        const uint8_t* odd = decoded.data() + 1920 * (120 + 11) + 3 * 320;
        EXPECT_NEAR(even[0], 20, 12);
        EXPECT_NEAR(odd[0], 220, 12);
        EXPECT_NEAR(decoded[1920 * 10 + 30], 0, 12) << "black border";
    }
    CAviJFIFStream canvasSized(fullStream);
    const uint8_t* data = nullptr;
    size_t size = 0;
    ASSERT_NE(canvasSized.GetFrame(0, data, size), nullptr);
    EXPECT_EQ(data[10], 2) << "the first stream is field 2";
}

} // namespace

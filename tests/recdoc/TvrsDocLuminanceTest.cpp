// The CUSTOM luminance encoding: the converter fits its curve under the
// CUSTOM encoding; when it does not take the fit, the former encoding and
// curve come back, and the frame is shown again either way.

#include "TvrsFixtures.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "recfile/FakeConverter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Curve {
    int16_t minimum, maximum, gamma;
    bool operator==(const Curve&) const = default;
};

Curve CurveOf(CTvrsDoc& doc)
{
    RecordFileSet& files = doc.FileSet();
    return {files.GetCustomLutMin(), files.GetCustomLutMax(), files.GetCustomLutGamma()};
}

std::string Encoding(CTvrsDoc& doc)
{
    std::string text;
    doc.GetLuminanceEncodingText(text);
    return text;
}

class TvrsDocLuminance : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    void Open()
    {
        const std::string path = (dir_ / "rec.tvr").string();
        ASSERT_FALSE(tvrsfix::WriteRecording(path, tvrsfix::Options{}).empty());
        ASSERT_TRUE(doc_.OpenFiles(path));
        doc_.SetCurFrame(doc_.GetFirstFrame());
    }
    uint64_t Shown() const { return doc_.GetShownPicture()->sequence; }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    CTvrsDoc doc_;
};

// The stand-in fits the curve to the shown frame's extent and answers 1 when
// that changed the curve, 0 (as a cancelled dialog) when the curve already
// fitted.
struct LuminanceCase {
    const char* name;
    const char* before;  // encoding set before the command
    bool fittedBefore;   // the curve already fits the frame
    int answer;
    const char* after;   // encoding after the command
};

class TvrsDocLuminanceRows : public TvrsDocLuminance, public ::testing::WithParamInterface<LuminanceCase> {};

TEST_P(TvrsDocLuminanceRows, EncodingAndCurveAfterTheConvertersAnswer)
{
    const LuminanceCase& c = GetParam();
    Open();
    if (c.fittedBefore) {
        ASSERT_EQ(doc_.EditCustomLuminance(), 1);
    }
    doc_.SetLuminanceEncodingText(c.before);
    const Curve curve = CurveOf(doc_);
    const uint64_t shown = Shown();
    EXPECT_EQ(doc_.EditCustomLuminance(), c.answer);
    EXPECT_EQ(Encoding(doc_), c.after);
    if (c.answer != 1) {
        EXPECT_EQ(CurveOf(doc_), curve) << "the former curve is put back";
    } else {
        EXPECT_NE(CurveOf(doc_), curve) << "the fitted curve stays";
    }
    EXPECT_GT(Shown(), shown) << "the frame is shown again";
}

INSTANTIATE_TEST_SUITE_P(, TvrsDocLuminanceRows,
                         ::testing::Values(LuminanceCase{"AcceptedFromNormal", "NORMAL", false, 1, "CUSTOM"},
                                           LuminanceCase{"AcceptedFromTable", "TABLE", false, 1, "CUSTOM"},
                                           LuminanceCase{"CancelledBackToLinear", "LINEAR", true, 0, "LINEAR"},
                                           LuminanceCase{"CancelledStaysCustom", "CUSTOM", true, 0, "CUSTOM"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TvrsDocLuminance, AcceptedCurveShowsTheFramesWholeRange)
{
    Open();
    ASSERT_EQ(doc_.EditCustomLuminance(), 1);
    const std::shared_ptr<const Bitmap> shown = doc_.GetBitmap();
    ASSERT_TRUE(shown);
    uint8_t lo = 255, hi = 0;
    for (int32_t y = 0; y < shown->height(); ++y)
        for (int32_t x = 0; x < shown->width() * shown->bitCount() / 8; ++x) {
            lo = std::min(lo, shown->row(y)[x]);
            hi = std::max(hi, shown->row(y)[x]);
        }
    EXPECT_EQ(lo, 0) << "the darkest pixel is black under the fitted curve";
    EXPECT_EQ(hi, 255) << "the brightest pixel is white";
}

// Every put of a refused fit, in order, against a converter whose curve the
// fit would not reach: the encoding first, then the curve and the encoding
// back.
TEST(TvrsDocLuminanceCalls, RefusedFitPutsTheFourValuesBack)
{
    ui::MessageBoxAnswers boxes;
    testing_support::TempDir dir;
    fake::Server server;
    server.ScriptEvery([](fake::Converter& c) {
        c.answers[4] = com::Variant(std::string("kt7"));
        c.answers[20] = com::Variant(int32_t{(64 << 16) | 48});
        c.answers[91] = com::Variant(std::string("1/0 261217120000 000 000 0.9"));
        c.answers[98] = c.answers[91];
        c.answers[170] = com::Variant(int16_t{3});
        c.answers[174] = com::Variant(int16_t{12});
        c.answers[175] = com::Variant(int16_t{900});
        c.answers[176] = com::Variant(int16_t{80});
    });
    CTvrsDoc doc;
    ASSERT_TRUE(doc.OpenFiles(dir.write("rec.tvr", "x").string()));
    // The calls of every converter object, in order (the file's own and
    // any the open made before it).
    for (const auto& made : server.Made())
        made->calls.clear();
    EXPECT_EQ(doc.EditCustomLuminance(), 0) << "the fake's method answers 0";
    std::vector<std::pair<com::DISPID, int32_t>> puts;
    bool adjusted = false;
    for (const auto& made : server.Made()) {
        for (const fake::Call& call : made->calls) {
            if (call.dispid == 173)
                adjusted = true;
            if (call.kind == com::DISPATCH_PROPERTYPUT && call.dispid >= 170 && call.dispid <= 176)
                puts.emplace_back(call.dispid, call.value.I2());
        }
    }
    EXPECT_TRUE(adjusted);
    const std::vector<std::pair<com::DISPID, int32_t>> expected{{170, 2}, {174, 12}, {175, 900}, {176, 80}, {170, 3}};
    EXPECT_EQ(puts, expected);
}

} // namespace

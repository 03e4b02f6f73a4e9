// The exposure converter as the documents' display stage uses it: a picture
// of any depth, cut into bands on the shared workers, comes out exactly as
// the converter's own whole-bitmap conversion makes it; the threshold is the
// bars' value at the moment of the picture.

#include "app/ExposureColorService.h"
#include "docview/ExposureColors.h"
#include "formats/Bitmap.h"
#include "foundation/DebugTrace.h"
#include "platform/win/DebugOutput.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

using testing_support::CaseName;

// Every brightness and many colours: a gradient over x and y, with odd
// widths so that rows end inside a sixteen-pixel group.
Bitmap Fixture(int32_t width, int32_t height, int32_t bits)
{
    Bitmap bitmap(width, height, bits);
    const int32_t bytes = bits / 8;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            for (int32_t c = 0; c < bytes; ++c)
                bitmap.row(y)[bytes * x + c] = static_cast<uint8_t>(x * 7 + y * 13 + c * 85);
    if (bits == 8) {
        std::vector<uint32_t> palette;
        for (uint32_t i = 0; i < 256; ++i)
            palette.push_back((i * 3 % 256) | (i << 8) | ((255 - i) << 16));
        bitmap.setPalette(palette);
    }
    return bitmap;
}

std::shared_ptr<CExposureColorParam> DefaultBands()
{
    auto param = std::make_shared<CExposureColorParam>();
    param->ReadIniFile("/nonexistent/VARIR.ini");
    return param;
}

struct PictureCase {
    const char* name;
    int32_t width;
    int32_t height;
    int32_t bits;
    int mode;
};

class ExposureColorServiceTest : public testing::TestWithParam<PictureCase> {};

TEST_P(ExposureColorServiceTest, BandedPictureEqualsTheWholeConversion)
{
    const PictureCase& c = GetParam();
    const std::shared_ptr<CExposureColorParam> param = DefaultBands();
    auto threshold = std::make_shared<std::atomic<uint32_t>>(97);
    const ExposureColorService service(param, threshold);
    const auto image = std::make_shared<const Bitmap>(Fixture(c.width, c.height, c.bits));
    FramePool pool(2);

    const std::shared_ptr<const Bitmap> shown =
        ApplyExposureColors(image, c.mode, service.OverExposureThreshold(), &service, pool);
    ASSERT_TRUE(shown);
    const Bitmap expected = c.mode == kExposureFalseColour ? param->ConvertExposureColor(*image)
                                                           : CExposureColorParam::ConvertOverExposure(*image, 97);
    EXPECT_EQ(*shown, expected);
    // The picture as read is left as it was.
    EXPECT_EQ(*image, Fixture(c.width, c.height, c.bits));
}

const PictureCase kPictures[] = {
    {"false colour of a 24-bit picture of many bands", 37, 301, 24, kExposureFalseColour},
    {"false colour of an 8-bit picture through its palette", 21, 90, 8, kExposureFalseColour},
    {"false colour of a 32-bit picture", 18, 70, 32, kExposureFalseColour},
    {"over-exposure of a 24-bit picture of many bands", 37, 301, 24, kExposureOverExposure},
    {"over-exposure of an 8-bit picture", 21, 90, 8, kExposureOverExposure},
    {"over-exposure of a one-row picture", 5, 1, 24, kExposureOverExposure},
};

INSTANTIATE_TEST_SUITE_P(Pictures, ExposureColorServiceTest, testing::ValuesIn(kPictures),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST(ExposureColorServiceStateTest, TheThresholdIsTheBarsValueNowAndDefaultsWithoutABar)
{
    auto threshold = std::make_shared<std::atomic<uint32_t>>(10);
    const ExposureColorService service(nullptr, threshold);
    EXPECT_EQ(service.OverExposureThreshold(), 10u);
    threshold->store(200);
    EXPECT_EQ(service.OverExposureThreshold(), 200u);
    EXPECT_EQ(ExposureColorService(nullptr, nullptr).OverExposureThreshold(), 240u);
}

// A document's picture takes one conversion of the mode's kind, which writes
// its trace line once (however many bands it is cut into).
TEST(ExposureColorServiceStateTest, EachPictureWritesTheTraceOfItsConversion)
{
    std::vector<std::string> texts;
    win::InstallDebugSink([&](const std::string& text) { texts.push_back(text); });
    const uint32_t mask = GetDebugTraceMask();
    SetDebugTraceMask(mask | 1u);
    const ExposureColorService service(DefaultBands(), nullptr);
    const auto image = std::make_shared<const Bitmap>(Fixture(9, 300, 24));
    FramePool pool(2);
    struct Case {
        int mode;
        const char* trace;
    };
    for (const Case& c : {Case{kExposureFalseColour, "CExposureColorParam::ConvertExposureColor_Fast("},
                          Case{kExposureOverExposure, "CExposureColorParam::ConvertOverExposure_Fast("}}) {
        texts.clear();
        ASSERT_TRUE(ApplyExposureColors(image, c.mode, 100, &service, pool));
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                                [&](const std::string& t) { return t.rfind(c.trace, 0) == 0; }),
                  1)
            << c.trace;
    }
    SetDebugTraceMask(mask);
    win::RemoveDebugSink();
}

TEST(ExposureColorServiceStateTest, WithoutBandsFalseColourKeepsTheColours)
{
    const ExposureColorService service(nullptr, nullptr);
    const auto image = std::make_shared<const Bitmap>(Fixture(9, 40, 24));
    FramePool pool(1);
    const std::shared_ptr<const Bitmap> shown = ApplyExposureColors(image, kExposureFalseColour, 0, &service, pool);
    ASSERT_TRUE(shown);
    EXPECT_NE(shown, image);
    EXPECT_EQ(*shown, *image);
}

TEST(ExposureColorServiceStateTest, RowsThatDoNotFitTheOutputAreLeftAlone)
{
    const std::shared_ptr<CExposureColorParam> param = DefaultBands();
    const Bitmap source = Fixture(8, 8, 24);
    Bitmap narrower(7, 8, 24);
    const Bitmap untouched = narrower;
    param->ConvertExposureColor_Fast(source, narrower, 0, 8);
    CExposureColorParam::ConvertOverExposure_Fast(source, narrower, 0, 0, 8);
    EXPECT_EQ(narrower, untouched);
    Bitmap same(8, 8, 24);
    const Bitmap empty = same;
    param->ConvertExposureColor_Fast(source, same, 4, 9);
    EXPECT_EQ(same, empty);
}

} // namespace

// A converter that never delivers the image a conversion asks for: the read
// gives up after its wait limit and answers no image, every time. Frame
// selection failures: which are read anyway, and the GPU's message.

#include "outside/tvrs/ConverterError.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "recfile/FakeConverter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(TvrsDocWait, ImageThatNeverComesIsNoImage)
{
    testing_support::TempDir dir;
    ui::MessageBoxAnswers boxes;
    fake::Server server;
    server.ScriptEvery([](fake::Converter& c) {
        c.answers[4] = com::Variant(std::string("kt7"));
        c.answers[20] = com::Variant(int32_t{(64 << 16) | 48});
        c.answers[91] = com::Variant(std::string("1/0 261217120000 000 000 0.9"));
        c.answers[98] = c.answers[91];
    });
    CTvrsDoc doc;
    ASSERT_TRUE(doc.OpenFiles(dir.write("rec.tvr", "x").string()));
    doc.SetFrameWaitLimit(20);
    doc.SetupConversionCanvas();
    for (int round = 0; round < 2; ++round) {
        std::shared_ptr<const Bitmap> image;
        EXPECT_EQ(doc.ReadConversionFrame(0, 3, image), -1) << "round " << round;
        EXPECT_EQ(image, nullptr);
    }
    fake::Converter& opened = *server.Made().back();
    EXPECT_EQ(opened.CallsOf(55, com::DISPATCH_METHOD).size(), 1u) << "asked once; then read directly";
    // A notice that is not awaited changes nothing.
    opened.Fire(4);
    std::shared_ptr<const Bitmap> image;
    EXPECT_EQ(doc.ReadConversionFrame(0, 3, image), -1);
}

} // namespace

namespace {

struct SelectCase {
    fake::Failure failure;
    int answer;
};

TEST(TvrsDocSelect, ConverterFailuresDecideWhetherTheFrameIsRead)
{
    const SelectCase cases[] = {
        {fake::Failure::None, 1},     {fake::Failure::Utility, 0}, {fake::Failure::Gpu, 1},
        {fake::Failure::Dispatch, 1}, {fake::Failure::Std, 0},
    };
    for (const SelectCase& c : cases) {
        testing_support::TempDir dir;
        ui::MessageBoxAnswers boxes;
        fake::Server server;
        server.ScriptEvery([&c](fake::Converter& conv) {
            conv.answers[91] = com::Variant(std::string("1/0 261217120000 000 000 0.9"));
            conv.answers[98] = conv.answers[91];
            conv.failures[116] = c.failure;
        });
        CTvrsDoc doc;
        ASSERT_TRUE(doc.OpenFiles(dir.write("rec.tvr", "x").string()));
        uint32_t error = 7;
        EXPECT_EQ(doc.SelectFrameInFile(0, 2, error), c.answer) << fake::FailureName(c.failure);
        EXPECT_EQ(error, 0u) << "no image at a frame is not told while viewing";
    }
}

} // namespace

namespace {

TEST(TvrsDocSelect, GpuFailureTellsItsValuesInTheWarningText)
{
    struct Case {
        const char* name;
        std::function<void(fake::Converter&)> script;
        const char* expected;
    };
    const Case cases[] = {
        {"a GPU exception",
         [](fake::Converter& c) {
             c.throwers[116] = [] { throw tvrs::ConverterError(tvrs::ErrorKind::Gpu, 2, 0, "cuda says", 35); };
         },
         "image cannot be displayed. 2.,"},
        {"a dispatch failure whose last error is the GPU's",
         [](fake::Converter& c) {
             c.failures[116] = fake::Failure::Dispatch;
             c.answers[219] = com::Variant(int32_t{221});
         },
         "image cannot be displayed. 221.,"},
    };
    for (const Case& c : cases) {
        testing_support::TempDir dir;
        ui::MessageBoxAnswers boxes;
        fake::Server server;
        server.ScriptEvery([](fake::Converter& conv) {
            conv.answers[91] = com::Variant(std::string("1/0 261217120000 000 000 0.9"));
            conv.answers[98] = conv.answers[91];
        });
        server.Script(1, c.script);
        CTvrsDoc doc;
        ASSERT_TRUE(doc.OpenFiles(dir.write("rec.tvr", "x").string())) << c.name;
        uint32_t error = 7;
        EXPECT_EQ(doc.SelectFrameInFile(0, 2, error), 1) << c.name << ": the frame is still tried";
        EXPECT_EQ(error, 0u);
        EXPECT_NE(doc.GetWarningText().find(c.expected), std::string::npos) << c.name << ": " << doc.GetWarningText();
        EXPECT_NE(doc.GetWarningText().find("CUDA Runtime Error"), std::string::npos);
        EXPECT_TRUE(boxes.Asked().empty()) << "no box from the frame path";
    }
}

} // namespace

// The document kinds a test folder opens besides recordings: whatever their
// reader throws on a file is that file's failed open, reported once with the
// file's name; nothing of the document stays open and the program goes on.

#include "common/YMDhms.h"
#include "docview/DocTemplateRegistry.h"
#include "docview/DocTestPorts.h"
#include "docview/ui/FrameworkDocKind.h"
#include "filedocs/AviDoc.h"
#include "filedocs/BmpDoc.h"
#include "obrLib/utility/obrException.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/ui/AppBase.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MainFrameBase.h"
#include "platform/ui/ViewBase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QMdiArea>

#include <fstream>
#include <functional>
#include <new>
#include <stdexcept>

namespace {

using Thrower = std::function<void()>;

// Each kind with its reader replaced by one that throws.
template <class Doc>
struct ThrowingSequence : Doc {
    explicit ThrowingSequence(Thrower t) : thrower(std::move(t)) {}
    std::shared_ptr<const Bitmap> ReadFrameFile(const std::string&, uint32_t&) override
    {
        thrower();
        return nullptr;
    }
    Thrower thrower;
};

struct ThrowingMovie : CAviDoc {
    explicit ThrowingMovie(Thrower t) : thrower(std::move(t)) {}
    bool OpenMovie(const std::string&) override
    {
        thrower();
        return false;
    }
    Thrower thrower;
};

struct KindCase {
    const char* name;
    const char* file;
    std::function<std::unique_ptr<CBNLightDoc>(Thrower)> make;
};

const KindCase kKinds[] = {
    {"Avi", "clip.avi", [](Thrower t) { return std::make_unique<ThrowingMovie>(std::move(t)); }},
    {"Bmp", "seq_0001.bmp", [](Thrower t) { return std::make_unique<ThrowingSequence<CBmpDoc>>(std::move(t)); }},
    {"Jpeg", "seq_0001.jpg", [](Thrower t) { return std::make_unique<ThrowingSequence<CJpegDoc>>(std::move(t)); }},
    {"Tiff", "seq_0001.tif", [](Thrower t) { return std::make_unique<ThrowingSequence<CTiffDoc>>(std::move(t)); }},
};

struct ErrorCase {
    const char* name;
    Thrower thrower;
};

const ErrorCase kErrors[] = {
    {"NoMemory", [] { throw std::bad_alloc(); }},
    {"OutOfRange", [] { std::vector<int>().at(3); }},
    {"InvalidTime", [] { throw YMDhms::Invalid_arg(); }},
    {"LibraryRecord", [] { throw obrException(__FILE__, __LINE__, 205, 0, "damaged"); }},
    {"NotAnException", [] { throw 42; }},
};

class OpenThrows : public ::testing::TestWithParam<std::tuple<KindCase, ErrorCase>> {};

TEST_P(OpenThrows, IsTheFilesFailedOpen)
{
    const auto& [kind, error] = GetParam();
    FakeSettings settings;
    ui::CommandTable table;
    ui::AppBase app;
    ui::DocTemplate::Parts parts;
    parts.kind = 0;
    parts.makeDocument = [make = kind.make, thrower = error.thrower] { return make(thrower); };
    parts.makeView = [](ui::Document& d, QWidget* parent) { return new ui::ViewBase(&d, parent); };
    app.AddDocTemplate(std::move(parts));
    ui::MainFrameBase frame(app, table, {});
    DocTemplateRegistry registry;
    registry.AddTemplate(std::make_unique<FrameworkDocKind>("\nKind\n\nFiles (*.*)\n.*\nKind.Document\nKind\n\n",
                                                            *app.GetDocTemplate(0), frame));
    testing_support::TempDir dir;
    const std::string path = (dir / kind.file).string();
    std::ofstream(path) << "x";

    ui::MessageBoxAnswers boxes;
    EXPECT_EQ(registry.OpenKindDoc(0, path, 0), nullptr);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_NE(boxes.Asked().front().text.find(path), std::string::npos) << boxes.Asked().front().text;
    EXPECT_TRUE(app.GetDocTemplate(0)->Documents().empty());
    EXPECT_TRUE(frame.MdiArea()->subWindowList().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(KindsAndErrors, OpenThrows,
                         ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::ValuesIn(kErrors)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

} // namespace

// A registry kind carried out by the framework's template: documents open
// in child frames of the main frame and close with them.

#include "docview/ui/FrameworkDocKind.h"
#include "docview/DocTestKinds.h"
#include "docview/DocTestPorts.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/ui/AppBase.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MainFrameBase.h"
#include "platform/ui/ViewBase.h"

#include <QMdiArea>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

TEST(FrameworkDocKind, OpensInAFrameOnceAndClosesWithItsKind)
{
    FakeSettings settings;
    ui::CommandTable table;
    ui::AppBase app;
    for (int kind : {0, 1}) {
        ui::DocTemplate::Parts parts;
        parts.kind = kind;
        parts.makeDocument = [kind] { return std::make_unique<TestDoc>(kind); };
        parts.makeView = [](ui::Document& d, QWidget* parent) { return new ui::ViewBase(&d, parent); };
        app.AddDocTemplate(std::move(parts));
    }
    ui::MainFrameBase frame(app, table, {});
    DocTemplateRegistry registry;
    registry.AddTemplate(std::make_unique<FrameworkDocKind>(
        "\nTvrs\n\nTVRS File (*.tvr;*.kof)\n.tvr;*.kof\nTvrs.Document\nTvrs Document\n\n", *app.GetDocTemplate(0), frame));
    registry.AddTemplate(std::make_unique<FrameworkDocKind>(
        "\nAvi\n\nAVI File (*.avi)\n.avi\nAvi.Document\nAvi Document\n\n", *app.GetDocTemplate(1), frame));

    const std::string dir = (std::filesystem::temp_directory_path() / ("varir_fwkind_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/clip.AVI";
    std::ofstream(path) << "x";

    ui::MessageBoxAnswers boxes;
    CBNLightDoc* doc = registry.OpenDocumentFile(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetDocType(), 1);
    EXPECT_EQ(doc->PathName(), path);
    EXPECT_EQ(frame.MdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(registry.OpenDocumentFile(path), doc); // no second frame
    EXPECT_EQ(frame.MdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(boxes.Asked().empty());

    EXPECT_EQ(registry.CloseDocsOfKind(1), 1);
    EXPECT_FALSE(registry.HasDocOfKind(1));
    std::filesystem::remove_all(dir);
}

} // namespace

// The ".fcv" save and load choosers of a recording's window: both start in
// the application's ".fcv" folder, the save proposes the recording's name,
// and the folder of a file chosen becomes where the next chooser starts. The
// save's range box decides whether the file holds the range and is kept for
// the next save; the AVI type follows the application's AVI 2.0 setting.

#include "TvrsFixtures.h"
#include "controls/ui/FileDlg2.h"
#include "conversion/ui/TvrsParamSave.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "recdoc/ui/ConvParamCommands.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;

struct Seen {
    bool shown = false;
    std::string folder;
    std::string proposedName;
};

// Once the chooser shows: notes where it starts and what name it proposes,
// then chooses `file`.
void ChooseWhenAsked(const fs::path& file, Seen& seen)
{
    QTimer::singleShot(0, [file, &seen] {
        auto* dialog = qobject_cast<CFileDlg2*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen.shown = true;
        seen.folder = dialog->directory().absolutePath().toStdString();
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            seen.proposedName = name->text().toStdString();
        dialog->selectFile(QString::fromStdString(file.string()));
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
    });
}

bool SameFolder(const std::string& a, const fs::path& b)
{
    std::error_code error;
    return fs::equivalent(a, b, error);
}

class ConvParamChoosers : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }
    void SetUp() override { CTvrsDoc::SetOpenHost(&host_); }
    void TearDown() override { CTvrsDoc::SetOpenHost(nullptr); }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    TvrsOpenHost host_;
};

TEST_F(ConvParamChoosers, StartInTheLastFolderChosen)
{
    const fs::path first = dir_ / "first", second = dir_ / "second";
    fs::create_directories(first);
    fs::create_directories(second);
    const std::string recording = (dir_ / "Run7.tvr").string();
    ASSERT_FALSE(tvrsfix::WriteRecording(recording, tvrsfix::Options{}).empty());
    CTvrsDoc doc;
    ASSERT_TRUE(doc.OpenFiles(recording));
    host_.SetFcvFolder(first.string());

    Seen save;
    ChooseWhenAsked(second / "kept.fcv", save);
    ASSERT_TRUE(SaveConvParamWithDialog(doc));
    ASSERT_TRUE(save.shown);
    EXPECT_TRUE(SameFolder(save.folder, first)) << save.folder;
    EXPECT_EQ(save.proposedName, doc.GetDisplayName());
    EXPECT_TRUE(fs::exists(second / "kept.fcv"));
    EXPECT_TRUE(SameFolder(host_.FcvFolder(), second)) << host_.FcvFolder();

    Seen load;
    ChooseWhenAsked(second / "kept.fcv", load);
    ASSERT_TRUE(LoadConvParamWithDialog(doc));
    ASSERT_TRUE(load.shown);
    EXPECT_TRUE(SameFolder(load.folder, second)) << load.folder;

    // A cancelled chooser leaves the folder.
    host_.SetFcvFolder(first.string());
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    EXPECT_FALSE(LoadConvParamWithDialog(doc));
    EXPECT_TRUE(SameFolder(host_.FcvFolder(), first));
}

// The value of KEY in the file's text; none when the file has no such key.
std::optional<std::string> KeyOf(const std::string& text, const std::string& key)
{
    const size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos)
        return std::nullopt;
    const size_t begin = at + key.size() + 2;
    return text.substr(begin, text.find_first_of("\r\n", begin) - begin);
}

class Avi2Host : public TvrsOpenHost {
public:
    int ApplyAvi2Setting() override { return avi2; }
    int avi2 = 0;
};

TEST_F(ConvParamChoosers, TheRangeBoxAndTheAviSettingDecideTheKeysWritten)
{
    struct Case {
        const char* name;
        bool tick;
        int avi2;
        bool range;
        const char* aviConvType;
    };
    const Case cases[] = {{"unticked, AVI 1.0", false, 0, false, "1"}, {"ticked, AVI 2.0", true, 1, true, "2"}};
    Avi2Host host;
    CTvrsDoc::SetOpenHost(&host);
    host.SetFcvFolder(dir_.path().string());
    const std::string recording = (dir_ / "rec.tvr").string();
    ASSERT_FALSE(tvrsfix::WriteRecording(recording, tvrsfix::Options{}).empty());
    CTvrsDoc doc;
    ASSERT_TRUE(doc.OpenFiles(recording));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.avi2 = c.avi2;
        const fs::path file = dir_ / (std::string(c.tick ? "ticked" : "unticked") + ".fcv");
        const bool tick = c.tick;
        QTimer::singleShot(0, [file, tick] {
            auto* dialog = qobject_cast<conversion::CTvrsParamSave*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->RangeBox()->setChecked(tick);
            dialog->selectFile(QString::fromStdString(file.string()));
            static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
        });
        ASSERT_TRUE(SaveConvParamWithDialog(doc));
        const std::string text = testing_support::TempDir::read(file.string());
        EXPECT_EQ(KeyOf(text, "BEGIN_FRAME").has_value() || KeyOf(text, "BEGIN_FRAME1").has_value(), c.range);
        EXPECT_EQ(KeyOf(text, "AVI_CONV_TYPE"), c.aviConvType);
        EXPECT_EQ(host.SaveRangeSetting(), c.tick ? 1 : 0) << "the box's state is kept";
    }
    CTvrsDoc::SetOpenHost(&host_);
}

} // namespace

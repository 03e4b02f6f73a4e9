// The automatic-conversion save dialog run through the set-up's port: the
// fields show in the dialog, Save hands back the chosen path, range and
// type, Cancel hands back nothing.

#include "camera/download/ui/AutoConvDialogRunner.h"
#include "conversion/OutputTypes.h"
#include "conversion/ui/ConvFileSave.h"
#include "platform/win/StringTable.h"

#include "support/TempDir.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using conversion::CConvFileSave;

namespace {

class AutoConvDialogRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        win::SetStringLanguage(win::LANG_ENGLISH_US);
        settings.defConvType = conversion::kTypeJpeg;
        settings.timeDisplay = false;
        settings.dloadMargin = 0;
        settings.fsMargin = 0;

        fields.source.SetSrcFile("/rec/cam1.tvr");
        fields.source.SetDstFolder(dir.path().string());
        fields.initialFolder = dir.path().string();
        fields.fileName = (dir / "cam1").string();
        fields.recWidth = 32;
        fields.recHeight = 16;
        fields.recordRate = 30;
        fields.fullFirst = BlockFrame(0, 0);
        fields.fullLast = BlockFrame(0, 99);
        fields.selStart = BlockFrame(0, 10);
        fields.selEnd = BlockFrame(0, 20);
        fields.compStr = "codec";
        fields.quality = 55;
        fields.fourcc = 0x47504A4D;
        fields.keyFrame = 4;
        fields.bitRate = 800;
        fields.compState = "0A";
        fields.softMjpeg = 1;
        fields.aviConvType = 1;
        fields.fpsScale = 2;
        fields.fpsRate = 45;
        fields.frameRate = 0;
    }

    // Runs the dialog; script acts on it once it shows.
    int Run(const std::function<void(CConvFileSave&)>& script)
    {
        bool driven = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CConvFileSave*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            driven = true;
            script(*dialog);
        });
        AutoConvDialogRunner runner(nullptr, settings, nullptr, {}, false);
        const int result = runner.Run(fields, choice);
        EXPECT_TRUE(driven);
        return result;
    }

    static QPushButton* Button(QWidget& dialog, QDialogButtonBox::StandardButton which)
    {
        auto* box = dialog.findChild<QDialogButtonBox*>();
        return box ? box->button(which) : nullptr;
    }

    testing_support::TempDir dir;
    conversion::ConvSaveSettings settings;
    AutoConvDialogFields fields;
    AutoConvChoice choice;
};

TEST_F(AutoConvDialogRunnerTest, SaveHandsBackTheChosenPathRangeAndType)
{
    const int result = Run([&](CConvFileSave& dialog) {
        EXPECT_EQ(dialog.GetSelectedType(), conversion::kTypeJpeg);
        EXPECT_EQ(dialog.FileNameBox()->text(), "cam1");
        EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.ControlById(CConvFileSave::kStartEdit))->text(), "10");
        EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.ControlById(CConvFileSave::kEndEdit))->text(), "20");
        EXPECT_EQ(dialog.m_avi2, 0);
        EXPECT_EQ(dialog.m_softMjpeg, 1);
        EXPECT_EQ(dialog.Settings().aviFpsRate, 45);
        dialog.FileNameBox()->setText("take");
        QTest::mouseClick(Button(dialog, QDialogButtonBox::Save), Qt::LeftButton);
    });
    ASSERT_EQ(result, 1);
    EXPECT_EQ(choice.path, (dir / "take.jpg").string());
    EXPECT_EQ(choice.selStart, BlockFrame(0, 10));
    EXPECT_EQ(choice.selEnd, BlockFrame(0, 20));
    EXPECT_EQ(choice.type.type, conversion::kTypeJpeg);
    EXPECT_EQ(choice.type.keyFrame, 4);
    EXPECT_EQ(choice.type.bitRate, 800);
    EXPECT_EQ(choice.type.compState, "0A");
    // The dialog keeps the playback rate in its own scale: 45 / 2 frames a second.
    EXPECT_EQ(int64_t {choice.type.fpsRate} * 2, int64_t {choice.type.fpsScale} * 45);
    EXPECT_EQ(choice.type.avi2, 0);
}

TEST_F(AutoConvDialogRunnerTest, CancelHandsBackNothing)
{
    const int result = Run([&](CConvFileSave& dialog) {
        QTest::mouseClick(Button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    EXPECT_NE(result, 1);
    EXPECT_TRUE(choice.path.empty());
    EXPECT_EQ(choice.type.type, conversion::FCTypeParam().type);
}

} // namespace

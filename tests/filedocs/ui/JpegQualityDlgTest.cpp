#include "filedocs/ui/JpegQualityDlg.h"

#include "filedocs/JpegQualitySetting.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the dialog modally and acts on it once it is shown.
int RunModal(JpegQualityDlg& dialog, const std::function<void()>& act)
{
    QTimer::singleShot(0, &dialog, act);
    return dialog.exec();
}

TEST(JpegQualityDlgTest, StoredSettingShowsAsQualityAndComesBackInHundredths)
{
    int setting = 7500;
    JpegQualityDlg dialog(JpegQualityFromSetting(setting), 1);
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(dialog.slider()->value(), 75);
        EXPECT_EQ(dialog.edit()->text(), "75");
        EXPECT_TRUE(dialog.edit()->isReadOnly());
        dialog.slider()->setValue(80);
        EXPECT_EQ(dialog.edit()->text(), "80");
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    ASSERT_EQ(result, QDialog::Accepted);
    setting = JpegQualityToSetting(dialog.quality());
    EXPECT_EQ(setting, 8000);
}

TEST(JpegQualityDlgTest, EscapeLeavesTheSettingAlone)
{
    JpegQualityDlg dialog(75, 1);
    const int result = RunModal(dialog, [&] {
        dialog.slider()->setValue(20);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST(JpegQualityDlgTest, SliderKeepsQualityWithinOneToAHundred)
{
    for (const auto& [stored, shown] : {std::pair{0, 1}, std::pair{250, 100}, std::pair{1, 1}}) {
        JpegQualityDlg dialog(stored, 1);
        RunModal(dialog, [&] {
            dialog.slider()->triggerAction(QAbstractSlider::SliderToMaximum);
            dialog.slider()->triggerAction(QAbstractSlider::SliderToMinimum);
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        EXPECT_EQ(dialog.quality(), 1) << stored;
        JpegQualityDlg untouched(stored, 1);
        RunModal(untouched, [&] { QTest::keyClick(&untouched, Qt::Key_Return); });
        EXPECT_EQ(untouched.quality(), shown) << stored;
    }
}

TEST(JpegQualityDlgTest, CaptionFollowsTheFlagOrTheCaller)
{
    struct Case {
        std::function<std::unique_ptr<JpegQualityDlg>()> make;
        QString caption;
    } cases[] = {
        {[] { return std::make_unique<JpegQualityDlg>(50, 1); }, "JPEG Quality Setting"},
        {[] { return std::make_unique<JpegQualityDlg>(50, 0); }, "MJPEG Quality Setting"},
        {[] { return std::make_unique<JpegQualityDlg2>("Movie quality", 50); }, "Movie quality"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<JpegQualityDlg> dialog = c.make();
        RunModal(*dialog, [&] {
            EXPECT_EQ(dialog->windowTitle(), c.caption);
            dialog->reject();
        });
    }
}

} // namespace

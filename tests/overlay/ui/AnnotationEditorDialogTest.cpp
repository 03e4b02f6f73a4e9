#include "overlay/ui/AnnotationEditorDialog.h"

#include "overlay/AnnotationCatalogue.h"
#include "platform/app/MessageBoxAnswers.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The dialog with its file and list choices answered by the test.
class TestEditor : public CAnnotationEditorDialog {
public:
    using CAnnotationEditorDialog::CAnnotationEditorDialog;
    std::string openAnswer;
    std::string saveAnswer;
    int testAnswer = -1;
    int asked = 0;

protected:
    std::string ChooseOpenFile(const std::string&, const std::string&) override
    {
        ++asked;
        return openAnswer;
    }
    std::string ChooseSaveFile(const std::string&, const std::string&) override
    {
        ++asked;
        return saveAnswer;
    }
    int ChooseTest(const std::vector<std::string>&) override
    {
        ++asked;
        return testAnswer;
    }
};

AnnotationEditorEnvironment Environment(int mode)
{
    AnnotationEditorEnvironment env;
    env.layoutMode = mode;
    env.pane0Size = win::SIZE{640, 480};
    env.defaultDesign.Angle = 33;
    env.defaultDesign.IsRelatedToFile = true;
    env.defaultDesign.FontSize = 24;
    return env;
}

template <class T>
T* Child(CAnnotationEditorDialog& d, uint32_t id)
{
    return d.ControlAs<T>(id);
}

QString Text(CAnnotationEditorDialog& d)
{
    return Child<QPlainTextEdit>(d, CAnnotationEditorDialog::kText)->toPlainText();
}

TEST(AnnotationEditor, NewAnnotationStartsFromTheDefaultDesign)
{
    AnnotationItem stored;
    AnnotationEditorEnvironment env = Environment(4);
    env.storeDefaultDesign = [&](const AnnotationItem& item) { stored = item; };
    TestEditor dialog(env);
    dialog.InitialDestination = 2;
    dialog.show();
    auto* destination = Child<QComboBox>(dialog, CAnnotationEditorDialog::kDestination);
    EXPECT_EQ(destination->count(), 5);
    EXPECT_EQ(destination->currentIndex(), 3);
    EXPECT_TRUE(destination->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>(dialog, CAnnotationEditorDialog::kRelatedToFile)->isChecked());
    EXPECT_EQ(Child<QComboBox>(dialog, CAnnotationEditorDialog::kFontSize)->currentText(), "24");
    EXPECT_FALSE(Child<QComboBox>(dialog, CAnnotationEditorDialog::kType)->isEnabled());
    Child<QPlainTextEdit>(dialog, CAnnotationEditorDialog::kText)->setPlainText("a\nb");
    dialog.accept();
    AnnotationItem item;
    dialog.GetCurrentItem(item);
    EXPECT_DOUBLE_EQ(item.Angle, 0);
    EXPECT_FALSE(item.IsRelatedToFile);
    EXPECT_EQ(item.DistinationPosIndex, 2);
    EXPECT_EQ(item.Text, "a\r\nb");
    EXPECT_EQ(stored.Text, "") << "the design is stored without its text";
    EXPECT_EQ(stored.FontSize, 24);
}

TEST(AnnotationEditor, OnePaneLayoutListsAllTwiceAndLocksTheDestination)
{
    TestEditor dialog(Environment(1));
    dialog.EditsExistingItem = true;
    dialog.GeometryLocked = true;
    dialog.show();
    auto* destination = Child<QComboBox>(dialog, CAnnotationEditorDialog::kDestination);
    ASSERT_EQ(destination->count(), 2);
    EXPECT_EQ(destination->itemText(0), destination->itemText(1));
    EXPECT_FALSE(destination->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>(dialog, CAnnotationEditorDialog::kRelatedToFile)->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>(dialog, CAnnotationEditorDialog::kX)->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>(dialog, CAnnotationEditorDialog::kEmbedded)->isEnabled());
}

// An untouched opacity must survive OK unchanged, every time.
TEST(AnnotationEditor, AlphaRoundTripsThroughPercent)
{
    struct Case {
        int alpha;
        const char* shown;
        const char* typed;
        int read;
    };
    for (const Case c : {Case{255, "100", nullptr, 255}, Case{127, "50", nullptr, 127}, Case{63, "25", nullptr, 64},
                         Case{255, "100", "50", 127}, Case{255, "100", "150", 255}, Case{255, "100", "-5", 0},
                         Case{255, "100", "x", 0}}) {
        TestEditor dialog(Environment(1));
        dialog.ItemGiven = true;
        dialog.item.Alpha = c.alpha;
        dialog.show();
        auto* alpha = Child<QComboBox>(dialog, CAnnotationEditorDialog::kAlpha);
        EXPECT_EQ(alpha->currentText(), c.shown);
        if (c.typed)
            alpha->setEditText(c.typed);
        dialog.accept();
        EXPECT_EQ(dialog.item.Alpha, c.read) << c.alpha << " typed " << (c.typed ? c.typed : "nothing");
    }
    EXPECT_EQ(AlphaToPercent(PercentTextToAlpha("50")), 50);
}

TEST(AnnotationEditor, InsertReplacesTheSelectionWithTheEntrysText)
{
    struct Case {
        const char* entry;
        const char* result;
    };
    for (const Case c : {Case{"--- TEST ---", "say  now"}, Case{"POINT_ANGLE(number)", "say $POINT_ANGLE(1)$ now"},
                         Case{"GRAPH_FILENAME(channel)", "say $GRAPH_FILENAME(0)$ now"},
                         Case{"SET_VISIBLE(value)", "say $SET_VISIBLE(1)$ now"},
                         Case{"$$comment", "say $$comment now"}, Case{"ABC", "say $ABC$ now"},
                         Case{"", "say word now"}}) {
        TestEditor dialog(Environment(1));
        dialog.show();
        auto* text = Child<QPlainTextEdit>(dialog, CAnnotationEditorDialog::kText);
        text->setPlainText("say word now");
        QTextCursor cursor = text->textCursor();
        cursor.setPosition(4);
        cursor.setPosition(8, QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
        Child<QComboBox>(dialog, CAnnotationEditorDialog::kMacro)->setEditText(c.entry);
        dialog.OnInsert();
        EXPECT_EQ(Text(dialog), c.result) << c.entry;
    }
}

TEST(AnnotationEditor, InsertAsksForFilesAndTests)
{
    testing_support::TempDir dir;
    AnnotationEditorEnvironment env = Environment(1);
    env.testLines = {"Cam_A [test1]"};
    env.testImageSize = [](int) { return win::SIZE{320, 200}; };
    TestEditor dialog(env);
    dialog.show();
    auto* macro = Child<QComboBox>(dialog, CAnnotationEditorDialog::kMacro);
    macro->setEditText("IMAGE_FILE(filepath)");
    dialog.openAnswer = (dir / "missing.png").string();
    dialog.OnInsert();
    EXPECT_EQ(Text(dialog), QString::fromStdString("$IMAGE_FILE(" + dialog.openAnswer + ")$\n$SET_INITIAL_SIZE(0,0)$"));
    Child<QPlainTextEdit>(dialog, CAnnotationEditorDialog::kText)->clear();
    macro->setEditText("IMAGE_TEST(index)");
    dialog.testAnswer = 0;
    dialog.OnInsert();
    EXPECT_EQ(Text(dialog), "$IMAGE_TEST(0)$\n$SET_INITIAL_SIZE(320,200)$");
    Child<QPlainTextEdit>(dialog, CAnnotationEditorDialog::kText)->clear();
    macro->setEditText("ANNOTATION_CREATE(filepath)");
    dialog.openAnswer.clear(); // cancelled
    dialog.OnInsert();
    EXPECT_EQ(Text(dialog), "");
    EXPECT_EQ(dialog.asked, 3);
}

TEST(AnnotationEditor, OkKeepsABoxThatIsNotInTheImageInsideTheView)
{
    struct Case {
        int mode;
        int x;
        int expected;
        bool embedded;
    };
    for (const Case c : {Case{1, -10, 0, false}, Case{1, 700, 620, false}, Case{2, 700, 700, false},
                         Case{1, 700, 700, true}}) {
        TestEditor dialog(Environment(c.mode));
        dialog.ItemGiven = true;
        dialog.item.X = c.x;
        dialog.item.IsEmbeddedInImage = c.embedded;
        dialog.show();
        dialog.accept();
        EXPECT_DOUBLE_EQ(dialog.item.X, c.expected) << "mode " << c.mode << " x " << c.x;
    }
}

TEST(AnnotationEditor, ExportAndImportKeepTheDestination)
{
    testing_support::TempDir dir;
    AnnotationItem onPane3;
    onPane3.DistinationPosIndex = 3;
    onPane3.Text = "from \"file\"";
    onPane3.FontSize = 40;
    const std::string adf = (dir / "pane3.adf").string();
    ASSERT_TRUE(WriteAdfFile(adf, onPane3));

    TestEditor dialog(Environment(4));
    dialog.InitialDestination = 1;
    dialog.show();
    dialog.openAnswer = adf;
    dialog.OnImport();
    EXPECT_EQ(Text(dialog), "from \"file\"");
    EXPECT_EQ(Child<QComboBox>(dialog, CAnnotationEditorDialog::kFontSize)->currentText(), "40");
    EXPECT_EQ(Child<QComboBox>(dialog, CAnnotationEditorDialog::kDestination)->currentIndex(), 2);

    dialog.saveAnswer = (dir / "out.adf").string();
    dialog.OnExport();
    AnnotationItem written;
    std::string content;
    ASSERT_TRUE(ReadAdfText(dialog.saveAnswer, content));
    written.FromJson(content);
    EXPECT_EQ(written.Text, "from \"file\"");
    EXPECT_EQ(written.DistinationPosIndex, 1);

    ui::MessageBoxAnswers answers;
    dialog.openAnswer = "/dev/zero";
    dialog.OnImport();
    dialog.saveAnswer = (dir / "no" / "folder.adf").string();
    dialog.OnExport();
    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_EQ(answers.Asked()[0].text, "Failed to import ADF file.");
    EXPECT_EQ(answers.Asked()[1].text, "Failed to export ADF file.");
    EXPECT_EQ(Text(dialog), "from \"file\"") << "a failed import changes nothing";
}

TEST(AnnotationEditor, EnterInTheMacroListInsertsAndNeverCloses)
{
    AnnotationEditorEnvironment env = Environment(1);
    env.showAllMacros = true;
    TestEditor dialog(env);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* macro = Child<QComboBox>(dialog, CAnnotationEditorDialog::kMacro);
    EXPECT_EQ(macro->count(), static_cast<int>(AnnotationMacroCatalogue(true).size()));
    macro->setFocus();
    macro->setEditText("FILE_CURRENT_FRAME");
    QTest::keyClick(macro->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Text(dialog), "$FILE_CURRENT_FRAME$");
    auto* text = Child<QPlainTextEdit>(dialog, CAnnotationEditorDialog::kText);
    text->setFocus();
    text->moveCursor(QTextCursor::End);
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Text(dialog), "$FILE_CURRENT_FRAME$\n");
}

TEST(AnnotationCatalogue, RareMacrosOnlyWithTheOption)
{
    const std::vector<std::string> few = AnnotationMacroCatalogue(false);
    const std::vector<std::string> all = AnnotationMacroCatalogue(true);
    EXPECT_EQ(few.front(), "--- FILE ---");
    EXPECT_EQ(std::count(few.begin(), few.end(), "--- APP ---"), 0);
    EXPECT_EQ(std::count(few.begin(), few.end(), "FILE_PLAY_STATE"), 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), "FILE_PLAY_STATE"), 1);
    EXPECT_EQ(all.back(), "SET_LOCK_ASPECT(value)");
    EXPECT_EQ(few.size(), 20u);
}

} // namespace

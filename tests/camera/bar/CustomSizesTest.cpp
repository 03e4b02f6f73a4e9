// Custom frame rates and sizes against the window cameras' size limits:
// which cameras are listed, the line each gets, and the user's answer.

#include "BarFixture.h"
#include "camera/docs/CPZWndMoveDoc.h"
#include "camera/docs/SimulatedV5Camera.h"
#include "camera/docs/TestCameraDoc.h"
#include "platform/app/MessageBoxAnswers.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

std::string PzFixture()
{
    return testing_support::TempDir::read(std::filesystem::path(std::getenv("VARIR_TEST_DATA")) / "camsim" /
                                          "pz1.txt") +
           "\n1017 pz1 \n4003 2,0,1 640000 1280x960\n";
}

// A window camera whose recording window (2107) is the text.
struct WindowCamera : camdoctest::SimulatedCameraOf<CPZWndMoveDoc> {
    WindowCamera(const std::string& name, const std::string& window) : SimulatedCameraOf<CPZWndMoveDoc>(PzFixture())
    {
        doc.TableEntry().Nickname = name;
        camera->SetText(2107, window);
    }
};

class CustomSizes : public ::testing::Test, public bartest::BarFixture {
protected:
    // Half resolution with a full-size window: the limit shrinks it.
    WindowCamera large{"large", "500,ON,OFF,1,0 0 2560 1920 "};
    // Half resolution with a window inside the limit.
    WindowCamera small{"small", "500,ON,OFF,1,0 0 640 480 "};
    // Full resolution: no limit at all.
    WindowCamera full{"full", "500,OFF,OFF,1,0 0 2560 1920 "};
    // Another family's camera is never a window camera.
    camdoctest::TestCameraDoc other;

    CSarnBar::CameraDocList All() { return {&large.doc, &small.doc, &full.doc, &other}; }
    std::string Line(int n, const std::string& rate, const std::string& size)
    {
        std::string name = "large";
        name.resize(24, ' ');
        return "\tCamera" + std::to_string(n) + " " + name + " \tType: " + large.doc.GetModelNameText() +
               " \tFrameRate:  " + rate + "\t \tFrameSize: " + size + "\n";
    }
};

TEST_F(CustomSizes, TextsWithoutAStarGoOnWithoutAsking)
{
    ui::MessageBoxAnswers answers{ui::IDCANCEL};
    for (const char* rate : {"500", "", "1000x"}) {
        auto docs = All();
        EXPECT_TRUE(bar->ConfirmCustomRateSizes(docs, rate));
        EXPECT_TRUE(docs.empty());
    }
    auto docs = All();
    EXPECT_TRUE(bar->ConfirmCustomFrameSizes(docs, "2560x1920"));
    EXPECT_TRUE(docs.empty());
    EXPECT_TRUE(answers.Asked().empty());
}

TEST_F(CustomSizes, ACustomRateListsTheCamerasWhoseWindowShrinks)
{
    for (const int answer : {ui::IDOK, ui::IDCANCEL}) {
        SCOPED_TRACE(answer);
        ui::MessageBoxAnswers answers{answer};
        auto docs = All();
        EXPECT_EQ(bar->ConfirmCustomRateSizes(docs, "2000*"), answer == ui::IDOK);
        EXPECT_TRUE(docs.empty());
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].caption, "VARIR");
        EXPECT_EQ(answers.Asked()[0].type, ui::MB_OKCANCEL);
        EXPECT_EQ(answers.Asked()[0].text,
                  "The BZC setting cannot be selected by a present FrameSize setting.\n\n" +
                      Line(1, "2000", "2560x1920->(1280x960)") +
                      "\nI switch to the setting mentioned above to be able to do BZC setting, and is it all right?");
    }
}

TEST_F(CustomSizes, ACustomSizeIsCheckedItselfWithTheCamerasOwnRate)
{
    ui::MessageBoxAnswers answers{ui::IDOK};
    auto docs = All();
    EXPECT_TRUE(bar->ConfirmCustomFrameSizes(docs, "1920x1440*"));
    ASSERT_EQ(answers.Asked().size(), 1u);
    // The small camera's window fits, but the requested size does not: both
    // window cameras in half resolution are listed.
    const std::string text = answers.Asked()[0].text;
    EXPECT_NE(text.find(Line(1, "500", "1920x1440*->(1280x960)")), std::string::npos) << text;
    EXPECT_NE(text.find("\tCamera2 small"), std::string::npos) << text;
    EXPECT_EQ(text.find("full"), std::string::npos) << text;
}

TEST_F(CustomSizes, NothingInTheWayAsksNothing)
{
    ui::MessageBoxAnswers answers{ui::IDCANCEL};
    CSarnBar::CameraDocList docs{&small.doc, &full.doc, &other};
    EXPECT_TRUE(bar->ConfirmCustomRateSizes(docs, "2000*"));
    docs = {&small.doc, &full.doc};
    EXPECT_TRUE(bar->ConfirmCustomFrameSizes(docs, "1280x960*"));
    EXPECT_TRUE(answers.Asked().empty());
}

} // namespace

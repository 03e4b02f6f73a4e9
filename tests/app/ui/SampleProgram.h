#pragma once

// What the program tests over recorded-data files share: the converter
// server registered for a suite, the event queue let run a while, and the
// sample test written into a running program's folder and opened as the user
// opens a test (Open Test, the folder chooser answered with the sample).

#include "RunningProgram.h"

#include "SampleTest.h"
#include "filedocs/Menu128CommandIds.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/com/HResult.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

namespace program_test {

// A suite whose program reads recorded-data files through the converter
// server; `Base` is testing::Test or a parameterised test.
template <class Base = testing::Test>
class WithConverterServer : public Base {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }
};

// Lets the queued events and timers run.
inline void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

// The sample test of `frames` frames a movie (64 x 64 pictures) in the
// program's folder "VARIR-Sample"; its path, empty (with a failure) when a
// file of it could not be written.
inline std::string WriteSample(const RunningProgram& program, int frames)
{
    const std::string folder = program.Path("VARIR-Sample");
    const std::vector<std::string> failed = sample::WriteSampleTest(folder, frames, 64, 64);
    EXPECT_EQ(failed, std::vector<std::string>{});
    return failed.empty() ? folder : std::string();
}

// Opens the test in the folder in four panes through Open Test, the folder
// chooser answered with it; the test window, null when none opened.
inline CThumbnailChildFrame* OpenTest(RunningProgram& program, const std::string& folder)
{
    QTimer poll;
    AnswerFolderChooser(poll, folder);
    EXPECT_TRUE(program.Command(kCmdOpenLayout4));
    Settle();
    return program.Tests().LayoutFrame();
}

// The sample test written and opened; null when either failed.
inline CThumbnailChildFrame* OpenSampleTest(RunningProgram& program, int frames)
{
    const std::string folder = WriteSample(program, frames);
    return folder.empty() ? nullptr : OpenTest(program, folder);
}

} // namespace program_test

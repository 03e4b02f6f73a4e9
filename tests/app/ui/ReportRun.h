#pragma once

// Create in the layout window's report dialog, as the program tests press it.

#include "options/ui/ReportExportDlg.h"
#include "support/NoDeadline.h"

#include <gtest/gtest.h>

#include <QTest>

#include <string>

namespace program_test {

// Runs the layout window's report dialog over the frames into a Word file
// and waits for its end.
inline ReportRunResult RunReport(CReportExportDlg& dialog, const std::string& target)
{
    dialog.SetPathChooser([&](int32_t, const std::string&, std::string& path) {
        path = target;
        return true;
    });
    bool finished = false;
    ReportRunResult result;
    dialog.SetFinishedHook([&](const ReportRunResult& r) {
        result = r;
        finished = true;
    });
    dialog.OnCreate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, testing_support::kNoDeadline));
    dialog.SetFinishedHook(nullptr);
    return result;
}

} // namespace program_test

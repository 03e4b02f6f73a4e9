// Printing through the module the program loads at the first print: the
// real print dialog comes up, and what the user does on it decides whether
// the page is drawn and what the caller hears.

#include "platform/ui/PrintModule.h"

#include "support/PrintDialogAnswer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using ui::PrintOutcome;

TEST(PrintModule, TheDialogsAnswerDecidesWhetherThePageIsDrawnAndWhatTheCallerHears)
{
    testing_support::TempDir folder;
    const struct {
        const char* name;
        bool accept;
        bool drawn; // what the paint call answers
        bool throws;
        PrintOutcome outcome;
        int paints;
        bool file;
    } cases[] = {
        {"printed", true, true, false, PrintOutcome::Printed, 1, true},
        {"drawingFailed", true, false, false, PrintOutcome::Failed, 1, false},
        {"drawingThrew", true, true, true, PrintOutcome::Failed, 1, false},
        {"cancelled", false, true, false, PrintOutcome::Cancelled, 0, false},
    };
    for (const auto& c : cases) {
        const std::filesystem::path pdf = folder / (std::string(c.name) + ".pdf");
        int paints = 0;
        QSize page;
        const PrintOutcome outcome = testing_support::AnsweringPrintDialog(c.accept ? pdf : std::filesystem::path(), [&] {
            return ui::PrintWithDialog(nullptr, [&](QPaintDevice& printer) {
                ++paints;
                page = QSize(printer.width(), printer.height());
                if (c.throws)
                    throw std::runtime_error("no page");
                if (!c.drawn)
                    return false;
                QPainter painter;
                if (!painter.begin(&printer))
                    return false;
                painter.fillRect(QRect(0, 0, printer.width() / 2, printer.height() / 2), Qt::black);
                return painter.end();
            });
        });
        EXPECT_EQ(outcome, c.outcome) << c.name;
        EXPECT_EQ(paints, c.paints) << c.name;
        if (c.paints > 0) { // the page the user chose, at the printer's resolution
            EXPECT_GT(page.width(), 1000) << c.name;
        }
        EXPECT_EQ(std::filesystem::exists(pdf), c.file) << c.name;
        if (c.file) {
            EXPECT_EQ(testing_support::TempDir::read(pdf).rfind("%PDF", 0), 0u) << c.name;
        }
    }
}

} // namespace

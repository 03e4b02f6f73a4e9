#pragma once

// Answers the real print dialog once it is up: accepted with the printer
// writing a PDF file, or rejected.

#include "support/ModalAnswer.h"

#include <QPrintDialog>
#include <QPrinter>

#include <filesystem>

namespace testing_support {

// Runs `print` (which shows the dialog and waits on it) and answers the
// dialog: an empty `pdf` rejects it, else it prints into that file.
template <class Print>
auto AnsweringPrintDialog(const std::filesystem::path& pdf, Print&& print)
{
    return AnsweringModal<QPrintDialog>(print, [&](QPrintDialog* dialog) {
        if (pdf.empty()) {
            dialog->reject();
            return;
        }
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(QString::fromStdString(pdf.string()));
        dialog->done(QDialog::Accepted);
    });
}

} // namespace testing_support

#pragma once

// Answers the real print dialog once it is up: accepted with the printer
// writing a PDF file, or rejected.

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <filesystem>
#include <functional>

namespace testing_support {

// Runs `print` (which shows the dialog and waits on it) and answers the
// dialog: an empty `pdf` rejects it, else it prints into that file.
template <class Print>
auto AnsweringPrintDialog(const std::filesystem::path& pdf, Print&& print)
{
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        if (pdf.empty()) {
            dialog->reject();
            return;
        }
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(QString::fromStdString(pdf.string()));
        dialog->done(QDialog::Accepted);
    });
    poll.start();
    return print();
}

} // namespace testing_support

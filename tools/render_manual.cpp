// Renders the user guide, written in Markdown, into the PDF that Help >
// Manual opens: render_manual <guide.md> <out.pdf>. The PDF is written beside
// and renamed, so a failed run leaves no half file under the manual's name.

#include <QFile>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_manual <guide.md> <out.pdf>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "render_manual: cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument guide;
    guide.setMarkdown(QString::fromUtf8(source.readAll()));

    const QString target = QString::fromLocal8Bit(argv[2]);
    const QString partial = target + ".part";
    QFile::remove(partial);
    {
        QPdfWriter pdf(partial);
        pdf.setTitle(QStringLiteral("VARIR User Guide"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                      QPageLayout::Millimeter));
        guide.print(&pdf);
    }
    QFile::remove(target);
    if (QFile(partial).size() == 0 || !QFile::rename(partial, target)) {
        QFile::remove(partial);
        std::fprintf(stderr, "render_manual: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

#pragma once

// Reading a PDF back as a reader does, with poppler's pdftotext and pdfinfo.

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

// pdftotext and pdfinfo are Linux programs: the Linux suite needs them. The
// Windows build's tests run under Wine, where they are not at hand; there a
// PDF is only checked to be one, and what reads it back is skipped (the
// drawing is the same code on both platforms).
inline bool HavePdfTools()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

inline void RequirePdfTools()
{
#ifndef Q_OS_WIN
    QVERIFY2(HavePdfTools(), "poppler-utils are needed (apt-get install poppler-utils)");
#endif
}

#define QVX_READ_PDF_OR_SKIP(pdf)                                                                  \
    do {                                                                                           \
        if (!HavePdfTools()) {                                                                     \
            QFile file_(pdf);                                                                      \
            QVERIFY(file_.open(QIODevice::ReadOnly));                                              \
            QVERIFY(file_.read(5) == "%PDF-");                                                     \
            QSKIP("no pdftotext and pdfinfo here: the PDF is not read back");                      \
        }                                                                                          \
    } while (false)

inline QString RunPdfTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF in reading order, all white space as single blanks and
// narrow no-break spaces (French money) as blanks too.
inline QString PdfText(const QString& pdf)
{
    return RunPdfTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
        .replace(u'\u202f', u' ')
        .simplified();
}

// The lines of a PDF's text laid out as on the paper.
inline QStringList PdfLines(const QString& pdf)
{
    return RunPdfTool(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
        .split(u'\n');
}

// A line of pdfinfo's report ("Pages:", "Page size:"), without its name.
inline QString PdfInfo(const QString& pdf, const QString& name)
{
    for (const QString& line : RunPdfTool(QStringLiteral("pdfinfo"), {pdf}).split(u'\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed();
    return QString();
}

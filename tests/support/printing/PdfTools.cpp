// Reading printed PDF files with poppler-utils.
#include "tests/support/printing/PdfTools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace TestSupport {

namespace {

// Waits up to 60 seconds. A program that cannot start, runs too long, crashes or exits with a code
// other than 0 leaves a warning and an empty result, which is how the callers below notice a
// failure.
QByteArray run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
        return {};
    }
    return p.readAllStandardOutput();
}

// First and last page are the same, so page 3 gives "-f 3 -l 3" and the tool handles that page
// alone.
QStringList pageArgs(int page) { return {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page)}; }

}  // namespace

int PdfPageCount(const QString& pdf) {
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}));
    // The multiline option lets the caret match at the start of any line of the report, not only
    // the first. Empty output has no match and ends as -1.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                                         QRegularExpression::MultilineOption).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString PdfPageText(const QString& pdf, int page) {
    return QString::fromUtf8(run(QStringLiteral("pdftotext"),
                                 QStringList{QStringLiteral("-layout")} + pageArgs(page) + QStringList{pdf, QStringLiteral("-")}));
}

QList<PdfWord> PdfPageWords(const QString& pdf, int page) {
    // The closing "-" sends the result to standard output, where run() collects it.
    const QByteArray html = run(QStringLiteral("pdftotext"),
                                QStringList{QStringLiteral("-bbox")} + pageArgs(page) + QStringList{pdf, QStringLiteral("-")});
    QList<PdfWord> words;
    QXmlStreamReader xml(html);
    // atEnd() also turns true on a parse error, so broken or empty output ends the loop with the
    // words read so far.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"word") continue;
        // The attributes are taken before readElementText(), which moves the reader on to the end
        // tag.
        const QXmlStreamAttributes a = xml.attributes();
        const QPointF topLeft(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble());
        const QPointF bottomRight(a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble());
        words.append({xml.readElementText(), QRectF(topLeft, bottomRight)});
    }
    return words;
}

QImage PdfPageImage(const QString& pdf, int page, int dpi) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    // With -singlefile the tool adds no page number to the name, so the file is exactly the stem
    // plus ".png".
    run(QStringLiteral("pdftoppm"), QStringList{QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                                                QString::number(dpi)} + pageArgs(page) + QStringList{pdf, stem});
    // The picture is loaded into memory before the temporary folder is removed on return.
    return QImage(stem + QStringLiteral(".png"));
}

}  // namespace TestSupport

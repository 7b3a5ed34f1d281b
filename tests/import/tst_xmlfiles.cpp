// The import window's "&Load XML File" and "&Save XML File" through the
// real program, offscreen, with the file dialogs answered: the dialogs'
// settings, a cancel that does nothing, a failing dialog, the line ends and
// encodings of a saved file, a loaded file's lines joined, files that load
// as they are, and files and targets that are refused while what was
// there stays whole.

#include "core/Globals.h"
#include "import/FrmImportRR.h"
#include "import/FrmViewXml.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/import/WebImportRun.h"
#include "tests/support/webservice/ServiceFixture.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

using namespace TestSupport;

namespace {

const QString Before = QStringLiteral("<before/>");

struct Files {
    WebImportRun run;
    FrmImportRR* window = nullptr;
    Files() {
        if (run.start()) window = run.openImport();
    }
    QString path(const char* name) const { return run.folder.file(QLatin1String(name)); }
    bool save(const QString& path) {
        run.files.chooseNext(path);
        return triggerItem(*window, QStringLiteral("&Save XML File"));
    }
    bool load(const QString& path) {
        run.files.chooseNext(path);
        return triggerItem(*window, QStringLiteral("&Load XML File"));
    }
    QStringList reports() const { return ReportedLocations(run.messages); }
};

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The text of the document's first element with text, as an XML reader
// reads the file.
QString readerText(const QByteArray& bytes) {
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::Characters && !reader.isWhitespace()) return reader.text().toString();
    return QStringLiteral("(error: %1)").arg(reader.errorString());
}

}  // namespace

class TestXmlFiles : public QObject {
    Q_OBJECT

private slots:
    // Both dialogs as the commands set them up; a cancel changes nothing
    // and writes nothing; a failing dialog is reported.
    void dialogs() {
        Files f;
        QVERIFY(f.window);
        LastXml = Before;
        f.run.files.cancelNext();
        QVERIFY(triggerItem(*f.window, QStringLiteral("&Save XML File")));
        f.run.files.cancelNext();
        QVERIFY(triggerItem(*f.window, QStringLiteral("&Load XML File")));
        QCOMPARE(f.run.files.calls.size(), 2);
        const FileDialogRequest save = f.run.files.calls[0].request, load = f.run.files.calls[1].request;
        QVERIFY(f.run.files.calls[0].save && !f.run.files.calls[1].save);
        QCOMPARE(save.title, QStringLiteral("Save XML File"));
        QCOMPARE(save.fileName, QStringLiteral("Text.xml"));
        QCOMPARE(save.filter, QStringLiteral("XML (*.xml);;Text (*.txt)"));
        QCOMPARE(load.title, QStringLiteral("Load XML File"));
        QCOMPARE(load.fileName, QStringLiteral("*.xml"));
        QCOMPARE(load.filter, QStringLiteral("XML (*.xml);;WSDL (*.wsdl);;Text (*.txt)"));
        for (const FileDialogRequest& r : {save, load}) {
            QCOMPARE(r.defaultExtension, QStringLiteral("xml"));
            QCOMPARE(QDir(r.folder), QDir(f.run.folder.path()));
        }
        QVERIFY(!QFile::exists(f.path("Text.xml")));
        QCOMPARE(LastXml, Before);
        QVERIFY(f.run.messages.calls.isEmpty());

        f.run.files.failNext({32768, QStringLiteral("Not Enough Memory!")});
        QVERIFY(triggerItem(*f.window, QStringLiteral("&Save XML File")));
        f.run.files.failNext({32768, QStringLiteral("Not Enough Memory!")});
        QVERIFY(triggerItem(*f.window, QStringLiteral("&Load XML File")));
        QCOMPARE(f.reports(), (QStringList{"RRImpSave", "RRImpLoad"}));
        QCOMPARE(LastXml, Before);
    }

    // Saved: every line feed without a carriage return gains one, and a
    // CR LF ends the file.
    void lineEnds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("empty") << "" << QByteArray("\r\n");
        QTest::newRow("LF") << "a\nb" << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR LF") << "a\r\nb" << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR alone") << "a\rb" << QByteArray("a\rb\r\n");
        QTest::newRow("LF first and last") << "\na\n" << QByteArray("\r\na\r\n\r\n");
        QTest::newRow("LF LF") << "\n\n" << QByteArray("\r\n\r\n\r\n");
    }

    void lineEnds() {
        QFETCH(QString, text);
        QFETCH(QByteArray, saved);
        Files f;
        QVERIFY(f.window);
        LastXml = text;
        QVERIFY(f.save(f.path("Text.xml")));
        QCOMPARE(contents(f.path("Text.xml")), saved);
        QVERIFY(f.run.messages.calls.isEmpty());
    }

    // Loaded: the lines joined without their line breaks, into RawXml and
    // LastXml.
    void linesJoined() {
        Files f;
        QVERIFY(f.window);
        write(f.path("three.xml"), "<a>\r\n  <b/>\n</a>\r");
        QVERIFY(f.load(f.path("three.xml")));
        QCOMPARE(LastXml, QStringLiteral("<a>  <b/></a>"));
        QCOMPARE(RawXml, LastXml);
        QVERIFY(f.run.messages.calls.isEmpty());
    }

    // Saved in the encoding the declaration names where it holds the
    // text, else in UTF-8 with the declaration saying so; an XML reader
    // reads the file as the viewer shows it, and it loads back the same.
    void encodings_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QString>("element");
        const QString cafe = QString::fromUtf8("Caf\xc3\xa9");
        QTest::newRow("Latin-1 holds it") << QString::fromUtf8("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<a>Caf\xc3\xa9</a>")
                                          << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<a>Caf\xe9</a>\r\n")
                                          << cafe;
        QTest::newRow("Latin-1 cannot") << QString::fromUtf8("<?xml version='1.0' encoding='iso-8859-1'?><a>5 \xe2\x82\xac</a>")
                                        << QByteArray("<?xml version='1.0' encoding='UTF-8'?><a>5 \xe2\x82\xac</a>\r\n")
                                        << QString::fromUtf8("5 \xe2\x82\xac");
        QTest::newRow("unknown encoding") << QString::fromUtf8("<?xml version=\"1.0\" encoding=\"x-unknown-42\"?><a>Caf\xc3\xa9</a>")
                                          << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>Caf\xc3\xa9</a>\r\n")
                                          << cafe;
        QTest::newRow("no declaration") << QString::fromUtf8("<a>Caf\xc3\xa9</a>") << QByteArray("<a>Caf\xc3\xa9</a>\r\n") << cafe;
        QTest::newRow("UTF-16") << QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>Caf\xc3\xa9</a>")
                                << QByteArray() << cafe;  // with its byte-order mark
    }

    void encodings() {
        QFETCH(QString, text);
        QFETCH(QByteArray, saved);
        QFETCH(QString, element);
        Files f;
        QVERIFY(f.window);
        LastXml = text;
        QVERIFY(f.save(f.path("Text.xml")));
        const QByteArray bytes = contents(f.path("Text.xml"));
        if (!saved.isEmpty()) QCOMPARE(bytes, saved);
        else QVERIFY(bytes.startsWith("\xff\xfe<\0?\0x\0"));
        QCOMPARE(readerText(bytes), element);

        LastXml.clear();
        QVERIFY(f.load(f.path("Text.xml")));
        QVERIFY(LastXml.contains(QStringLiteral("<a>") + element + QStringLiteral("</a>")));
        FrmViewXml viewer;
        viewer.FillXML();
        const QModelIndex a = viewer.Tree().index(viewer.Tree().rowCount() - 1, 0);
        QCOMPARE(viewer.Tree().index(0, 0, a).data().toString(), element);
        QVERIFY(f.run.messages.calls.isEmpty());
    }

    // Files that are not what a program would write load as they are;
    // the viewer keeps its tree for one that is not well-formed.
    void oddFilesLoad_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("wellFormed");
        QTest::newRow("not well-formed") << QByteArray("<a><b></a>") << false;
        QTest::newRow("binary") << QByteArray("PK\x03\x04\x00\xff\x10<a>", 10) << false;
        QTest::newRow("external entity")
            << QByteArray("<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><r>&e;</r>") << true;
        QTest::newRow("20 MB") << QByteArray("<a>") + QByteArray(20 * 1024 * 1024, 'x') + QByteArray("</a>") << true;
    }

    void oddFilesLoad() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, wellFormed);
        Files f;
        QVERIFY(f.window);
        write(f.path("odd.xml"), bytes);
        LastXml = Before;
        FrmViewXml viewer;
        viewer.FillXML();
        QVERIFY(f.load(f.path("odd.xml")));
        QVERIFY(f.run.messages.calls.isEmpty());
        QVERIFY(LastXml != Before && !LastXml.isEmpty());
        QCOMPARE(RawXml, LastXml);
        QCOMPARE(LastXml.size() > 20 * 1024 * 1024, bytes.size() > 20 * 1024 * 1024);
        viewer.FillXML();
        QCOMPARE(viewer.Tree().index(viewer.Tree().rowCount() - 1, 0).data().toString(),
                 wellFormed ? QString::fromLatin1(bytes.mid(bytes.lastIndexOf("</") + 2).chopped(1)) : QStringLiteral("before"));
        if (wellFormed) QVERIFY(!LastXml.contains(QLatin1String("root:")));
    }

    // A folder, a FIFO (no wait for a writer), a file above 32 MB or none
    // at all is reported; RawXml and LastXml stay.
    void refusedFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("above 32 MB") << "large";
        QTest::newRow("missing") << "missing";
    }

    void refusedFiles() {
        QFETCH(QString, kind);
        Files f;
        QVERIFY(f.window);
        const QString path = f.path("refused.xml");
        if (kind == u"folder") QVERIFY(QDir().mkdir(path));
        if (kind == u"fifo") QVERIFY(MakeFifo(path));
        if (kind == u"large") {
            write(path, "<a/>");
            QVERIFY(QFile::resize(path, 32 * 1024 * 1024 + 1));  // sparse
        }
        LastXml = RawXml = Before;
        const HangGuard guard(30);
        QVERIFY(f.load(path));
        QCOMPARE(f.reports(), QStringList{"RRImpLoad"});
        QCOMPARE(LastXml, Before);
        QCOMPARE(RawXml, Before);
    }

    // A target that cannot be written is reported, and the file there
    // stays whole.
    void refusedTargets_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("read-only file") << "read-only";
        QTest::newRow("folder") << "folder";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("disk full") << "full";
    }

    void refusedTargets() {
        QFETCH(QString, kind);
        Files f;
        QVERIFY(f.window);
        const QString path = f.path("Text.xml");
        const QByteArray old = QByteArray("<old>") + QByteArray(2000, 'o') + QByteArray("</old>\r\n");
        if (kind == u"folder") QVERIFY(QDir().mkdir(path));
        else if (kind == u"fifo") QVERIFY(MakeFifo(path));
        else write(path, old);
        if (kind == u"read-only") QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
        LastXml = QStringLiteral("<new>") + QString(8000, u'n') + QStringLiteral("</new>");
        {
            const HangGuard guard(30);
            std::optional<FileSizeLimit> full;
            if (kind == u"full") full.emplace(4096);
            QVERIFY(f.save(path));
        }
        QCOMPARE(f.reports(), QStringList{"RRImpSave"});
        if (kind == u"read-only" || kind == u"full") QCOMPARE(contents(path), old);
    }
};

BW_TEST_MAIN_GUI(TestXmlFiles)
#include "tst_xmlfiles.moc"

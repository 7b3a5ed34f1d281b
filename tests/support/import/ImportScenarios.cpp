// The web import scenarios' shared steps and readings.
#include "tests/support/import/ImportScenarios.h"

#include "import/FrmImportRR.h"
#include "import/FrmSearchRR.h"
#include "import/FrmVerifyRRChan.h"
#include "tests/support/import/SearchWindowRun.h"
#include "ui/MainForm.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTreeView>

namespace TestSupport::Scenarios {

// The account is stored before the program starts, so the log-in button is clicked with nothing
// typed. Null means that one of the steps failed.
FrmImportRR* savedAndLoggedIn(WebImportRun& run, const QString& zip) {
    run.remember(QLatin1String(ImportWorld::User), QLatin1String(ImportWorld::Password), zip);
    if (!run.startWithFiles()) return nullptr;
    FrmImportRR* w = run.openImport();
    if (!w || !click(*w->LogInBtn()) || !w->LoggedIn()) return nullptr;
    return w;
}

// Places each text by the number in its key, not by its line: "Channel07=x" goes to index 6. Slots
// without a line stay empty, numbers outside 1 to ChnlsPerBank are dropped, and the last of two
// equal keys wins.
QStringList channelLines(const QByteArray& file) {
    QStringList out(ChnlsPerBank);
    static const QRegularExpression line(QStringLiteral("^Channel(\\d\\d)=(.*)$"));
    for (const QString& text : QString::fromUtf8(file).split(QStringLiteral("\r\n"))) {
        const QRegularExpressionMatch m = line.match(text);
        const int slot = m.hasMatch() ? m.captured(1).toInt() : 0;
        if (slot >= 1 && slot <= ChnlsPerBank) out[slot - 1] = m.captured(2);
    }
    return out;
}

QStringList bankLines(const WebImportRun& run, int bank) {
    // The number is padded to two digits: bank 3 is read from Bank03.B83.
    return channelLines(run.folder.read(QStringLiteral("Banks/Bank%1.B83").arg(bank, 2, 10, QLatin1Char('0'))));
}

// Drops the first two fields: "a,b,c,d" gives "c,d".
QString flagsOf(const QString& line) { return line.section(u',', 2); }

// The password is looked for as plain text and as it would appear in HTML, in a URL and in base64,
// since a plain search would miss the encoded forms.
QList<QByteArray> Secrets() {
    const QString password = QLatin1String(ImportWorld::Password);
    return {password.toUtf8(), password.toHtmlEscaped().toUtf8(), QUrl::toPercentEncoding(password),
            password.toUtf8().toBase64(), QByteArrayLiteral("123456789")};
}

QStringList filesWithSecrets(const QString& root) {
    const QList<QByteArray> secrets = Secrets();
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = f.readAll();
        // A file is listed once for each form found in it, so one name can appear several times.
        for (const QByteArray& secret : secrets)
            if (bytes.contains(secret)) out << f.fileName();
    }
    return out;
}

QStringList shownChannels(const MainForm& form) {
    const QAbstractItemModel* list = form.findChild<QTreeView*>(QStringLiteral("ChnlsLv"))->model();
    QStringList out;
    for (int row = 0; row < list->rowCount(); ++row)
        out << list->index(row, 1).data().toString() + u',' + list->index(row, 2).data().toString();
    return out;
}

namespace {

// Both signs must agree: the window is gone and its menu item is no longer ticked.
bool searchClosed(FrmImportRR& w) { return !openWindow<FrmSearchRR>(w) && !w.SearchFreqsMenuItem()->isChecked(); }

}  // namespace

bool searchStateFrequencies(FrmImportRR& w, const QString& freq) {
    FrmSearchRR* s = openSearch(w);
    if (!s || !click(*s->SrchFrqOpt(0))) return false;
    s->FreqTxt()->clear();
    typeInto(*s->FreqTxt(), freq);
    // Option 0 goes with start button 0; the tag search below uses button 1.
    return click(*s->StartSearchBtn(0)) && searchClosed(w);
}

bool searchCountyTag(FrmImportRR& w, const QString& tag) {
    FrmSearchRR* s = openSearch(w);
    if (!s || !click(*s->TagOpt(0)) || !pick(*s->CboTags(), tag)) return false;
    return click(*s->StartSearchBtn(1)) && searchClosed(w);
}

bool updateDescription(FrmVerifyRRChan& v, int row, const QString& text) {
    // Rows count from 1 here and from 0 in the model.
    QTreeView& list = *v.ChanLV();
    const QModelIndex at = list.model()->index(row - 1, 4);
    // visualRect() is relative to the viewport, so a row that is scrolled out of view has to be
    // brought in before the click can hit it.
    list.scrollTo(at);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(at).center());
    // The box is enabled only if the click selected a row, so a missed click ends here.
    if (!v.ChanDescTxt()->isEnabled()) return false;
    typeInto(*v.ChanDescTxt(), text, false, true);
    return click(*v.UpdateDescBtn());
}

}  // namespace TestSupport::Scenarios

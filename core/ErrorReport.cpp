/*
 * Tells the user about a run-time error and keeps a written record of it. Report_Error notes the
 * location, shows the dialog and then hands the same facts to SaveToErrorLog, which appends one
 * entry and answers whether it was stored whole. SuppressErrors governs the dialogs alone: once it
 * is set, entries still go to the log.
 */
#include "core/ErrorReport.h"

#include "core/AppInfo.h"
#include "core/FileIo.h"
#include "core/Globals.h"
#include "core/Platform.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

namespace ModMain {

namespace {

void showErrorDialog(const QString& location, std::int32_t statement, const ErrInfo& err) {
    if (SuppressErrors) return;
    const QString text = QStringLiteral("An Error Occured In %1 @ Line:%2\r\n\r\nError Number: %3  %4\r\n\r\n"
                                        "Suppress Further Errors If Possible?")
                             .arg(location)
                             .arg(statement)
                             .arg(err.Number)
                             .arg(err.Description);
    const MsgResult answer =
        Platform::messages().MsgBox(text, MsgButtons::YesNo, MsgIcon::Critical, AppInfo::Title() + QStringLiteral(" Error"));
    if (answer == MsgResult::Yes) SuppressErrors = true;
}

}  // namespace

void Report_Error(const QString& location, std::int32_t statement, const ErrInfo& err) {
    ErrProc = location;
    showErrorDialog(location, statement, err);
    const QString where = location + QStringLiteral(" @ Line:") + QString::number(statement);
    if (!SaveToErrorLog(where, err.Number, err.Description)) {
        // The log itself failed: tell the dialog only, never the log again.
        QFile log(AppInfo::DataFile(QStringLiteral("Error.log")));
        // This goes through the same flag, so a Yes given to the first dialog silences this one
        // too.
        showErrorDialog(QStringLiteral("ModMain -> SaveToErrorLog"), 1,
                        {ErrNo::PathFileAccess, QStringLiteral("Path/File access error: ") + log.fileName()});
    }
}

bool SaveToErrorLog(const QString& location, std::int32_t number, const QString& description) {
    const QString path = AppInfo::DataFile(QStringLiteral("Error.log"));
    QFile log;
    ErrInfo err;
    if (!FileIo::OpenForWriting(log, path, true, err)) return false;
    const QDateTime now = QDateTime::currentDateTime();
    // One arg() call with all five values fills the markers in a single pass, so a "%1" inside the
    // description stays plain text.
    const QString entry = QStringLiteral("\r\n-- Error Occured: %1 - %2 --\r\n%3, Error: %4 -> %5\r\n")
                              .arg(QLocale::system().toString(now.date(), QLocale::ShortFormat),
                                   now.time().toString(QStringLiteral("HH:mm:ss")), location, QString::number(number),
                                   description);
    const QByteArray bytes = entry.toUtf8();
    // The length to cut back to: if the log held 500 bytes and 40 of 90 new ones were stored, it
    // shrinks from 540 to 500.
    const qint64 before = log.size();
    const bool ok = log.write(bytes) == bytes.size() && log.flush();
    // A full disk: no entry cut in half, and no empty log.
    if (!ok) log.resize(before);
    log.close();
    // Resolved again because the file that was opened may differ in case from `path`.
    if (!ok && before == 0) QFile::remove(FileIo::Resolve(path));
    return ok;
}

}  // namespace ModMain

// Loading and saving the last exchanged XML text.
#include "import/XmlFiles.h"

#include "core/AppInfo.h"
#include "core/ErrorReport.h"
#include "core/FileIo.h"
#include "core/Globals.h"
#include "core/TextDecoding.h"
#include "webservice/HttpExchange.h"
#include "webservice/XmlText.h"
#include "widgets/FileDialogs.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace XmlFiles {

namespace {

// Moves XML text between a file the user picks and the globals RawXml and LastXml. Load sets both
// as its last step, so a cancelled dialog or a failed read leaves them as they were. Save writes
// LastXml in the encoding its own declaration names, or in UTF-8 when that is not possible.
// Cancelling ends silently; failures go to Report_Error, with 1 for the dialog and 2 for the file.
const QString LoadWhere = QStringLiteral("RRImpLoad");
const QString SaveWhere = QStringLiteral("RRImpSave");
constexpr QChar Bom(0xFEFF);

FileDialogRequest request(const char* title, const char* fileName, const char* filter) {
    FileDialogRequest r;
    r.title = QLatin1String(title);
    r.fileName = QLatin1String(fileName);
    r.filter = QLatin1String(filter);
    r.defaultExtension = QStringLiteral("xml");
    r.folder = AppInfo::AppPath();
    return r;
}

// The encoding the text's XML declaration names; "" when it names none.
QByteArray declaredEncoding(const QString& text) {
    const qsizetype start = text.startsWith(Bom) ? 1 : 0;
    if (!QStringView(text).mid(start).startsWith(QLatin1String("<?xml"))) return {};
    const qsizetype end = text.indexOf(QLatin1String("?>"), start);
    // A declaration that is never closed counts as naming no encoding, so the text is saved as
    // UTF-8.
    if (end < 0) return {};
    return XmlText::DeclaredEncoding(QStringView(text).mid(start, end + 2 - start).toUtf8());
}

// The text in `encoding`, when that encoding holds every character of it.
std::optional<QByteArray> encodedAs(const QString& text, const QByteArray& encoding) {
    QStringEncoder::Flags flags = QStringConverter::Flag::Default;
    const std::optional<QStringConverter::Encoding> known = QStringConverter::encodingForName(encoding.constData());
    // Without a byte-order mark a reader cannot tell UTF-16 or UTF-32 apart.
    if (known && (*known == QStringConverter::Utf16 || *known == QStringConverter::Utf32) && !text.startsWith(Bom))
        flags |= QStringConverter::Flag::WriteBom;
    QStringEncoder encoder(encoding.constData(), flags);
    // A name Qt has no converter for ends here, and SavedBytes falls back to UTF-8.
    if (!encoder.isValid()) return std::nullopt;
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) return std::nullopt;
    QStringDecoder decoder(encoding.constData());
    // Decoding the bytes again catches characters that were replaced without an error being
    // raised. The decoder drops a byte-order mark added above, so the mark does not spoil the
    // comparison.
    if (decoder.decode(bytes) != text || decoder.hasError()) return std::nullopt;
    return bytes;
}

// The text with its declaration's encoding made UTF-8.
QString declaredUtf8(const QString& text) {
    // Anchored at the start and kept from crossing a ">", so only the declaration can match. The
    // quotes are captured and put back: encoding='latin1' becomes encoding='UTF-8'.
    static const QRegularExpression encoding(
        QStringLiteral("^(\\x{FEFF}?<\\?xml\\s[^>]*?\\bencoding\\s*=\\s*)([\"'])[^\"']*([\"'])"));
    QString out = text;
    return out.replace(encoding, QStringLiteral("\\1\\2UTF-8\\3"));
}

}  // namespace

QString LoadedText(const QByteArray& bytes) {
    QString text;
    // Bytes with a byte-order mark go straight to XmlText::Decode. Others are tried as UTF-8
    // first, whatever their declaration says, and reach Decode only when that fails.
    const bool bom = QStringConverter::encodingForData(bytes).has_value();
    if (bom || !TextDecoding::DecodeUtf8(bytes, &text)) text = XmlText::Decode(bytes);
    if (text.startsWith(Bom)) text.remove(0, 1);
    // Line breaks are removed, not replaced by blanks, so the loaded text is a single line.
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

QByteArray SavedBytes(const QString& text) {
    // Only a line feed without its carriage return gains one.
    QString lines;
    lines.reserve(text.size() + text.size() / 16 + 2);
    qsizetype from = 0;
    for (qsizetype lf = text.indexOf(u'\n'); lf >= 0; lf = text.indexOf(u'\n', from)) {
        const bool crBefore = lf > 0 && text[lf - 1] == u'\r';
        // "a", LF, "b", CR LF, "c" is copied as "a" plus a new CR LF, then "b" with its own CR LF;
        // the "c" follows after the loop.
        lines += QStringView(text).mid(from, crBefore ? lf + 1 - from : lf - from);
        if (!crBefore) lines += QLatin1String("\r\n");
        from = lf + 1;
    }
    lines += QStringView(text).mid(from);
    // Added even when the text already ends in a line break, so an empty text is saved as a lone
    // CR LF.
    lines += QLatin1String("\r\n");

    const QByteArray declared = declaredEncoding(lines);
    if (declared.isEmpty()) return lines.toUtf8();
    if (std::optional<QByteArray> bytes = encodedAs(lines, declared)) return *bytes;
    // The declaration is rewritten along with the bytes; otherwise a reader would decode UTF-8 by
    // the old name. This happens, for example, when a text declared as ISO-8859-1 contains a euro
    // sign.
    return declaredUtf8(lines).toUtf8();
}

void Load(FileDialogs& files) {
    const FileDialogAnswer answer =
        files.Open(request("Load XML File", "*.xml", "XML (*.xml);;WSDL (*.wsdl);;Text (*.txt)"));
    // Tested before chosen(), since an answer without a choice that was not cancelled is reported
    // as an error.
    if (answer.outcome == FileDialogAnswer::Outcome::Cancelled) return;
    if (!answer.chosen()) return ModMain::Report_Error(LoadWhere, 1, answer.error);

    const QString path = FileIo::Resolve(answer.path);
    QByteArray bytes;
    ErrInfo why;
    switch (FileIo::Read(path, WebHttp::MaxAnswerBytes, &bytes, nullptr, &why)) {
    case FileIo::ReadStatus::Ok: break;
    case FileIo::ReadStatus::Missing:
        return ModMain::Report_Error(LoadWhere, 2, {ErrNo::FileNotFound, QStringLiteral("File not found: %1").arg(path)});
    case FileIo::ReadStatus::TooLarge:
        // The shift by 20 turns the limit from bytes into whole megabytes for the message.
        return ModMain::Report_Error(LoadWhere, 2,
                                     {ErrNo::PathFileAccess, QStringLiteral("Path/File access error: %1 is larger than %2 MB, "
                                                                            "the most an XML file may hold")
                                                                 .arg(path)
                                                                 .arg(WebHttp::MaxAnswerBytes >> 20)});
    // Other failures are reported with the reason that Read was given `why` to fill in.
    default: return ModMain::Report_Error(LoadWhere, 2, why);
    }
    RawXml = LoadedText(bytes);
    LastXml = RawXml;
}

void Save(FileDialogs& files) {
    const FileDialogAnswer answer = files.Save(request("Save XML File", "Text.xml", "XML (*.xml);;Text (*.txt)"));
    if (answer.outcome == FileDialogAnswer::Outcome::Cancelled) return;
    if (!answer.chosen()) return ModMain::Report_Error(SaveWhere, 1, answer.error);
    ErrInfo err;
    // The bytes are complete before Replace is called, so choosing the encoding never touches the
    // file.
    if (!FileIo::Replace(answer.path, SavedBytes(LastXml), err)) ModMain::Report_Error(SaveWhere, 2, err);
}

}  // namespace XmlFiles

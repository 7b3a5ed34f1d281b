#include "webservice/XmlText.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace XmlText {

QByteArray DeclaredEncoding(const QByteArray& bytes) {
    if (!bytes.startsWith("<?xml")) return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0) return {};
    static const QRegularExpression encodingAttr(
        QStringLiteral("\\sencoding\\s*=\\s*[\"']([A-Za-z][A-Za-z0-9._-]*)[\"']"));
    const QRegularExpressionMatch m = encodingAttr.match(QString::fromLatin1(bytes.left(end)));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

QString Decode(const QByteArray& bytes) {
    // A byte-order mark decides first; UTF-16 and UTF-32 carry one.
    if (auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*bom);
        return decoder.decode(bytes);
    }
    const QByteArray declared = DeclaredEncoding(bytes);
    if (declared.isEmpty()) return QString::fromUtf8(bytes);
    QStringDecoder decoder(declared.constData());
    if (!decoder.isValid()) return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

QString MaskSecrets(const QString& xml) {
    static const QRegularExpression secret(
        QStringLiteral("(<(?:[A-Za-z_][\\w.-]*:)?(password|appKey)(?:\\s[^>]*)?(?<!/)>)(.*?)(</(?:[A-Za-z_][\\w.-]*:)?\\2\\s*>)"),
        QRegularExpression::DotMatchesEverythingOption);
    QString out;
    out.reserve(xml.size());
    qsizetype last = 0;
    auto it = secret.globalMatch(xml);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(xml).mid(last, m.capturedStart(3) - last);
        out += QString(m.capturedLength(3), QLatin1Char('*'));
        last = m.capturedEnd(3);
    }
    out += QStringView(xml).mid(last);
    return out;
}

bool IsElementName(const QString& name) {
    static const QRegularExpression pattern(
        QStringLiteral("^(?:[A-Za-z_][\\w.-]*:)?[A-Za-z_][\\w.-]*$"));
    return pattern.match(name).hasMatch();
}

}  // namespace XmlText

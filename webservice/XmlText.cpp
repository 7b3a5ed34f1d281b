#include "webservice/XmlText.h"

#include <pugixml.hpp>

#include <QRegularExpression>
#include <QStringDecoder>

#include <cstring>

namespace XmlText {

QByteArray DeclaredEncoding(const QByteArray& bytes) {
    // The declaration counts only at the very first byte; leading white space gives an empty
    // result.
    if (!bytes.startsWith("<?xml")) return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0) return {};
    static const QRegularExpression encodingAttr(
        QStringLiteral("\\sencoding\\s*=\\s*[\"']([A-Za-z][A-Za-z0-9._-]*)[\"']"));
    // Only the part before "?>" is searched, so an encoding attribute further down is not taken.
    // Latin-1 maps every byte to a character, so this step cannot fail on odd bytes.
    const QRegularExpressionMatch m = encodingAttr.match(QString::fromLatin1(bytes.left(end)));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

bool IsUtf8(const QByteArray& bytes) {
    if (auto bom = QStringConverter::encodingForData(bytes)) return *bom == QStringConverter::Utf8;
    const QByteArray declared = DeclaredEncoding(bytes);
    return declared.isEmpty() || declared.compare("UTF-8", Qt::CaseInsensitive) == 0;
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
    if (!xml.contains(QLatin1String("password")) && !xml.contains(QLatin1String("appKey"))) return xml;
    // pugixml reports offsets in UTF-8 bytes, so the cutting below works on these bytes and not on
    // the QString.
    QByteArray bytes = xml.toUtf8();
    // Read as written (no entities, no line-end changes), so that every
    // text's bytes stand in the document exactly where pugixml found them.
    // What parses before an error still counts: a cut text is masked as far
    // as it goes.
    const qsizetype bom = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    pugi::xml_document doc;
    // White-space texts are kept so that a password of blanks is masked too, and fragment mode
    // accepts text without a root element.
    doc.load_buffer(bytes.constData() + bom, size_t(bytes.size() - bom), pugi::parse_cdata | pugi::parse_ws_pcdata | pugi::parse_fragment,
                    pugi::encoding_utf8);
    struct Span {
        qsizetype start;
        qsizetype length;
    };
    QList<Span> secrets;
    struct Finder : pugi::xml_tree_walker {
        QList<Span>* out;
        qsizetype base;
        int inside = 0;  // depth at which the secret element began, 0 outside
        bool for_each(pugi::xml_node& node) override {
            // With password at depth 1, inside becomes 2: texts at depth 2 or deeper are masked,
            // and the next node at depth 1 ends it.
            if (inside && depth() < inside) inside = 0;
            if (node.type() == pugi::node_element && !inside) {
                const char* name = node.name();
                const char* colon = std::strrchr(name, ':');
                const char* local = colon ? colon + 1 : name;
                if (std::strcmp(local, "password") == 0 || std::strcmp(local, "appKey") == 0) inside = depth() + 1;
            } else if (inside && (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)) {
                const ptrdiff_t at = node.offset_debug();
                if (at >= 0) out->append({base + qsizetype(at), qsizetype(std::strlen(node.value()))});
            }
            return true;
        }
    } finder;
    finder.out = &secrets;
    finder.base = bom;
    doc.traverse(finder);
    if (secrets.isEmpty()) return xml;

    QString out;
    out.reserve(xml.size());
    qsizetype last = 0;
    for (const Span& s : std::as_const(secrets)) {
        // The walk runs in document order, so spans ascend; one that overlaps the previous or
        // passes the end is skipped.
        if (s.start < last || s.start + s.length > bytes.size()) continue;
        out += QString::fromUtf8(bytes.constData() + last, s.start - last);
        // Counts characters, not bytes: "pä" is three bytes but gives two asterisks. An entity
        // counts as written, so "&amp;" gives five.
        out += QString(QString::fromUtf8(bytes.constData() + s.start, s.length).size(), QLatin1Char('*'));
        last = s.start + s.length;
    }
    out += QString::fromUtf8(bytes.constData() + last, bytes.size() - last);
    return out;
}

// "ns1:city" passes; "a:b:c" and "1a" do not.
bool IsElementName(const QString& name) {
    static const QRegularExpression pattern(
        QStringLiteral("^(?:[A-Za-z_][\\w.-]*:)?[A-Za-z_][\\w.-]*$"));
    return pattern.match(name).hasMatch();
}

}  // namespace XmlText

// The field reader and the item list every answer reader is built on.

#include "webservice/FieldReader.h"

#include "core/Conversions.h"
#include "core/ErrorReport.h"
#include "core/ServiceGlobals.h"
#include "webservice/WebErrors.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

namespace ModSOAP {

namespace {

// "ns1:sid" gives "sid". The result points into the given string and lives only as long as it
// does.
const char* localName(const char* qualified) {
    for (const char* p = qualified; *p; ++p)
        if (*p == ':') return p + 1;
    return qualified;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(const char* text) {
    std::string_view s(text);
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    // std::from_chars takes no leading plus sign, so "+5" must arrive as "5".
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    return s;
}

// The whole text must be a number: "12abc" fails although it starts with one. from_chars also
// reads "inf" and "nan", which the finite test refuses. `out` is untouched on failure.
bool toDouble(std::string_view s, double& out) {
    if (s.empty()) return false;
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Tries a plain integer first, then a decimal text with a whole value: "2.0" stops the first
// attempt at the point and gives 2 by the second, while "2.5" is refused. A plain integer too
// large for the type, such as 70000 for 16 bits, fails at once.
template <typename Int>
bool toInt(std::string_view s, Int& out) {
    if (s.empty()) return false;
    Int v{};
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec == std::errc() && r.ptr == s.data() + s.size()) {
        out = v;
        return true;
    }
    // A decimal type may carry an integer as "2.0".
    double d = 0;
    // The limits are tested before the cast below, since converting a double outside the integer's
    // range is undefined.
    if (r.ec == std::errc::result_out_of_range || !toDouble(s, d) || d != std::trunc(d) ||
        d < double(std::numeric_limits<Int>::min()) || d > double(std::numeric_limits<Int>::max()))
        return false;
    out = Int(d);
    return true;
}

// A number's text: the member's own value where the parser embeds text in
// the element, else its one text child ("" for none or an element).
const char* numberText(pugi::xml_node member) {
    const char* own = member.value();
    // pugixml gives "" rather than null for a missing child, so the result can be used unchecked.
    return *own ? own : member.first_child().value();
}

template <typename Int>
bool readInt(const FieldReader& r, const char* name, Int& field) {
    const pugi::xml_node n = r.member(name);
    return NodeId(n) && toInt(trimmed(numberText(n)), field);
}

// Answers are parsed without comments and processing instructions: text
// children have no name, every named child is an element.
pugi::xml_node firstElement(pugi::xml_node from) {
    while (NodeId(from) && !*from.name()) from = from.next_sibling();
    return from;
}

// A member's name is the field's, without a namespace prefix. Names are
// short: compared here rather than by a library call.
bool isNamed(const char* qualified, const char* name) {
    const char* q = qualified;
    const char* n = name;
    while (*q && *q == *n) ++q, ++n;
    if (*q == *n) return true;
    // Field names have no colon: a prefix's colon comes at or after the
    // first difference.
    while (*q && *q != ':') ++q;
    if (!*q) return false;
    for (++q, n = name; *q && *q == *n;) ++q, ++n;
    return *q == *n;
}

bool hasElementChild(pugi::xml_node node) {
    for (pugi::xml_node c = node.first_child(); NodeId(c); c = c.next_sibling())
        if (*c.name()) return true;
    return false;
}

}  // namespace

// The prefix is ignored, so "xsi:nil" and "nil" both count. The first such attribute decides.
bool IsNil(pugi::xml_node node) {
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        if (std::strcmp(localName(a.name()), "nil") != 0) continue;
        const std::string_view v = trimmed(a.value());
        return v == "true" || v == "1";
    }
    return false;
}

QString ElementText(pugi::xml_node node) {
    const char* own = node.value();  // text the parser embedded in the element
    const pugi::xml_node first = node.first_child();
    if (!NodeId(first)) return QString::fromUtf8(own);
    if (!*own && !NodeId(first.next_sibling())) return QString::fromUtf8(first.value());
    // Text in pieces (a CDATA section beside escaped text): all of it.
    QByteArray text(own);
    for (pugi::xml_node c = first; c; c = c.next_sibling())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) text += c.value();
    return QString::fromUtf8(text);
}

FieldReader::FieldReader(pugi::xml_node node) : m_first(firstElement(node.first_child())) {}

int FieldReader::count() const {
    int n = 0;
    for (pugi::xml_node c = m_first; NodeId(c); c = firstElement(c.next_sibling())) ++n;
    return n;
}

pugi::xml_node FieldReader::member(const char* name) const {
    const pugi::xml_node start = NodeId(m_next) ? m_next : m_first;
    auto find = [&](pugi::xml_node from, pugi::xml_node to) -> pugi::xml_node {
        for (pugi::xml_node c = from; NodeId(c) != NodeId(to); c = c.next_sibling())
            if (isNamed(c.name(), name)) {
                m_next = c.next_sibling();
                return c;
            }
        return {};
    };
    if (const pugi::xml_node hit = find(start, {}); NodeId(hit)) return hit;
    return NodeId(start) == NodeId(m_first) ? pugi::xml_node() : find(m_first, start);
}

bool FieldReader::read(const char* name, std::int32_t& field) const { return readInt(*this, name, field); }

bool FieldReader::read(const char* name, std::int16_t& field) const { return readInt(*this, name, field); }

bool FieldReader::read(const char* name, double& field) const {
    const pugi::xml_node n = member(name);
    return NodeId(n) && toDouble(trimmed(numberText(n)), field);
}

bool FieldReader::read(const char* name, bool& field) const {
    const pugi::xml_node n = member(name);
    if (!NodeId(n)) return false;
    const std::string_view v = trimmed(numberText(n));
    if (v == "true" || v == "1") {
        field = true;
        return true;
    }
    if (v == "false" || v == "0") {
        field = false;
        return true;
    }
    return false;
}

bool FieldReader::read(const char* name, QString& field) const {
    const pugi::xml_node n = member(name);
    if (!NodeId(n)) return false;
    field = ElementText(n);
    return true;
}

bool FieldReader::readFrequency(const char* name, double& hz) const {
    const pugi::xml_node n = member(name);
    if (!NodeId(n)) return false;
    // Frequencies are short texts: widen them on the stack.
    const char* text = numberText(n);
    const size_t len = std::strlen(text);
    std::array<char16_t, 64> buf;
    if (len > buf.size()) {
        hz = ModMain::FreqToDouble(QString::fromUtf8(text, qsizetype(len)));
        return true;
    }
    for (size_t i = 0; i < len; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        buf[i] = c < 0x80 ? char16_t(c) : u'?';
    }
    hz = ModMain::FreqToDouble(QStringView(buf.data(), qsizetype(len)));
    return true;
}

pugi::xml_node FieldReader::list(const char* name) const {
    const pugi::xml_node n = member(name);
    // Only an empty element can be nil; one with items is read.
    if (!NodeId(n) || (!hasElementChild(n) && IsNil(n))) return {};
    return n;
}

ItemList::ItemList(pugi::xml_node list) : m_first(list.first_child()) {
    int n = 0;
    for (pugi::xml_node c = m_first; NodeId(c); c = c.next_sibling())
        if (c.type() == pugi::node_element) ++n;
    if (n > MaxListItems) {
        ModMain::Report_Error(QStringLiteral("RRSoap - ") + CurrCmnd.Name, 8,
                              {WebErrNo::ListCut, QStringLiteral("The answer lists %1 \"%2\" items; only the first %3 are kept.")
                                                      .arg(n)
                                                      .arg(QString::fromUtf8(localName(list.name())))
                                                      .arg(MaxListItems)});
        n = MaxListItems;
    }
    m_size = std::int16_t(n);
}

}  // namespace ModSOAP

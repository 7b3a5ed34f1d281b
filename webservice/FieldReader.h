#pragma once
// Reads the fields of one answer item or structure by name, walking its
// member elements from where the last field was found.
//
//     FieldReader r(item);
//     r.read("fid", f.fid);          // false, field unchanged: missing or not a number
//     r.read("descr", f.descr);
//     if (pugi::xml_node tags = r.list("tags")) ...   // null when absent or nil

#include "webservice/SoapToolkit.h"

#include <pugixml.hpp>

#include <QString>

#include <bit>
#include <cstdint>
#include <type_traits>

namespace ModSOAP {

// pugixml's node handles are one pointer, and even their tests and
// comparisons are calls into the library: the loops that run for every
// member of every item test them by that pointer.
static_assert(sizeof(pugi::xml_node) == sizeof(const void*) && std::is_trivially_copyable_v<pugi::xml_node>);
inline const void* NodeId(pugi::xml_node n) { return std::bit_cast<const void*>(n); }

// Longest table or inner list a 16-bit count holds.
constexpr int MaxListItems = 32767;

// The element says xsi:nil="true" (or "1").
bool IsNil(pugi::xml_node node);

// The text of a member as the answer holds it.
QString ElementText(pugi::xml_node node);

class FieldReader {
public:
    explicit FieldReader(pugi::xml_node node);
    explicit FieldReader(const SoapNode& node) : FieldReader(node.xml()) {}
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    // Number of member elements; 0 for a childless item or a missing node.
    int count() const;
    bool isEmpty() const { return !NodeId(m_first); }

    // The member of that name (without prefix, with case); null when absent.
    pugi::xml_node member(const char* name) const;

    // The member converted to the field's type. A missing member or a value
    // that does not convert leaves the field as it was and gives false.
    // Integers take an optional sign and blanks around them, and an
    // integral decimal ("2.0"); out of range does not convert. Decimals that
    // read "nan" or "inf" do not convert. Booleans are "true", "false", "1"
    // and "0".
    bool read(const char* name, std::int32_t& field) const;
    bool read(const char* name, std::int16_t& field) const;
    bool read(const char* name, double& field) const;
    bool read(const char* name, bool& field) const;
    bool read(const char* name, QString& field) const;
    // A megahertz text to hertz through ModMain::FreqToDouble (0 outside
    // the scanner's range).
    bool readFrequency(const char* name, double& hz) const;

    // The member that holds a list; null when it is absent or nil.
    pugi::xml_node list(const char* name) const;

private:
    pugi::xml_node m_first;  // the first member element
    // Fields are mostly read in answer order: a look-up starts after the
    // last hit (null: at the first member) and goes round once.
    mutable pugi::xml_node m_next;
};

// The items of a list element, in answer order, at most MaxListItems: a
// longer list is cut, with one report for it.
class ItemList {
public:
    explicit ItemList(pugi::xml_node list);

    std::int16_t size() const { return m_size; }

    template <typename Fn>
    void forEach(Fn&& fn) const {
        int i = 0;
        for (pugi::xml_node n = m_first; NodeId(n) && i < m_size; n = n.next_sibling()) {
            if (n.type() != pugi::node_element) continue;
            fn(i++, n);
        }
    }

private:
    pugi::xml_node m_first;
    std::int16_t m_size = 0;
};

}  // namespace ModSOAP

#pragma once
// The reading rules every reader shares: the list answer, nested lists and
// the list-and-count convention, on top of the field reader.

#include "core/ServiceGlobals.h"
#include "webservice/Commands.h"
#include "webservice/FieldReader.h"
#include "webservice/SoapCall.h"

#include <QList>

#include <cstdint>

namespace ModSOAP::Reading {

enum class Childless { Read, Skip };

// n items into slots 0 to n - 1, slot n empty. A skipped childless item
// keeps its empty slot and still counts.
template <typename Rec, typename ReadItem>
QList<Rec> ReadItems(const ItemList& items, ReadItem&& readItem, Childless childless = Childless::Read) {
    QList<Rec> out(items.size() + 1);
    items.forEach([&](int i, pugi::xml_node node) {
        const FieldReader r(node);
        if (childless == Childless::Skip && r.isEmpty()) return;
        readItem(r, out[i]);
    });
    return out;
}

// A list answer's items into a table: count := n; no items gives false and
// leaves the table as it was.
template <typename Rec, typename ReadItem>
bool ReadTable(pugi::xml_node list, QList<Rec>& table, std::int16_t& count, ReadItem&& readItem,
               Childless childless = Childless::Read) {
    const ItemList items(list);
    count = items.size();
    if (count < 1) return false;
    table = ReadItems<Rec>(items, readItem, childless);
    return true;
}

// A list answer that may be empty: the table is re-created in any case,
// with the one empty slot for no items.
template <typename Rec, typename ReadItem>
void ReadWholeTable(pugi::xml_node list, QList<Rec>& table, std::int16_t& count, ReadItem&& readItem) {
    const ItemList items(list);
    table = ReadItems<Rec>(items, readItem);
    count = items.size();
}

// The answer check, the nil answer and the list answer.
template <typename Rec, typename ReadItem>
bool ReadListAnswer(SoapCall& call, QList<Rec>& table, std::int16_t& count, ReadItem&& readItem,
                    Childless childless = Childless::Read) {
    if (!call.checkAnswer()) return false;
    const SoapNode result = call.result();
    if (result.nil()) return false;
    return ReadTable(result.xml(), table, count, readItem, childless);
}

// A list inside an item or structure: absent or nil leaves it empty with
// count 0; an empty array is no failure.
template <typename Rec, typename ReadItem>
void ReadNested(const FieldReader& parent, const char* name, QList<Rec>& list, std::int16_t& count,
                ReadItem&& readItem) {
    count = 0;
    list.clear();
    const pugi::xml_node node = parent.list(name);
    if (!node) return;
    const ItemList items(node);
    list = ReadItems<Rec>(items, readItem);
    count = items.size();
}

// The request sequence of a list reader: nothing when the operation is not
// offered; the count to 0 just before sending; then the list answer.
template <typename Rec, typename ReadItem>
bool CallList(std::int32_t command, const QList<SoapParam>& params, QList<Rec>& table, std::int16_t& count,
              ReadItem&& readItem, Childless childless = Childless::Read) {
    SoapCall call(command);
    if (!call.ready()) return false;
    count = 0;
    if (!call.run(params)) return false;
    return ReadListAnswer(call, table, count, readItem, childless);
}

// The first of the filled slots (0 to count - 1, never beyond the table)
// that matches, or null.
template <typename T, typename Match>
const T* FindFilled(const QList<T>& table, std::int16_t count, Match&& match) {
    const qsizetype n = qBound(qsizetype(0), qsizetype(count), table.size());
    for (qsizetype i = 0; i < n; ++i)
        if (match(table[i])) return &table[i];
    return nullptr;
}

// The answer check and the nil answer of a structure answer: the structure,
// or null.
pugi::xml_node StructAnswer(SoapCall& call);
// The same, null also for a structure without members.
pugi::xml_node FilledStructAnswer(SoapCall& call);

// The request sequence of a reader of one structure with members: read
// gets the structure once the answer passed its checks. `methodNamespace`
// replaces the target namespace of the method when given.
template <typename Read>
bool CallStruct(std::int32_t command, const QList<SoapParam>& params, Read&& read, const QString& methodNamespace = {}) {
    SoapCall call(command);
    if (!call.ready()) return false;
    if (!methodNamespace.isEmpty()) call.Env.SetMethod(ModRRSoap::WithoutPrefix(CurrCmnd.InMsg), methodNamespace);
    if (!call.run(params)) return false;
    const pugi::xml_node answer = FilledStructAnswer(call);
    if (!answer) return false;
    read(FieldReader(answer));
    return true;
}

}  // namespace ModSOAP::Reading

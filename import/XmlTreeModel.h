#pragma once
// The XML viewer's tree as a model: one entry per element or other node,
// attribute, text and comment added so far, each with its key ("n", "a",
// "t" or "c" and a number), its image and whether its children have been
// taken one level further. Entries point into a pugixml document that the
// viewer keeps alive; their texts are read from it when shown.
//
//     model.BeginAppend(parent, 2);           // one insertion under `parent`
//     model.Append(parent, {...});            // its rows, with their own children
//     model.EndAppend();

#include <QAbstractItemModel>
#include <QIcon>

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <vector>

class XmlTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum class Image : std::uint8_t { Text, Attribute, Comment, Node, ProcInstr };
    enum Role { KeyRole = Qt::UserRole, ImageRole, TagRole };
    // What an entry's text is: the node's name or value, or the
    // attribute's name or value.
    enum class Shows : std::uint8_t { NodeName, NodeValue, AttributeName, AttributeValue };

    struct Entry {
        pugi::xml_node node;
        pugi::xml_attribute attribute;
        std::int32_t number = 0;
        char prefix = 'n';
        Image image = Image::Node;
        Shows shows = Shows::NodeName;
        bool taken = false;  // tag "[-]": its children's level is added
        int parent = -1;
        int row = 0;
        std::vector<int> children;
    };

    // The most of a text a row shows.
    static constexpr int ShownChars = 4096;

    explicit XmlTreeModel(QObject* parent = nullptr);

    // The image's key: "text", "attribute", "comment", "node", "procinstr".
    static QString ImageKey(Image image);
    // The name a node shows: "xml" for the declaration, a document type's
    // name, "#cdata-section" for CDATA.
    static QString NodeName(pugi::xml_node node);

    // Empties the tree for a rebuild; the views see one reset.
    void BeginRebuild();
    void EndRebuild();

    // Adds entry `e` as the last child of `parent` (-1: a top-level node)
    // and gives its index. Between BeginAppend and EndAppend for `parent`
    // (count: the rows to come), or anywhere below such rows or inside a
    // rebuild.
    int Append(int parent, Entry e);
    void BeginAppend(int parent, int count);
    void EndAppend();

    const Entry& At(int entry) const { return m_entries[std::size_t(entry)]; }
    void SetTaken(int entry);
    int EntryOf(const QModelIndex& index) const;
    QModelIndex IndexOf(int entry) const;
    int Size() const { return int(m_entries.size()); }
    QString Text(int entry) const;
    QString Key(int entry) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const std::vector<int>& ChildrenOf(const QModelIndex& parent) const;

    std::vector<Entry> m_entries;
    std::vector<int> m_roots;
    std::array<QIcon, 5> m_images;
};

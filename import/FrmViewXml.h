#pragma once
// "View XML Tree": the last request or answer (LastXml) as a tree of
// elements, attributes, texts, comments and processing instructions. The
// tree is built lazily, one level ahead of what is shown: a node's
// grandchildren are added when it is expanded. The text is read as it
// stands; nothing is fetched and no declared entity is expanded. Modeless,
// shown and closed by the import window's "Vie&w XML File".

#include "core/Records.h"
#include "import/XmlTreeModel.h"
#include "widgets/FormBase.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QTreeView;

class FrmViewXml : public FormBase {
    Q_OBJECT

public:
    // Enough room for a tree; the window keeps no position.
    static constexpr FormSize DesignSize{6540, 5340};

    explicit FrmViewXml(QWidget* parent = nullptr);
    ~FrmViewXml() override;

    // Rebuilds the tree from LastXml; a text that is not well-formed
    // leaves it as it was.
    void FillXML();
    // The attributes, or the child nodes, of the node that `key` maps to,
    // added below its tree node.
    void AddAttributes(const QString& key);
    void AddChildren(const QString& key);
    // Empties the tree.
    void ClearTree();

    QTreeView* TV1() const { return m_tv1; }
    const XmlTreeModel& Tree() const { return m_tree; }
    // The name of the XML node that `key` maps to ("a" keys: the element
    // carrying the attribute); "" when it maps none.
    QString NodeName(const QString& key) const;

    // The numbers of the four kinds of key given so far.
    std::int32_t NodeNumber = 0;
    std::int32_t TextNumber = 0;
    std::int32_t AttributeNumber = 0;
    std::int32_t CommentNumber = 0;

private:
    void TV1_Expand(const QModelIndex& index);
    // The attributes and then the children of `entry`'s node as one
    // insertion; inside a rebuild when `quiet`.
    void AddLevel(int entry, bool attributes, bool children, bool quiet = false);
    void AppendAttributes(int entry);
    void AppendChildren(int entry);
    int AppendNode(int parent, pugi::xml_node node, XmlTreeModel::Image image);
    // The entry of an "n" key, or -1.
    int EntryOfKey(const QString& key) const;

    XmlTreeModel m_tree;
    QTreeView* m_tv1 = nullptr;
    std::unique_ptr<pugi::xml_document> m_doc;
    // The XML node of each "n" key and of each "a" key (by number - 1),
    // and the entry of each "n" key.
    std::vector<pugi::xml_node> m_nodes;
    std::vector<pugi::xml_node> m_attributeOwners;
    std::vector<int> m_nodeEntries;
};

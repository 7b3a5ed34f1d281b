// The XML tree viewer: reading LastXml, the top-level nodes, and the
// attributes and children added a level at a time.
#include "import/FrmViewXml.h"

#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "widgets/Fonts.h"

#include <QTreeView>
#include <QVBoxLayout>

namespace {

using Image = XmlTreeModel::Image;
using Shows = XmlTreeModel::Shows;

// The declaration, processing instructions, comments and the document
// type are kept; entities are not expanded (pugixml knows only the five
// predefined ones and character references) and nothing is fetched.
constexpr unsigned ReadOptions =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_pi | pugi::parse_comments | pugi::parse_doctype;

// Prefix and number together make the entry's key, such as "n5". An attribute's entries also carry
// the node that owns it; other entries pass an empty attribute.
XmlTreeModel::Entry made(pugi::xml_node node, pugi::xml_attribute attribute, std::int32_t number, char prefix, Image image,
                         Shows shows) {
    XmlTreeModel::Entry e;
    e.node = node;
    e.attribute = attribute;
    e.number = number;
    e.prefix = prefix;
    e.image = image;
    e.shows = shows;
    return e;
}

// pugixml keeps a processing instruction's content as a single value, so only elements and the
// declaration have attributes to list.
bool carriesAttributes(pugi::xml_node node) {
    return node.type() == pugi::node_element || node.type() == pugi::node_declaration;
}

}  // namespace

FrmViewXml::FrmViewXml(QWidget* parent) : FormBase(DesignSize, 0, nullptr, parent) {
    setObjectName(QStringLiteral("FrmViewXml"));
    setWindowTitle(QStringLiteral("View XML Tree"));
    setFont(Fonts::SansSerif(8.25));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tv1 = new QTreeView(this);
    m_tv1->setObjectName(QStringLiteral("TV1"));
    m_tv1->setHeaderHidden(true);
    // Lets the view measure one row instead of each one, which holds only while all rows are
    // equally high.
    m_tv1->setUniformRowHeights(true);
    m_tv1->setModel(&m_tree);
    layout->addWidget(m_tv1);
    connect(m_tv1, &QTreeView::expanded, this, &FrmViewXml::TV1_Expand);
    Place();
}

// Needed because the members, model and document included, are destroyed before the base class
// deletes the child view, which would otherwise still point to the model.
FrmViewXml::~FrmViewXml() {
    // The view lets go of the entries before the document goes.
    m_tv1->setModel(nullptr);
}

// Parses into a document of its own and touches the tree only after every check has passed, so an
// early return leaves the old tree and its document intact.
void FrmViewXml::FillXML() {
    if (LastXml.isEmpty()) return;
    auto doc = std::make_unique<pugi::xml_document>();
    const QByteArray text = LastXml.toUtf8();
    // The text is already UTF-8 here, so the encoding is given outright, whatever the declaration
    // in the text names. load_buffer works on its own copy, so `text` may go afterwards.
    const pugi::xml_parse_result read = doc->load_buffer(text.constData(), size_t(text.size()), ReadOptions, pugi::encoding_utf8);
    if (read.status == pugi::status_out_of_memory)
        return ModMain::Report_Error(QStringLiteral("FrmViewXml -> FillXML"), 1, {7, QStringLiteral("Out of memory")});
    if (!read) return;
    // pugixml takes more than one root element; a document has one.
    int roots = 0;
    // "<a/><b/>" parses without error but counts two roots, and is turned away below.
    for (pugi::xml_node node : doc->children()) roots += node.type() == pugi::node_element ? 1 : 0;
    if (roots != 1) return;

    // Begins before the move below frees the old document, since the old entries hold handles into
    // it.
    m_tree.BeginRebuild();
    m_doc = std::move(doc);
    m_nodes.clear();
    m_attributeOwners.clear();
    m_nodeEntries.clear();
    // Reset together with the lists: key number n is found at index n - 1, so numbers and lists
    // must start over at the same time.
    NodeNumber = TextNumber = AttributeNumber = CommentNumber = 0;
    // Each top-level node gets its attributes and children at once, so it can be expanded. For <a
    // x="1"><b/></a>, a becomes n1, x a1, its value t1 and b n2; what b holds waits until a is
    // expanded.
    for (pugi::xml_node node : m_doc->children()) {
        switch (node.type()) {
        case pugi::node_declaration:
        case pugi::node_pi: AddLevel(AppendNode(-1, node, Image::ProcInstr), true, true, true); break;
        case pugi::node_comment:
            m_tree.Append(-1, made(node, {}, ++CommentNumber, 'c', Image::Comment, Shows::NodeValue));
            break;
        default: AddLevel(AppendNode(-1, node, Image::Node), true, true, true); break;
        }
    }
    m_tree.EndRebuild();
}

// The counters keep their values, but with the lists empty no key maps to anything until FillXML
// starts the numbering again.
void FrmViewXml::ClearTree() {
    m_tree.BeginRebuild();
    m_nodes.clear();
    m_attributeOwners.clear();
    m_nodeEntries.clear();
    m_tree.EndRebuild();
}

void FrmViewXml::AddAttributes(const QString& key) {
    if (const int entry = EntryOfKey(key); entry >= 0) AddLevel(entry, true, false);
}

void FrmViewXml::AddChildren(const QString& key) {
    if (const int entry = EntryOfKey(key); entry >= 0) AddLevel(entry, false, true);
}

void FrmViewXml::AddLevel(int entry, bool attributes, bool children, bool quiet) {
    // A copy of the light node handle, which stays good while the entries move as the tree grows.
    const pugi::xml_node node = m_tree.At(entry).node;
    int count = 0;
    // The model must be told the number of new rows before they are added. Only rows directly
    // below the entry count: two attributes and three children make 5, as each attribute's value
    // sits below its attribute. AppendAttributes applies the same carriesAttributes test, which
    // keeps count and rows equal.
    if (attributes && carriesAttributes(node))
        for (auto it = node.attributes_begin(); it != node.attributes_end(); ++it) ++count;
    if (children)
        for (auto it = node.begin(); it != node.end(); ++it) ++count;
    if (count == 0) return;
    if (!quiet) m_tree.BeginAppend(entry, count);
    // Entries from this index on are the ones added by this call.
    const int first = m_tree.Size();
    if (attributes) AppendAttributes(entry);
    if (children) AppendChildren(entry);
    if (quiet) return;
    m_tree.EndAppend();
    // Shown expanded already (a view expanding many nodes at once tells of
    // them in any order): what it shows is kept one level ahead too.
    if (!children || !m_tv1->isExpanded(m_tree.IndexOf(entry))) return;
    // Fixed before the loop, because the nested AddLevel calls append further entries, which they
    // look after themselves. The parent test passes over attribute values, the prefix test
    // attributes, texts and comments.
    const int end = m_tree.Size();
    for (int added = first; added < end; ++added)
        if (m_tree.At(added).parent == entry && m_tree.At(added).prefix == 'n') AddLevel(added, true, true);
}

void FrmViewXml::AppendAttributes(int entry) {
    const pugi::xml_node node = m_tree.At(entry).node;
    if (!carriesAttributes(node)) return;
    for (pugi::xml_attribute attribute : node.attributes()) {
        // Pushed in step with ++AttributeNumber, so that the owner of key "a3" is at index 2.
        m_attributeOwners.push_back(node);
        const int at = m_tree.Append(entry, made(node, attribute, ++AttributeNumber, 'a', Image::Attribute, Shows::AttributeName));
        m_tree.Append(at, made(node, attribute, ++TextNumber, 't', Image::Text, Shows::AttributeValue));
    }
}

void FrmViewXml::AppendChildren(int entry) {
    const pugi::xml_node node = m_tree.At(entry).node;
    for (pugi::xml_node child : node.children()) {
        switch (child.type()) {
        // Text nodes draw on the same counter as attribute values, so "t" keys stay unique across
        // both.
        case pugi::node_pcdata: m_tree.Append(entry, made(child, {}, ++TextNumber, 't', Image::Text, Shows::NodeValue)); break;
        case pugi::node_comment:
            m_tree.Append(entry, made(child, {}, ++CommentNumber, 'c', Image::Comment, Shows::NodeValue));
            break;
        // Besides elements, CDATA sections and processing instructions come here and get "n" keys.
        default: AppendNode(entry, child, Image::Node); break;
        }
    }
}

// The one place that gives out "n" keys. Both lists and NodeNumber grow together here; an "n"
// entry appended elsewhere would shift each later lookup by key.
int FrmViewXml::AppendNode(int parent, pugi::xml_node node, Image image) {
    m_nodes.push_back(node);
    const int at = m_tree.Append(parent, made(node, {}, ++NodeNumber, 'n', image, Shows::NodeName));
    m_nodeEntries.push_back(at);
    return at;
}

// The entry's children are in the tree already; this adds what lies below them, so that the view
// can offer to expand them in turn. `taken` keeps a second expansion from adding the same rows
// again.
void FrmViewXml::TV1_Expand(const QModelIndex& index) {
    const int entry = m_tree.EntryOf(index);
    if (entry < 0 || m_tree.At(entry).taken) return;
    // Copied: adding entries moves them.
    const std::vector<int> children = m_tree.At(entry).children;
    for (int child : children)
        if (m_tree.At(child).prefix == 'n') AddLevel(child, true, true);
    m_tree.SetTaken(entry);
}

namespace {
// The number of a key "<prefix><number>"; 0 when it is not one.
std::int32_t keyNumber(const QString& key, QChar prefix) {
    // "n12" gives 12, while "n", "nx" and a key with another prefix give 0. "n-3" gives -3, so
    // callers must test for at least 1.
    if (key.size() < 2 || key.front() != prefix) return 0;
    bool ok = false;
    const int n = QStringView(key).mid(1).toInt(&ok);
    return ok ? n : 0;
}
}  // namespace

int FrmViewXml::EntryOfKey(const QString& key) const {
    // Key numbers are not entry indexes, as attributes, texts and comments take entries too: in
    // the tree of <a x="1"><b/></a>, b is n2 but the fourth entry.
    const std::int32_t n = keyNumber(key, u'n');
    return n >= 1 && n <= std::int32_t(m_nodeEntries.size()) ? m_nodeEntries[std::size_t(n - 1)] : -1;
}

QString FrmViewXml::NodeName(const QString& key) const {
    if (const std::int32_t n = keyNumber(key, u'n'); n >= 1 && n <= std::int32_t(m_nodes.size()))
        return XmlTreeModel::NodeName(m_nodes[std::size_t(n - 1)]);
    // Reached when the key is no known "n" key. "t" and "c" keys match neither test and give "".
    if (const std::int32_t n = keyNumber(key, u'a'); n >= 1 && n <= std::int32_t(m_attributeOwners.size()))
        return XmlTreeModel::NodeName(m_attributeOwners[std::size_t(n - 1)]);
    return {};
}

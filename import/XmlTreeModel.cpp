// The XML viewer's entries, their keys, texts and images, as a tree model.
#include "import/XmlTreeModel.h"

#include <QPainter>
#include <QPixmap>

namespace {

// A 16 x 16 image: a rounded square of `colour` with `glyph` on it.
QIcon image(QColor colour, const QString& glyph) {
    QPixmap pixmap(16, 16);
    // A new QPixmap holds undefined pixels, so the corners outside the rounded square need this
    // fill.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colour.darker(150));
    p.setBrush(colour);
    // The half-pixel offset puts the one-pixel outline on whole pixels: it runs from 0.5 to 15.5
    // and so covers pixels 0 and 15 sharply.
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont font = p.font();
    // A two-character glyph such as "<>" gets the smaller font so that it fits into the square.
    font.setPixelSize(glyph.size() > 1 ? 9 : 12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, glyph);
    return QIcon(pixmap);
}

QString shown(const char* utf8) {
    const QString text = QString::fromUtf8(utf8);
    // The limit counts UTF-16 units: a text of 4096 stays whole, one of 5000 becomes its first
    // 4096 and an ellipsis.
    if (text.size() <= XmlTreeModel::ShownChars) return text;
    return text.left(XmlTreeModel::ShownChars) + QChar(0x2026);
}

}  // namespace

XmlTreeModel::XmlTreeModel(QObject* parent) : QAbstractItemModel(parent) {
    // The order must follow the Image enum, because data() uses the enum's value as the array
    // index: Text is 0, ProcInstr is 4.
    m_images = {image(QColor(0x70, 0x70, 0x70), QStringLiteral("T")), image(QColor(0x1e, 0x8c, 0x8c), QStringLiteral("=")),
                image(QColor(0x3c, 0x96, 0x3c), QStringLiteral("!")), image(QColor(0x2d, 0x64, 0xc8), QStringLiteral("<>")),
                image(QColor(0x8c, 0x46, 0xb4), QStringLiteral("?"))};
}

QString XmlTreeModel::ImageKey(Image image) {
    switch (image) {
    case Image::Text: return QStringLiteral("text");
    case Image::Attribute: return QStringLiteral("attribute");
    case Image::Comment: return QStringLiteral("comment");
    case Image::Node: return QStringLiteral("node");
    case Image::ProcInstr: return QStringLiteral("procinstr");
    }
    return {};
}

QString XmlTreeModel::NodeName(pugi::xml_node node) {
    switch (node.type()) {
    case pugi::node_declaration: return QStringLiteral("xml");
    case pugi::node_cdata: return QStringLiteral("#cdata-section");
    case pugi::node_pcdata: return QStringLiteral("#text");
    case pugi::node_comment: return QStringLiteral("#comment");
    case pugi::node_doctype: {
        // The value holds the whole declaration; its name comes first.
        const QString value = QString::fromUtf8(node.value()).trimmed();
        // The name ends at white space, at the bracket of an internal subset or at the end: "note
        // [<!ELEMENT a ANY>]" and "note[" both give "note".
        qsizetype end = 0;
        while (end < value.size() && !value[end].isSpace() && value[end] != u'[') ++end;
        return value.left(end);
    }
    default: return QString::fromUtf8(node.name());
    }
}

// Indexes carry positions in m_entries, so none from before this call may be used afterwards.
// Until EndRebuild, Append needs no BeginAppend.
void XmlTreeModel::BeginRebuild() {
    beginResetModel();
    m_entries.clear();
    m_roots.clear();
}

void XmlTreeModel::EndRebuild() { endResetModel(); }

// An entry's position in m_entries is its identity: indexes, parent fields and child lists all
// hold it, so entries must not be moved or removed singly.
int XmlTreeModel::Append(int parent, Entry e) {
    const int at = int(m_entries.size());
    std::vector<int>& siblings = parent < 0 ? m_roots : m_entries[std::size_t(parent)].children;
    e.parent = parent;
    e.row = int(siblings.size());
    // This has to come before the push into m_entries, which may reallocate and leave `siblings`
    // dangling.
    siblings.push_back(at);
    m_entries.push_back(std::move(e));
    return at;
}

// Reads the present child count, so it must run before the rows are appended: with 3 children and
// a count of 2 it announces rows 3 to 4. The count must be at least 1.
void XmlTreeModel::BeginAppend(int parent, int count) {
    const int rows = int(parent < 0 ? m_roots.size() : m_entries[std::size_t(parent)].children.size());
    beginInsertRows(IndexOf(parent), rows, rows + count - 1);
}

void XmlTreeModel::EndAppend() { endInsertRows(); }

void XmlTreeModel::SetTaken(int entry) {
    m_entries[std::size_t(entry)].taken = true;
    const QModelIndex at = IndexOf(entry);
    emit dataChanged(at, at, {TagRole});
}

int XmlTreeModel::EntryOf(const QModelIndex& index) const { return index.isValid() ? int(index.internalId()) : -1; }

QModelIndex XmlTreeModel::IndexOf(int entry) const {
    // The parent value -1 of a top-level entry ends here as an invalid index, which is how Qt
    // names the invisible root; parent() and BeginAppend rely on it.
    if (entry < 0 || entry >= Size()) return {};
    return createIndex(m_entries[std::size_t(entry)].row, 0, quintptr(entry));
}

// Only values are shortened; names are given whole.
QString XmlTreeModel::Text(int entry) const {
    const Entry& e = At(entry);
    switch (e.shows) {
    case Shows::NodeName: return NodeName(e.node);
    case Shows::NodeValue: return shown(e.node.value());
    case Shows::AttributeName: return QString::fromUtf8(e.attribute.name());
    case Shows::AttributeValue: return shown(e.attribute.value());
    }
    return {};
}

QString XmlTreeModel::Key(int entry) const {
    const Entry& e = At(entry);
    return QChar(QLatin1Char(e.prefix)) + QString::number(e.number);
}

// The reference points into m_entries and holds only until the next Append or rebuild.
const std::vector<int>& XmlTreeModel::ChildrenOf(const QModelIndex& parent) const {
    return parent.isValid() ? m_entries[std::size_t(parent.internalId())].children : m_roots;
}

QModelIndex XmlTreeModel::index(int row, int column, const QModelIndex& parent) const {
    const std::vector<int>& children = ChildrenOf(parent);
    if (column != 0 || row < 0 || row >= int(children.size())) return {};
    return createIndex(row, 0, quintptr(children[std::size_t(row)]));
}

QModelIndex XmlTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    return IndexOf(m_entries[std::size_t(child.internalId())].parent);
}

int XmlTreeModel::rowCount(const QModelIndex& parent) const {
    // By Qt's convention only column 0 has children.
    if (parent.column() > 0) return 0;
    return int(ChildrenOf(parent).size());
}

int XmlTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant XmlTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int entry = int(index.internalId());
    switch (role) {
    case Qt::DisplayRole: return Text(entry);
    case Qt::DecorationRole: return m_images[std::size_t(At(entry).image)];
    case KeyRole: return Key(entry);
    case ImageRole: return ImageKey(At(entry).image);
    // An entry not yet taken gives an empty string, not an invalid QVariant.
    case TagRole: return At(entry).taken ? QStringLiteral("[-]") : QString();
    default: return {};
    }
}

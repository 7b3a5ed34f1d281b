// The answer tree's nodes as an item model with a check state per node.
#include "import/AnswerTreeModel.h"

#include <algorithm>
#include <utility>

// Holds the answer's nodes in one flat list, where a node's position is both its number and the
// internal id of its QModelIndex. Add only stores a node; Publish announces it by raising
// m_published and m_shown, the limits that IndexOf and index check. Text and box changes go
// through Changed, which signals at once or, inside a batch, notes the parent for EndBatch.
// m_nodes, m_shown and m_isDirty run in parallel from entry 0, the hidden root, so they must grow
// and shrink together.
AnswerTreeModel::AnswerTreeModel() {
    m_nodes.append(AnswerNode{});
    m_shown.append(0);
    m_isDirty.append(false);
}

int AnswerTreeModel::Add(int parent, const QString& key, const QString& text, int record) {
    const int index = int(m_nodes.size());
    AnswerNode node;
    node.key = key;
    node.text = text;
    node.parent = parent;
    // Read before the append below, so the first child gets row 0.
    node.row = int(m_nodes[parent].children.size());
    node.record = record;
    m_nodes[parent].children.append(index);
    m_nodes.append(std::move(node));
    m_shown.append(0);
    m_isDirty.append(false);
    // A key added twice finds the later node; the earlier one stays in the tree.
    m_keys.insert(key, index);
    m_longest = std::max(m_longest, int(text.size()));
    return index;
}

void AnswerTreeModel::SetText(int index, const QString& text) {
    m_nodes[index].text = text;
    m_longest = std::max(m_longest, int(text.size()));
    Changed(index, Qt::DisplayRole);
}

void AnswerTreeModel::Publish() {
    const int count = Count();
    if (m_published == count) return;
    // A new node's children are all new: they come with it.
    QList<int> parents;
    for (int i = m_published + 1; i <= count; ++i) {
        m_shown[i] = int(m_nodes[i].children.size());
        const int p = m_nodes[i].parent;
        if (Published(p) && (parents.isEmpty() || parents.last() != p) && !parents.contains(p)) parents.append(p);
    }
    // Raised only after the loop, which needs the old limit to tell new parents from known ones.
    // With 3 published and nodes 4 (under 2) and 5 (under 4) added, only 2 gets an insertion.
    m_published = count;
    for (int p : parents) {
        const int last = int(m_nodes[p].children.size()) - 1;
        beginInsertRows(IndexOf(p), m_shown[p], last);
        m_shown[p] = last + 1;
        endInsertRows();
    }
}

void AnswerTreeModel::Clear() {
    beginResetModel();
    m_nodes.resize(1);
    m_nodes[0].children.clear();
    // The root stays as entry 0. m_batch is untouched, so an open batch stays open.
    m_shown = {0};
    m_isDirty = {false};
    m_dirty.clear();
    m_keys.clear();
    m_published = 0;
    m_longest = 0;
    endResetModel();
}

void AnswerTreeModel::SetChecked(int index, bool on) {
    AnswerNode& node = m_nodes[index];
    if (node.checked == on) return;
    node.checked = on;
    Changed(index, Qt::CheckStateRole);
}

void AnswerTreeModel::Changed(int index, int role) {
    if (!Published(index)) return;
    if (m_batch == 0) {
        const QModelIndex at = IndexOf(index);
        emit dataChanged(at, at, {role});
        return;
    }
    const int p = m_nodes[index].parent;
    if (!m_isDirty[p]) {
        m_isDirty[p] = true;
        m_dirty.append(p);
    }
}

void AnswerTreeModel::EndBatch() {
    // Batches nest: after two BeginBatch calls the first EndBatch only lowers the count to 1.
    if (--m_batch > 0) return;
    // The list is emptied before any signal goes out, so a change made in answer to one starts a
    // new list.
    for (int p : std::exchange(m_dirty, {})) {
        m_isDirty[p] = false;
        if (m_shown[p] == 0) continue;
        const QModelIndex parent = IndexOf(p);
        emit dataChanged(index(0, 0, parent), index(m_shown[p] - 1, 0, parent));
    }
}

QModelIndex AnswerTreeModel::IndexOf(int index) const {
    // The root gives the invalid index, which is what parent must return for a top node.
    if (index <= 0 || !Published(index)) return {};
    return createIndex(m_nodes[index].row, 0, quintptr(index));
}

QModelIndex AnswerTreeModel::index(int row, int column, const QModelIndex& parent) const {
    const int p = parent.isValid() ? int(parent.internalId()) : 0;
    // Bounded by m_shown, not by the children stored, so nodes still waiting for Publish cannot be
    // reached.
    if (column != 0 || row < 0 || row >= m_shown[p]) return {};
    return createIndex(row, 0, quintptr(m_nodes[p].children[row]));
}

QModelIndex AnswerTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    return IndexOf(m_nodes[int(child.internalId())].parent);
}

int AnswerTreeModel::rowCount(const QModelIndex& parent) const {
    if (parent.column() > 0) return 0;
    return m_shown[parent.isValid() ? int(parent.internalId()) : 0];
}

int AnswerTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant AnswerTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const AnswerNode& node = m_nodes[int(index.internalId())];
    switch (role) {
    case Qt::DisplayRole: return node.text;
    case Qt::CheckStateRole: return node.checked ? Qt::Checked : Qt::Unchecked;
    default: return {};
    }
}

bool AnswerTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only the view sets data: the user's tick.
    if (!index.isValid() || role != Qt::CheckStateRole) return false;
    const int at = int(index.internalId());
    SetChecked(at, value.toInt() == Qt::Checked);
    if (userCheck) userCheck(at);
    return true;
}

Qt::ItemFlags AnswerTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

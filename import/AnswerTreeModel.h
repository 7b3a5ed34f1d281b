#pragma once
// The model behind AnswerTree: the nodes in the order they were added, with
// a check state each. New nodes reach the view in one insertion per parent
// when Publish runs, so a tree of thousands of lines is handed over at
// once; box changes made in a batch are drawn as one change per parent.

#include "import/AnswerTree.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QList>

#include <functional>

class AnswerTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    AnswerTreeModel();

    // Node 0 is the hidden root: the top nodes are its children.
    int Add(int parent, const QString& key, const QString& text, int record);
    void SetText(int index, const QString& text);
    void Publish();
    void Clear();
    int Count() const { return int(m_nodes.size()) - 1; }
    const AnswerNode& Node(int index) const { return m_nodes[index]; }
    int Find(const QString& key) const { return m_keys.value(key, 0); }
    // The longest text, in characters.
    int Longest() const { return m_longest; }

    void SetChecked(int index, bool on);
    void BeginBatch() { ++m_batch; }
    void EndBatch();

    QModelIndex IndexOf(int index) const;

    // Run for the user's tick, after the box changed.
    std::function<void(int)> userCheck;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // A node the view knows of: added before the last Publish.
    bool Published(int index) const { return index <= m_published; }
    void Changed(int index, int role);

    QList<AnswerNode> m_nodes;
    // Of each node, how many of its children the view knows.
    QList<int> m_shown;
    QHash<QString, int> m_keys;
    int m_published = 0;
    int m_longest = 0;
    int m_batch = 0;
    // Parents with children whose boxes changed during the batch.
    QList<int> m_dirty;
    QList<bool> m_isDirty;
};

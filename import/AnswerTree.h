#pragma once
// The answer tree: a check tree of keyed text lines in the fixed-pitch
// font, a box on every node. Nodes are numbered 1, 2, 3, ... in the order
// they were added (again from 1 once the tree is emptied), and each keeps
// the position of the answer record it stands for. A state set from code
// runs nothing; the user's tick (mouse or Space) emits NodeCheck with the
// new state already in place, the user's click NodeClick.
//
//     const int cat = tree.Add(0, "c1", "Police");
//     tree.Add(cat, "c1s1", "Dispatch", 0);
//     tree.Show();                 // the view takes the new nodes
//     tree.SetChecked(cat, true);  // from code: no NodeCheck

#include <QList>
#include <QString>
#include <QTreeView>

#include <memory>

struct AnswerNode {
    QString key;
    QString text;
    int parent = 0;    // 0 for a top node
    int row = 0;       // position under its parent
    int record = -1;   // position of its record in that record's list
    bool checked = false;
    QList<int> children;
};

class AnswerTreeModel;

class AnswerTree : public QTreeView {
    Q_OBJECT

public:
    explicit AnswerTree(QWidget* parent = nullptr);
    ~AnswerTree() override;

    // Adds a node as the last child of `parent` (0: a top node); its index.
    int Add(int parent, const QString& key, const QString& text, int record = -1);
    void SetText(int index, const QString& text);
    // The nodes added since the last call appear in the view. Builders call
    // it before they wait and when they end.
    void Show();
    // No nodes; the next one added is node 1. The tag stays.
    void Clear();
    // Counts the trees shown: a node index is meant for the tree of its
    // generation only.
    int Generation() const { return m_generation; }

    int Count() const;
    // Node `index` (1 to Count()); index 0 is the hidden root holding the
    // top nodes.
    const AnswerNode& Node(int index) const;
    bool Valid(int index) const { return index >= 1 && index <= Count(); }
    // The index of the node with this key; 0 when there is none.
    int Find(const QString& key) const;

    bool Checked(int index) const { return Node(index).checked; }
    // From code: the box changes, nothing runs.
    void SetChecked(int index, bool on);
    // Box changes made while one lives are drawn when the last one ends.
    class Batch {
    public:
        explicit Batch(AnswerTree& tree);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        AnswerTree& m_tree;
    };

    // The text naming the tree on show.
    QString Tag() const { return m_tag; }
    void SetTag(const QString& tag) { m_tag = tag; }

    // The model index of a node shown in the view.
    QModelIndex IndexOf(int index) const;
    int NodeAt(const QModelIndex& index) const;

signals:
    // The user ticked or cleared node `index`; its box is already the new one.
    void NodeCheck(int index);
    void NodeClick(int index);

private:
    void FitWidth();

    std::unique_ptr<AnswerTreeModel> m_model;
    QString m_tag;
    int m_generation = 0;
    int m_fitted = -1;
};

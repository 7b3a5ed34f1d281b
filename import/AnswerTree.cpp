// The answer tree's view: one column of fixed-pitch lines, wide enough for
// the longest, with a box on every node.
#include "import/AnswerTree.h"

#include "import/AnswerTreeModel.h"
#include "widgets/Fonts.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>

AnswerTree::AnswerTree(QWidget* parent) : QTreeView(parent), m_model(std::make_unique<AnswerTreeModel>()) {
    setFont(Fonts::Fixed(8.25));
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);
    // A stretched last section would follow the view's width and override the one FitWidth sets,
    // so long lines could not be scrolled to.
    header()->setStretchLastSection(false);
    setModel(m_model.get());
    m_model->userCheck = [this](int index) { emit NodeCheck(index); };
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& at) {
        // Node numbers start at 1, so the 0 that NodeAt returns for no node also ends the click
        // here.
        if (const int index = NodeAt(at)) emit NodeClick(index);
    });
}

// Members are destroyed before the QTreeView base, so without this the base would outlive a model
// it still points to.
AnswerTree::~AnswerTree() {
    // The view lets go of the model before the model goes.
    setModel(nullptr);
}

int AnswerTree::Add(int parent, const QString& key, const QString& text, int record) {
    return m_model->Add(parent, key, text, record);
}

void AnswerTree::SetText(int index, const QString& text) {
    m_model->SetText(index, text);
    FitWidth();
}

// Add leaves the column width alone; it is fitted once here, after the whole group of new nodes is
// published.
void AnswerTree::Show() {
    m_model->Publish();
    FitWidth();
}

void AnswerTree::Clear() {
    m_model->Clear();
    // Numbering restarts at 1 after clearing, so a node index kept from before could name a
    // different node; the new generation tells them apart.
    ++m_generation;
    FitWidth();
}

int AnswerTree::Count() const { return m_model->Count(); }
const AnswerNode& AnswerTree::Node(int index) const { return m_model->Node(index); }
int AnswerTree::Find(const QString& key) const { return m_model->Find(key); }
void AnswerTree::SetChecked(int index, bool on) { m_model->SetChecked(index, on); }

// Keeps a reference, so the tree must outlive the batch; the destructor closes it on early returns
// too.
AnswerTree::Batch::Batch(AnswerTree& tree) : m_tree(tree) { m_tree.m_model->BeginBatch(); }
AnswerTree::Batch::~Batch() { m_tree.m_model->EndBatch(); }

QModelIndex AnswerTree::IndexOf(int index) const { return m_model->IndexOf(index); }

// The model index carries the node number as its internal id, which means nothing in another
// model's index, hence the model check.
int AnswerTree::NodeAt(const QModelIndex& index) const {
    return index.isValid() && index.model() == m_model.get() ? int(index.internalId()) : 0;
}

void AnswerTree::FitWidth() {
    // Fixed pitch: the longest line in characters gives the column's width.
    const int longest = m_model->Longest();
    // Skips the font measuring while the longest line is unchanged; m_fitted starts at -1, so the
    // first call goes through.
    if (longest == m_fitted) return;
    m_fitted = longest;
    const int box = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) +
                    style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
    // With 40 characters of 8 pixels, an indentation of 20 and a box of 20, this gives 320 + 60 +
    // 20 + 12 = 412 pixels.
    const int width = QFontMetrics(font()).horizontalAdvance(QString(longest, u'0')) + 3 * indentation() + box + 12;
    header()->resizeSection(0, width);
}

// The advanced search window opened in tests, and the answer trees' lines.
#include "tests/support/import/SearchWindowRun.h"

#include "import/AnswerTree.h"
#include "import/FrmImportRR.h"
#include "import/FrmSearchRR.h"
#include "tests/support/import/WebImportRun.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

namespace TestSupport {

// The ampersand belongs to the caption, which is compared with the action's full text.
FrmSearchRR* openSearch(FrmImportRR& import) { return openByItem<FrmSearchRR>(import, QStringLiteral("&Advanced Search")); }

Lines lines(const AnswerTree& tree) {
    Lines out;
    // Nodes are numbered from 1 up to and including Count().
    for (int i = 1; i <= tree.Count(); ++i) out.append({tree.Node(i).key, tree.Node(i).text});
    return out;
}

// Only nodes for which Checked() holds are listed; a tree with no ticks gives an empty list.
QStringList tickedKeys(const AnswerTree& tree) {
    QStringList out;
    for (int i = 1; i <= tree.Count(); ++i)
        if (tree.Checked(i)) out << tree.Node(i).key;
    return out;
}

}  // namespace TestSupport

#pragma once
// The advanced search window in the import tests, opened by the import
// window's "&Advanced Search", and what the answer trees show.
//
//     FrmSearchRR* s = openSearch(*w);
//     typeInto(*s->FreqTxt(), "154.43");
//     QVERIFY(click(*s->StartSearchBtn(0)));

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class AnswerTree;
class FrmImportRR;
class FrmSearchRR;
class QRadioButton;

namespace TestSupport {

// "&Advanced Search" triggered: the search window shown, or null.
FrmSearchRR* openSearch(FrmImportRR& import);

// Every node of the tree in its order: its key and its line.
using Lines = QList<QPair<QString, QString>>;
Lines lines(const AnswerTree& tree);

// The keys of the ticked nodes, in the tree's order.
QStringList tickedKeys(const AnswerTree& tree);

}  // namespace TestSupport

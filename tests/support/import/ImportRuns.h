#pragma once
// What the tests of the import into the bank share: the cascade's steps to
// the world's sources, the Import buttons, the question, the verification
// window, and the slots of a bank compared with an earlier copy.

#include "core/Globals.h"
#include "import/FrmImportRR.h"
#include "import/FrmVerifyRRChan.h"
#include "tests/support/import/ImportWorldImport.h"
#include "tests/support/import/WebImportRun.h"

#include <QPushButton>
#include <QStringList>

namespace TestSupport::ImportRuns {

// Franklin's conventional tree; "c1s1" is "Fire" (3 frequencies).
inline const QStringList Franklin = {"country:United States", "state:Ohio", "county:Franklin"};
// Ontario Fire's tree; "c1s1" is "Channels" (25), "c1s2" "Odd" (3).
inline const QStringList OntarioFire = {"country:Canada", "state:Ontario", "system:" + ImportWorld::OntarioFireName};
inline const QStringList OntarioTrs = {"country:Canada", "state:Ontario", "option:0",
                                       "system:" + ImportWorld::OntarioSystemName};
inline const QStringList Columbus = {"country:United States", "state:Ohio", "county:Franklin", "option:0",
                                     "system:Columbus TRS"};

inline const QString Question = QStringLiteral("OverWrite *ALL* Data in the Current Bank?\r\n"
                                               "Selecting [No] keeps the channels after the imported ones.");

inline QPushButton* importButton(const FrmImportRR& w, int index) {
    return w.findChild<QPushButton*>(QStringLiteral("ImportBtn_%1").arg(index));
}

inline BankRec& bank(int prof = 0, int b = 1) { return ProfData[std::size_t(prof)].Banks[std::size_t(b)]; }

inline bool sameChannel(const ChnlRec& a, const ChnlRec& b) {
    return a.Freq == b.Freq && a.Desc == b.Desc && a.Delay == b.Delay && a.LockOut == b.LockOut &&
           a.Priority == b.Priority;
}

// The slots `from` to `to` of `now` that differ from `then`.
inline QList<int> changedSlots(const BankRec& now, const BankRec& then, int from = 1, int to = ChnlsPerBank) {
    QList<int> out;
    for (int s = from; s <= to; ++s)
        if (!sameChannel(now.Chnls[std::size_t(s)], then.Chnls[std::size_t(s)])) out << s;
    return out;
}

inline QList<int> range(int from, int to) {
    QList<int> out;
    for (int s = from; s <= to; ++s) out << s;
    return out;
}

// The program logged in, no change marks set (as when its files are
// there), and the cascade walked; null when a step failed.
inline FrmImportRR* walkTo(WebImportRun& run, const QStringList& cascade) {
    FrmImportRR* w = loggedIn(run);
    clearChangeMarks();
    return w && steps(*w, cascade) ? w : nullptr;
}

// The nodes ticked by the user, then Import `button` with `answer` to the
// question: the verification window that opened, or null.
inline FrmVerifyRRChan* importTicked(WebImportRun& run, FrmImportRR& w, const QStringList& keys, int button,
                                     MsgResult answer) {
    for (const QString& key : keys)
        if (!tick(*w.TV1(), key)) return nullptr;
    run.messages.answerNext(answer);
    if (!click(*importButton(w, button))) return nullptr;
    return openWindow<FrmVerifyRRChan>(w);
}

}  // namespace TestSupport::ImportRuns

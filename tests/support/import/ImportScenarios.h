#pragma once
// What the web import's scenarios share: a run on a data folder that a
// first run saved, logged in; the lines of a bank file; the files holding
// a secret; what the main window's channel list shows; the two hit
// searches; the user's steps in the verification window.
//
//     WebImportRun run;
//     FrmImportRR* w = savedAndLoggedIn(run);
//     const QStringList before = bankLines(run);
//     ...
//     QVERIFY(run.close());
//     QCOMPARE(bankLines(run).mid(3), before.mid(3));

#include "tests/support/import/WebImportRun.h"

#include <QString>
#include <QStringList>

class FrmImportRR;
class FrmVerifyRRChan;
class MainForm;

namespace TestSupport::Scenarios {

// The account (and `zip`) remembered, the program started on a data folder
// whose files a first run's close wrote, with no change marks, then the
// import window open and logged in; null when a step fails.
FrmImportRR* savedAndLoggedIn(WebImportRun& run, const QString& zip = {});

// The channel lines of a bank file, Channel01 to Channel20 (a missing one
// empty); of bank `bank`'s file of the main profile by default.
QStringList channelLines(const QByteArray& file);
QStringList bankLines(const WebImportRun& run, int bank = 1);
// A channel line's flags: what follows its description.
QString flagsOf(const QString& line);

// The forms in which a secret could stand in a file or a text.
QList<QByteArray> Secrets();
// The files below `root` that hold the world's password (plain, escaped
// for XML or a URL, or in base64) or the tests' application key.
QStringList filesWithSecrets(const QString& root);

// The main window's channel list: "frequency,description" per row.
QStringList shownChannels(const MainForm& form);

// The frequency search of the state chosen for `freq`, and the tag search
// of the county chosen for the tag named `tag`, both from the advanced
// search window; false when a step fails or the window stays open.
bool searchStateFrequencies(FrmImportRR& w, const QString& freq);
bool searchCountyTag(FrmImportRR& w, const QString& tag);

// In the verification window: a click on row `row` (from 1), then the
// description box's text replaced by `text`, and "Update".
bool updateDescription(FrmVerifyRRChan& v, int row, const QString& text);

}  // namespace TestSupport::Scenarios

// The scriptable file-dialog double.
#include "tests/support/RecordingFileDialogs.h"

namespace TestSupport {

void RecordingFileDialogs::chooseNext(const QString& path) {
    m_script.append({FileDialogAnswer::Outcome::Chosen, path, {}});
}

void RecordingFileDialogs::cancelNext() { m_script.append({FileDialogAnswer::Outcome::Cancelled, {}, {}}); }

void RecordingFileDialogs::failNext(const ErrInfo& error) {
    m_script.append({FileDialogAnswer::Outcome::Failed, {}, error});
}

// The request is recorded before an answer is picked, so cancelled and failed dialogs count in
// calls too. Scripted answers are used up oldest first, and they go before the real dialogs even
// when those are set.
FileDialogAnswer RecordingFileDialogs::Answer(bool save, const FileDialogRequest& request) {
    calls.append({save, request});
    if (!m_script.isEmpty()) return m_script.takeFirst();
    if (real) return save ? real->Save(request) : real->Open(request);
    return {};
}

}  // namespace TestSupport

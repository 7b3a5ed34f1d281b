// QFileDialog set up as the commands ask, and its answer.
#include "widgets/QtFileDialogs.h"

#include "widgets/DialogOwner.h"

#include <QDir>
#include <QFileDialog>

#include <new>

FileDialogAnswer QtFileDialogs::Open(const FileDialogRequest& request) { return Run(request, false); }

FileDialogAnswer QtFileDialogs::Save(const FileDialogRequest& request) { return Run(request, true); }

FileDialogAnswer QtFileDialogs::Run(const FileDialogRequest& request, bool save) {
    FileDialogAnswer answer;
    try {
        QWidget* owner = request.owner ? request.owner : DialogOwner::Current();
        QFileDialog dialog(owner ? owner : m_parent, request.title, request.folder, request.filter);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::ReadOnly, false);
        dialog.setDefaultSuffix(request.defaultExtension);
        // A pattern as preset name only filters; a real name is preset.
        if (!request.fileName.contains(u'*')) dialog.selectFile(request.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return answer;
        answer.outcome = FileDialogAnswer::Outcome::Chosen;
        answer.path = QDir::cleanPath(dialog.selectedFiles().constFirst());
    } catch (const std::bad_alloc&) {
        answer.outcome = FileDialogAnswer::Outcome::Failed;
        answer.error = {32768, QStringLiteral("Not Enough Memory!")};
    }
    return answer;
}

#pragma once
// A file-dialog double: records every request and answers from a script
// (a path, a cancel or a failure), then with a cancel, or through the real
// dialogs when `real` is set.

#include "widgets/FileDialogs.h"

#include <QList>

namespace TestSupport {

struct FileDialogCall {
    bool save = false;
    FileDialogRequest request;
};

class RecordingFileDialogs final : public FileDialogs {
public:
    FileDialogAnswer Open(const FileDialogRequest& request) override { return Answer(false, request); }
    FileDialogAnswer Save(const FileDialogRequest& request) override { return Answer(true, request); }

    // The next dialog returns `path`.
    void chooseNext(const QString& path);
    void cancelNext();
    void failNext(const ErrInfo& error);

    QList<FileDialogCall> calls;
    FileDialogs* real = nullptr;

private:
    FileDialogAnswer Answer(bool save, const FileDialogRequest& request);
    QList<FileDialogAnswer> m_script;
};

}  // namespace TestSupport

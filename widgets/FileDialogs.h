#pragma once
// The platform's file open and save dialogs behind an interface, so that
// tests answer them. A cancel is told apart from a failure.

#include "core/ErrorReport.h"

#include <QString>

class QWidget;

struct FileDialogRequest {
    QString title;
    QString fileName;          // preset name, "*.ini" or "Untitled.B83"
    QString filter;            // pattern, "*.ini"
    QString defaultExtension;  // without the dot, "ini"
    QString folder;            // initial folder
    QWidget* owner = nullptr;  // the window whose command opens it
};

struct FileDialogAnswer {
    enum class Outcome { Chosen, Cancelled, Failed };
    Outcome outcome = Outcome::Cancelled;
    QString path;  // the chosen file's full path (Chosen)
    ErrInfo error; // why no file came (Failed); 32768 is "not enough memory"

    bool chosen() const { return outcome == Outcome::Chosen; }
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The read-only check box is never offered.
    virtual FileDialogAnswer Open(const FileDialogRequest& request) = 0;
    // Asks before replacing an existing file.
    virtual FileDialogAnswer Save(const FileDialogRequest& request) = 0;
};

namespace FileDialogText {
// A file's name as the commands take it: the title without its folder, up
// to its last "." (only the extension goes).
QString FileTitleName(const QString& path);
}  // namespace FileDialogText

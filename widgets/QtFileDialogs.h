#pragma once
// The desktop's file dialogs (QFileDialog) behind FileDialogs, each over
// the window that asked for it (the request's owner; without one, the
// window the user works in, else the window given here).

#include "widgets/FileDialogs.h"

class QWidget;

class QtFileDialogs final : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    FileDialogAnswer Open(const FileDialogRequest& request) override;
    FileDialogAnswer Save(const FileDialogRequest& request) override;

private:
    FileDialogAnswer Run(const FileDialogRequest& request, bool save);
    QWidget* m_parent;
};

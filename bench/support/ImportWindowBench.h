#pragma once
// What the import window's benchmarks give it: file dialogs and a main
// window that answer nothing, and a data folder of its own with a
// remembered user name but no password (nothing is fetched).

#include "core/Globals.h"
#include "widgets/FileDialogs.h"
#include "widgets/MainRedraw.h"

#include <QFile>
#include <QTemporaryDir>

namespace BenchImport {

class NoDialogs final : public FileDialogs, public MainRedraw {
public:
    FileDialogAnswer Open(const FileDialogRequest&) override { return {}; }
    FileDialogAnswer Save(const FileDialogRequest&) override { return {}; }
    void Set_BankInfo() override {}
    void RefreshBank(int) override {}
    void RefreshSearch() override {}
};

struct Folder {
    QTemporaryDir dir;
    Folder() {
        qputenv("BANDWRIGHT_HOME", QFile::encodeName(dir.path()));
        WebName = QStringLiteral("scanner.fan");
    }
};

}  // namespace BenchImport

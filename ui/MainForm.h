#pragma once
// The main window. For now it holds no editors: it opens at its saved
// position, and closing it saves the data.

#include "core/DesignSizes.h"

#include <QMainWindow>

class MainForm : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int FrmHeight = DesignSize::MainForm.FrmHeight;
    static constexpr int FrmWidth = DesignSize::MainForm.FrmWidth;

    explicit MainForm(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};

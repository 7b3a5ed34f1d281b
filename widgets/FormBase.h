#pragma once
// The base of the program's windows beside the main window: the design
// size, the saved position, and one close handling (Form_Unload, the
// position stored, Unloaded) however the window closes. The host holds a
// modeless one by QPointer.

#include "core/Records.h"

#include <QDialog>

#include <cstdint>

class FormBase : public QDialog {
    Q_OBJECT

public:
    // `savedPos` (may be null) is applied by Place() and written back at
    // the close; `extraHeight` (twips) is added when IsXPorVista is set.
    FormBase(const FormSize& design, int extraHeight, FormPos* savedPos, QWidget* parent = nullptr);

    std::int32_t FrmHeight() const { return m_design.FrmHeight; }
    std::int32_t FrmWidth() const { return m_design.FrmWidth; }
    bool IsLoaded() const { return m_loaded; }

    // Closes the window as its close box does; nothing when not loaded.
    void Unload();

signals:
    // The window has closed: the host clears its menu mark.
    void Unloaded();

protected:
    // Gives the window its design size and saved position; call once its
    // controls exist. The window counts as loaded from here.
    void Place();
    // The window's own close handling; runs once per load, before the
    // position is stored and Unloaded is emitted.
    virtual void Form_Unload() {}

    void done(int result) override;

private:
    FormSize m_design;
    int m_extraHeight;
    FormPos* m_savedPos;
    bool m_loaded = false;
};

// Placement and the one close handling of the program's windows.
#include "widgets/FormBase.h"

#include "widgets/WindowPlacement.h"

FormBase::FormBase(const FormSize& design, int extraHeight, FormPos* savedPos, QWidget* parent)
    : QDialog(parent), m_design(design), m_extraHeight(extraHeight), m_savedPos(savedPos) {}

void FormBase::Place() {
    WindowPlacement::Apply(*this, m_design, m_extraHeight, m_savedPos);
    m_loaded = true;
}

void FormBase::Unload() {
    // Does nothing before Place or after a close.
    if (m_loaded) done(QDialog::Rejected);
}

void FormBase::done(int result) {
    if (m_loaded) {
        // Cleared first, so an Unload called from Form_Unload or an Unloaded slot does not start a
        // second round.
        m_loaded = false;
        Form_Unload();
        // Stored before QDialog::done hides the window.
        if (m_savedPos) WindowPlacement::StoreOnClose(*this, *m_savedPos);
        emit Unloaded();
    }
    QDialog::done(result);
}

#pragma once
// The printer dialog behind an interface: the preview asks it for a printer
// and a page range; tests answer it with a double.

#include "core/ErrorReport.h"

class QPrinter;
class QWidget;

struct PrinterChoice {
    enum class Answer { Print, Cancel, Failed };
    enum class Range { All, Pages };

    Answer answer = Answer::Cancel;
    Range range = Range::All;
    int FromPage = 0;            // the dialog's page fields; with Range::All
    int ToPage = 0;              // they still hold the preset pages
    QPrinter* printer = nullptr; // with Answer::Print; owned by the dialog
    ErrInfo error;               // with Answer::Failed
};

class PrinterDialog {
public:
    virtual ~PrinterDialog() = default;
    // Offers pages `minPage` to `maxPage` with `fromPage`..`toPage` preset
    // and no selection choice. The printer stays valid until the next call.
    virtual PrinterChoice ShowPrinter(QWidget* parent, int minPage, int maxPage, int fromPage, int toPage) = 0;
};

#pragma once
// The "Stored Service Frequencies" view of the main window (TabFrame 1):
// two fixed lists of common service frequency ranges, for reading only.
// The frames and lists are made when the view is first shown: the window
// opens on another view.

#include "widgets/ClassicFrame.h"

#include <array>

class QListWidget;

class ServiceFreqsView : public ClassicFrame {
    Q_OBJECT

public:
    explicit ServiceFreqsView(QWidget* parent);

    // Null until the view is first shown.
    std::array<QListWidget*, 2> List4{};

    // The lines of List4(0) and List4(1), spacing as stored.
    static QStringList Items(int list);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildLists();
};

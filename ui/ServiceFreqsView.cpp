// The two fixed lists of service frequencies.
#include "ui/ServiceFreqsView.h"

#include "widgets/BandedScrollBarStyle.h"
#include "widgets/ClassicFrame.h"
#include "widgets/Fonts.h"
#include "widgets/WindowPlacement.h"

#include <QListWidget>
#include <QScrollBar>

// Supplies two fixed lists of text and builds their widgets on the first show. showEvent calls
// BuildLists, which fills List4 from Items, and later shows find List4 set and build nothing.
// Items gives the first list for 0 and the second for any other number.
QStringList ServiceFreqsView::Items(int list) {
    if (list == 0)
        return {"Air:                                 Step", "  118.0000 - 136.9875   12.5", "", "Marine:",
                "  156.0500 - 162.0250   12.5", "", "Ham:", "    29.6000 -   29.7000     5.0",
                "    50.0000 -   54.0000     5.0", "  144.0000 - 148.0000     5.0", "  420.0000 - 450.0000   12.5",
                "  902.0000 - 928.0000   12.5", "", "WX:", "  162.4000 - 162.5500   25.0"};
    return {" Police / Fire:                   Step  ", "    33.0200 -   33.9800   20.0", "    35.0200",
            "    35.6400 -   35.6800   40.0", "    37.0200 -   37.9800   20.0", "    39.4800 -   39.9400",
            "    43.6400 -   43.8800", "    45.1900 -   47.6600", "  150.7750 - 170.1500", "  423.0000 - 425.4750",
            "  453.0500 - 453.9500", "  458.0250 - 458.9500", "  460.5250 - 460.6250", "  462.9500 - 463.1750",
            "  465.5250 - 465.6250", "  467.9500 - 468.1750", "  470.3125 - 472.7375", "  476.3125 - 477.3875",
            "  482.3125 - 484.7875", "  494.3125 - 495.4625", "  500.3375 - 508.4875", "  806.0125 - 820.9875",
            "  851.1125 - 865.9875", "  896.1125 - 900.9875", "  935.0125 - 939.9875"};
}

ServiceFreqsView::ServiceFreqsView(QWidget* parent) : ClassicFrame(QStringLiteral("Stored Service Frequencies"), parent) {
    setObjectName(QStringLiteral("TabFrame_1"));
}

void ServiceFreqsView::showEvent(QShowEvent* event) {
    // A show event comes each time the view returns, so the first list pointer serves as the mark
    // that both are built.
    if (!List4[0]) BuildLists();
    ClassicFrame::showEvent(event);
}

void ServiceFreqsView::BuildLists() {
    const QFont font = Fonts::Serif(12);
    // Left edges of the two frames. Each frame is 3600 wide, so the first ends at 405 + 3600 =
    // 4005, clear of the second at 4800.
    const int frameLeft[] = {405, 4800};
    const int listWidth[] = {3435, 3420};
    for (int i = 0; i < 2; ++i) {
        auto* frame = new ClassicFrame(this);
        frame->setObjectName(QStringLiteral("Frame7_%1").arg(i));
        WindowPlacement::PlaceTwips(*frame, frameLeft[i], 180, 3600, 5490);
        auto* list = new QListWidget(frame);
        list->setObjectName(QStringLiteral("List4_%1").arg(i));
        list->setFont(font);
        list->addItems(Items(i));
        BandedScrollBarStyle::Apply(*list->verticalScrollBar());
        // Relative to the frame, not the view: 210 + 5190 = 5400 keeps the list inside the frame's
        // height of 5490.
        WindowPlacement::PlaceTwips(*list, 90, 210, listWidth[i], 5190);
        List4[std::size_t(i)] = list;
        // Needed because the view is already visible here, and Qt does not show children added to
        // a visible parent by itself. Coming last, it shows the list along with its frame.
        frame->show();
    }
}

#include "ui/organisers/OrganiserParts.h"

#include "core/Globals.h"
#include "core/Platform.h"
#include "widgets/MainRedraw.h"
#include "widgets/ListUtils.h"
#include "ui/organisers/OrganiserList.h"
#include "ui/organisers/OrganiserListModel.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>

namespace OrganiserParts {

QTreeView* MakeList(QWidget& parent, const char* name, OrganiserListModel& model, const QList<int>& widths,
                    bool dragSource) {
    auto* list = new OrganiserList(&parent);
    list->setObjectName(QLatin1String(name));
    model.setDragEnabled(dragSource);
    list->setModel(&model);
    ListUtils::SetupReportView(*list, widths);
    list->header()->setStretchLastSection(true);
    list->setDragEnabled(dragSource);
    list->setAcceptDrops(true);
    list->viewport()->setAcceptDrops(true);
    list->setDropIndicatorShown(true);
    // Drops land on a row, never between rows.
    list->setDragDropOverwriteMode(true);
    list->setDragDropMode(dragSource ? QAbstractItemView::DragDrop : QAbstractItemView::DropOnly);
    list->setDefaultDropAction(Qt::CopyAction);
    return list;
}

QPushButton* MakeButton(QWidget& parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, &parent);
    button->setObjectName(QLatin1String(name));
    // Keeps Enter in a dialog from pressing the button just because it has the focus.
    button->setAutoDefault(false);
    return button;
}

void Deselect(QTreeView& list, int row) {
    list.clearSelection();
    if (list.model() && row >= 0 && row < list.model()->rowCount()) list.scrollTo(list.model()->index(row, 0));
}

void Stored(ProfRec& prof, MainRedraw& main) {
    prof.Changed = true;
    main.Set_BankInfo();
    // Without a valid current bank only the bank tabs are redrawn.
    if (CurBank >= 1 && CurBank <= NumBanks) main.RefreshBank(CurBank);
}

}  // namespace OrganiserParts

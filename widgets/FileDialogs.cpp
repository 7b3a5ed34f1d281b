// What the file commands take from a chosen path.
#include "widgets/FileDialogs.h"

#include <QFileInfo>

namespace FileDialogText {

QString FileTitleName(const QString& path) {
    const QString title = QFileInfo(path).fileName();
    const qsizetype dot = title.lastIndexOf(u'.');
    return dot < 0 ? title : title.left(dot);
}

}  // namespace FileDialogText

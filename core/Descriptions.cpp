// The stored form of descriptions.
#include "core/Descriptions.h"

namespace RecordEdits {

QString CleanDesc(const QString& text) {
    QString out = text;
    // The replacement is one for one, so the length stays. The two separators are named because
    // they are not control characters by category.
    for (QChar& c : out) {
        if (c == u',') c = u'-';
        else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return out;
}

}  // namespace RecordEdits

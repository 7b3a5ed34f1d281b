#pragma once
// "My Audio Feeds": the audio feeds the logged-in user broadcasts, as the
// log-in read them (RRFeeds), one row each in the answer's order. A feed's
// password shows only as a mask. It opens where it was last closed in this
// run (FeedsWindowPos). Modeless, shown by the import window's
// "&Show My Audio Feeds".

#include "core/DesignSizes.h"
#include "widgets/FormBase.h"

#include <QString>

class QTreeWidget;

class FrmFeeds : public FormBase {
    Q_OBJECT

public:
    // What the "Password" column shows for a feed that has one.
    static QString PasswordMask() { return QStringLiteral("********"); }

    explicit FrmFeeds(QWidget* parent = nullptr);

    QTreeWidget* Lv1() const { return m_lv1; }

private:
    void Form_Load();

    QTreeWidget* m_lv1 = nullptr;
};

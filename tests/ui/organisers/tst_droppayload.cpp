// The organisers' payload and drop rule, and their list models: the text a
// drag offers, the drops the rule refuses, and the order it builds.

#include "tests/support/TestSupport.h"
#include "ui/organisers/DropPayload.h"
#include "ui/organisers/OrganiserListModel.h"

#include <QAbstractItemModelTester>
#include <QMimeData>

namespace {

// Items A to J by position, as text.
QString letters(const QList<int>& order) {
    // Positions count from 1, so 3 becomes C. An empty list becomes an empty string, which is how
    // the arrange rows write a refused move.
    QString s;
    for (int p : order) s += QChar(u'A' + p - 1);
    return s;
}

// The inverse of letters(): "CE" becomes 3, 5. Nothing is bounded here, so "K" becomes 11, and the
// row for an item outside the ten depends on that.
QList<int> positions(const QString& items) {
    QList<int> out;
    for (QChar c : items) out.append(c.unicode() - u'A' + 1);
    return out;
}

// Plays the view's part in a drop. On a row, that row travels as the parent index while row and
// column are both -1; between rows, the row number is passed with an invalid parent.
// canDropMimeData() is asked first, and after a refusal there dropMimeData() is not called, so
// false can come from either step.
bool drop(QAbstractItemModel& model, const QMimeData& data, int row, bool onRow = true) {
    const QModelIndex parent = onRow ? model.index(row, 0) : QModelIndex();
    if (!model.canDropMimeData(&data, Qt::CopyAction, onRow ? -1 : row, -1, parent)) return false;
    return model.dropMimeData(&data, Qt::CopyAction, onRow ? -1 : row, -1, parent);
}

bool dropText(QAbstractItemModel& model, const QString& text, int row) {
    QMimeData data;
    data.setText(text);
    return drop(model, data, row);
}

}  // namespace

class TestDropPayload : public QObject {
    Q_OBJECT

private slots:
    void payloadText_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("payload");
        QTest::newRow("two bank rows") << QStringList{"03", "05"} << "ZNR,03,05";
        QTest::newRow("channel rows") << QStringList{"45", "47"} << "ZNR,45,47";
        QTest::newRow("nothing selected") << QStringList{} << "ZNR";
    }
    void payloadText() {
        QFETCH(QStringList, rows);
        QFETCH(QString, payload);
        QCOMPARE(DropPayload::Make(rows), payload);
    }

    void numbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("bank rows") << "ZNR,03,05" << QList<int>{3, 5};
        QTest::newRow("payload order kept") << "ZNR,07,02" << QList<int>{7, 2};
        // Digits followed by other characters still count, so "4x" is read as 4, while "abc", with
        // no leading digit, is refused further down.
        QTest::newRow("leading number") << "ZNR,4x" << QList<int>{4};
        QTest::newRow("bounds") << "ZNR,1,10" << QList<int>{1, 10};
        QTest::newRow("empty") << "" << QList<int>{};
        QTest::newRow("bare marker") << "ZNR" << QList<int>{};
        QTest::newRow("marker and empty number") << "ZNR," << QList<int>{};
        QTest::newRow("another program's text") << "hello,3" << QList<int>{};
        QTest::newRow("marker in other case") << "znr,3" << QList<int>{};
        QTest::newRow("marker with more") << "ZNRX,3" << QList<int>{};
        QTest::newRow("not a number") << "ZNR,03,abc" << QList<int>{};
        QTest::newRow("below range") << "ZNR,0" << QList<int>{};
        // One bad number empties the whole result: 03 lies inside 1 to 10, but 11 does not, so 3
        // is not returned either.
        QTest::newRow("above range") << "ZNR,03,11" << QList<int>{};
        QTest::newRow("negative") << "ZNR,-3" << QList<int>{};
        QTest::newRow("fraction") << "ZNR,3.5" << QList<int>{};
        QTest::newRow("repeated") << "ZNR,03,05,03" << QList<int>{};
        // Repeats are found by value and not by text: "3" and "03" are both 3.
        QTest::newRow("repeated, other spelling") << "ZNR,3,03" << QList<int>{};
        QTest::newRow("huge") << "ZNR,1e400" << QList<int>{};
    }
    void numbers() {
        QFETCH(QString, text);
        QFETCH(QList<int>, numbers);
        QCOMPARE(DropPayload::Numbers(text, 1, 10), numbers);
    }

    void arrange_data() {
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QChar>("target");
        QTest::addColumn<QString>("order");
        QTest::newRow("before the first") << "CE" << QChar(u'A') << "CEABDFGHIJ";
        // Moving down, the dragged item lands after the target: B leaves, F slides up to place 5,
        // and B follows it at place 6.
        QTest::newRow("one item down") << "B" << QChar(u'F') << "ACDEFBGHIJ";
        // Items dragged from both sides of the target end up together: without B and H the rest is
        // ACDEFGIJ, and the pair goes in after E, so B takes place 5, which E had.
        QTest::newRow("around the target") << "BH" << QChar(u'E') << "ACDEBHFGIJ";
        QTest::newRow("onto the last") << "AB" << QChar(u'J') << "CDEFGHIJAB";
        QTest::newRow("payload order") << "HB" << QChar(u'A') << "HBACDEFGIJ";
        QTest::newRow("target dragged") << "BE" << QChar(u'E') << "";
        QTest::newRow("repeated") << "BB" << QChar(u'E') << "";
        QTest::newRow("outside") << "K" << QChar(u'E') << "";
    }
    void arrange() {
        QFETCH(QString, dragged);
        QFETCH(QChar, target);
        QFETCH(QString, order);
        QCOMPARE(letters(DropPayload::Arrange(10, positions(dragged), target.unicode() - u'A' + 1)), order);
    }

    void modelsPassTheTester() {
        ProfRec prof;
        BankOrderModel banks;
        // The tester is attached before the model gets its data, so it also watches the model
        // through ShowProfile and setOrder.
        QAbstractItemModelTester bankTester(&banks, QAbstractItemModelTester::FailureReportingMode::QtTest);
        banks.ShowProfile(&prof);
        banks.setOrder({10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
        ChannelOrderModel channels;
        QAbstractItemModelTester channelTester(&channels, QAbstractItemModelTester::FailureReportingMode::QtTest);
        channels.ShowBank(&prof.Banks[3], 3);
        QCOMPARE(channels.rowCount(), 20);
        // Bank 3 begins at (3 - 1) * 20 + 1 = 41, and its twentieth channel is 60.
        QCOMPARE(channels.index(0, 0).data().toString(), QStringLiteral("41"));
        QCOMPARE(channels.index(19, 0).data().toString(), QStringLiteral("60"));
    }

    void dragOffersSelectedRowsInListOrder() {
        ProfRec prof;
        BankOrderModel banks;
        banks.ShowProfile(&prof);
        // The view hands over every cell of the rows, in the order clicked.
        const QModelIndexList cells{banks.index(4, 1), banks.index(2, 0), banks.index(4, 0), banks.index(2, 1)};
        // The four cells are two each of rows 4 and 2; the payload must name each row once, lowest
        // first. mimeData() gives its result to the caller to delete, hence the unique_ptr.
        std::unique_ptr<QMimeData> data(banks.mimeData(cells));
        QVERIFY(data->hasText());
        QCOMPARE(data->text(), QStringLiteral("ZNR,03,05"));
        std::unique_ptr<QMimeData> none(banks.mimeData({}));
        QCOMPARE(none->text(), QStringLiteral("ZNR"));

        ChannelOrderModel channels;
        channels.ShowBank(&prof.Banks[3], 3);
        std::unique_ptr<QMimeData> chans(channels.mimeData({channels.index(6, 0), channels.index(4, 2)}));
        QCOMPARE(chans->text(), QStringLiteral("ZNR,45,47"));
    }

    void dropsTheRuleRefuses_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        // Row 4 is position 5, which is among the dragged numbers 3 and 5.
        QTest::newRow("target is dragged") << "ZNR,03,05" << 4;
        QTest::newRow("below the last row") << "ZNR,03" << 10;
        QTest::newRow("no row") << "ZNR,03" << -1;
        QTest::newRow("bare marker") << "ZNR" << 0;
        QTest::newRow("foreign text") << "Police" << 0;
        QTest::newRow("out of range") << "ZNR,12" << 0;
        QTest::newRow("repeated") << "ZNR,03,03" << 0;
    }
    void dropsTheRuleRefuses() {
        QFETCH(QString, text);
        QFETCH(int, row);
        ProfRec prof;
        BankOrderModel banks;
        banks.ShowProfile(&prof);
        int drops = 0;
        // The first function, which could refuse a drop, is left empty, so each refusal has to
        // come from the model. The counter shows that the second function was not reached.
        banks.setDropHandler({{}, [&](const QList<int>&, int) { ++drops; }});
        QVERIFY(!dropText(banks, text, row));
        QCOMPARE(drops, 0);
    }

    void dropWithoutTextIsRefused() {
        ProfRec prof;
        BankOrderModel banks;
        banks.ShowProfile(&prof);
        QMimeData data;
        // As text these bytes would be a valid payload; under another format alone, hasText() is
        // false.
        data.setData(QStringLiteral("application/x-other"), "ZNR,03");
        QVERIFY(!drop(banks, data, 0));
    }

    void acceptedDropsReachTheWindowAsPositions() {
        ProfRec prof;
        ChannelOrderModel channels;
        channels.ShowBank(&prof.Banks[3], 3);
        // Payload numbers 41 to 60 stand for positions 1 to 20, so 45 and 47 reach the handler as
        // 5 and 7.
        channels.setDragNumbers(41, 60);
        QList<int> dragged;
        int target = 0;
        channels.setDropHandler({[](const QList<int>& d, int t) { return t + d.size() - 1 <= 20; },
                                 [&](const QList<int>& d, int t) {
                                     dragged = d;
                                     target = t;
                                 }});
        QVERIFY(dropText(channels, QStringLiteral("ZNR,45,47"), 1));
        QCOMPARE(dragged, (QList<int>{5, 7}));
        QCOMPARE(target, 2);
        // Between rows, as a view without overwrite mode gives it.
        QMimeData between;
        between.setText(QStringLiteral("ZNR,51"));
        QVERIFY(drop(channels, between, 9, false));
        QCOMPARE(target, 10);
        // Channels of another bank, and what the window refuses.
        QVERIFY(!dropText(channels, QStringLiteral("ZNR,21"), 1));
        // Row 19 is position 20, and two channels from there would end at 20 + 2 - 1 = 21, so the
        // handler's first function refuses.
        QVERIFY(!dropText(channels, QStringLiteral("ZNR,41,42"), 19));
    }
};

BW_TEST_MAIN_CORE(TestDropPayload)
#include "tst_droppayload.moc"

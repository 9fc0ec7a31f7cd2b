/*
 * Checks how HChoiceCombo and HValueListCombo fill themselves from an HChoiceDesc and an optional
 * item list, and how they then select and read values. Each test builds a descriptor, calls
 * Attach, and compares the item texts and integer item data, gathered by Texts and Values, with
 * expected lists. The later tests go on to SelectValue, GetValue and opening the list from the
 * keyboard.
 */
#include "HChoiceCombo.h"
#include "HValueListCombo.h"

#include <QAbstractItemView>
#include <QtTest>

namespace {

// With no none label the test expects the four steps 50, 100, 150 and 200 to appear as 5, 10, 15
// and 20 with two spaces before the unit, while the item data are only the indices 0..3.
HChoiceDesc RangeDesc(const std::string& noneLabel)
{
    HChoiceDesc desc;
    desc.kind = HChoiceKind::NumericRange;
    desc.count = 4;
    desc.noneLabel = noneLabel;
    desc.start = 50;
    desc.step = 50;
    desc.unit = "secs";
    return desc;
}

// The priority channel list: "OFF" = 255, then the preset codes that are not "nothing".
HChoiceDesc PriorityDesc()
{
    HChoiceDesc desc;
    desc.kind = HChoiceKind::ValueTextLists;
    desc.count = 11;
    desc.noneLabel = "OFF";
    desc.noneValue = 255;
    // 0xFFFF is both listed and set as excludedValue, so its "nothing" entry is expected to be
    // left out; count 11 is larger than the four-entry lists.
    desc.values = {13, 0xFFFF, 5, 90};
    desc.texts = {"13", "nothing", "05", "009"};
    desc.excludedValue = 0xFFFF;
    return desc;
}

QStringList Texts(const QComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

QList<int> Values(const QComboBox& combo)
{
    QList<int> values;
    for (int i = 0; i < combo.count(); ++i)
        values << combo.itemData(i).toInt();
    return values;
}

}  // namespace

class HChoiceComboTest : public QObject {
    Q_OBJECT
private slots:
    void numericRangeWithoutNoneLabel();
    void numericRangeWithNoneLabelKeepsCount();
    void explicitItemsSkipDisabledAndStopAtCount();
    void valueListsNeedValueListCombo();
    void attachReplacesPreviousEntries();
    void selectValue_data();
    void selectValue();
    void enterOpensAndClosesList();
};

void HChoiceComboTest::numericRangeWithoutNoneLabel()
{
    HChoiceCombo combo;
    combo.Attach(RangeDesc(""), {});
    QCOMPARE(Texts(combo), QStringList({"5  secs", "10  secs", "15  secs", "20  secs"}));
    QCOMPARE(Values(combo), QList<int>({0, 1, 2, 3}));
}

void HChoiceComboTest::numericRangeWithNoneLabelKeepsCount()
{
    HChoiceCombo combo;
    combo.Attach(RangeDesc("OFF"), {});
    // The none label takes the first slot and the count stays 4, so the last step (20 secs) drops
    // out while the data stay 0..3.
    QCOMPARE(Texts(combo), QStringList({"OFF", "5  secs", "10  secs", "15  secs"}));
    QCOMPARE(Values(combo), QList<int>({0, 1, 2, 3}));
}

void HChoiceComboTest::explicitItemsSkipDisabledAndStopAtCount()
{
    HChoiceDesc desc;
    desc.kind = HChoiceKind::ExplicitItems;
    desc.count = 3;
    const std::vector<HChoiceItem> items = {
        {"Normal", 0, true}, {"Low", 1, false}, {"Power Up", 2, true}, {"TX INH", 3, true}};
    HChoiceCombo combo;
    combo.Attach(desc, items);
    // Count limits how many items are scanned, not how many are shown: of the first three, Low is
    // disabled and skipped, leaving two.
    QCOMPARE(Texts(combo), QStringList({"Normal", "Power Up"}));
    QCOMPARE(Values(combo), QList<int>({0, 2}));

    desc.count = 10;  // more than there are items
    combo.Attach(desc, items);
    // A count past the end of the list stops at its end, so TX INH (3) now appears as well.
    QCOMPARE(Values(combo), QList<int>({0, 2, 3}));
}

void HChoiceComboTest::valueListsNeedValueListCombo()
{
    HChoiceCombo plain;
    plain.Attach(PriorityDesc(), {});
    // The plain combo adds no entries for value/text lists; only HValueListCombo handles that
    // kind.
    QCOMPARE(plain.count(), 0);

    HValueListCombo combo;
    combo.Attach(PriorityDesc(), {});
    // OFF carries noneValue 255, each listed text is followed by two spaces, and the excluded
    // entry is gone.
    QCOMPARE(Texts(combo), QStringList({"OFF", "13  ", "05  ", "009  "}));
    QCOMPARE(Values(combo), QList<int>({255, 13, 5, 90}));
}

void HChoiceComboTest::attachReplacesPreviousEntries()
{
    HValueListCombo combo;
    combo.Attach(PriorityDesc(), {});
    HChoiceDesc offOn;
    offOn.count = 2;
    // The second Attach clears the priority entries first, so only the off/on items remain.
    combo.Attach(offOn, OffOnChoiceItems());
    QCOMPARE(Texts(combo), QStringList({"OFF", "ON"}));
}

void HChoiceComboTest::selectValue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("fallback");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("read");

    // 5 is the third item (OFF, 13, 05), hence index 2.
    QTest::newRow("present") << 5 << 255 << 2 << 5;
    QTest::newRow("missing, fallback present") << 77 << 255 << 0 << 255;
    // When neither value is listed nothing is selected (index -1), yet GetValue still returns the
    // requested 77.
    QTest::newRow("both missing") << 77 << 78 << -1 << 77;
}

void HChoiceComboTest::selectValue()
{
    QFETCH(int, value);
    QFETCH(int, fallback);
    QFETCH(int, index);
    QFETCH(int, read);

    HValueListCombo combo;
    combo.Attach(PriorityDesc(), {});
    combo.SelectValue(value, fallback);
    QCOMPARE(combo.currentIndex(), index);
    QCOMPARE(combo.GetValue(), read);
}

void HChoiceComboTest::enterOpensAndClosesList()
{
    HChoiceCombo combo;
    HChoiceDesc desc;
    desc.count = 2;
    combo.Attach(desc, OffOnChoiceItems());
    combo.SelectValue(0, 0);
    combo.show();
    QVERIFY(QTest::qWaitForWindowActive(&combo));

    QTest::keyClick(&combo, Qt::Key_Return);
    // The popup opens asynchronously, so the check polls until the view is visible.
    QTRY_VERIFY(combo.view()->isVisible());
    QTest::keyClick(combo.view(), Qt::Key_Down);
    QTest::keyClick(combo.view(), Qt::Key_Return);
    QTRY_VERIFY(!combo.view()->isVisible());
    // Down moves from OFF (0) to the second item, and Return both closes the list and selects it.
    QCOMPARE(combo.GetValue(), 1);
}

QTEST_MAIN(HChoiceComboTest)
#include "HChoiceComboTest.moc"

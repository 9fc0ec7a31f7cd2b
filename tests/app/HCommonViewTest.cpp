/*
 * Checks that the common view's scan resume list offers four choices and that storing a new one
 * rewrites only bits 2-3 of one image byte, leaving every other byte unchanged. It also shows that
 * OnViewShow reloads the list from the image, dropping a choice that was never stored.
 */
#include "EditViewFixture.h"

#include "HChoiceCombo.h"
#include "views/HCommonView.h"

class HCommonViewTest : public QObject {
    Q_OBJECT
private slots:
    void scanResumeTimeIsStoredAlone();
};

void HCommonViewTest::scanResumeTimeIsStoredAlone()
{
    constexpr int kCommonBits = 0x31;  // scan resume time in bits 2-3
    EditViewFixture fixture;
    HCommonView view(fixture.context);
    view.OnDocumentUpdate();
    view.OnViewShow({});
    HChoiceCombo* list = view.ScanResumeList();
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->itemText(0), QStringLiteral("OFF"));
    QCOMPARE(list->itemText(3), QStringLiteral("3  secs"));
    // The built-in image starts at the choice shown as 1 second.
    QCOMPARE(list->currentText(), QStringLiteral("1  secs"));

    const RadioImage before = fixture.model.Image();
    ChooseByKeys(list, QStringLiteral("3  secs"));
    view.OnViewStore();
    RadioImage expected = before;
    // Choice 3 becomes 3 << 2 = 0x0C inside the cleared bits 2-3, and the rest of the byte is kept
    // from before.
    expected[kCommonBits] = static_cast<std::uint8_t>((before[kCommonBits] & ~0x0C) | (3 << 2));
    QVERIFY(fixture.model.Image() == expected);

    ChooseByKeys(list, QStringLiteral("OFF"));
    view.OnViewShow({});  // a show reloads from the image: the unstored choice is gone
    QCOMPARE(list->currentText(), QStringLiteral("3  secs"));
}

QTEST_MAIN(HCommonViewTest)
#include "HCommonViewTest.moc"

/*
 * Tests the ATIS view on its own. init builds the view on an EditViewFixture, loads it from the
 * document, shows it and waits for its window. Each test edits the view's controls and calls
 * OnViewStore before reading the image bytes back. The code is kept in five bytes from 0x1131, two
 * decimal digits to a byte.
 */
#include "EditViewFixture.h"

#include "HPadEdit.h"
#include "views/HATISView.h"

#include <numeric>

namespace {

constexpr int kUsableGroups = 0x36;  // bits 7..4: USA, INTL, CAN, EXP
constexpr int kCode = 0x1131;
constexpr int kChecksum = 0x0002;

int StoredChecksum(const RadioImage& image)
{
    return image[kChecksum] << 8 | image[kChecksum + 1];
}

int BlockSum(const RadioImage& image)
{
    // Sums bytes 0x1100 to 0x1135 and keeps the low 16 bits, the value the store must write high
    // byte first at 0x0002.
    return std::accumulate(image.begin() + 0x1100, image.begin() + 0x1136, 0) & 0xFFFF;
}

}  // namespace

class HATISViewTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shortCodeIsPaddedWhenLeavingView();
    void usableGroupsAreStored();

private:
    std::unique_ptr<EditViewFixture> m_fixture;
    std::unique_ptr<HATISView> m_view;
};

void HATISViewTest::init()
{
    m_fixture = std::make_unique<EditViewFixture>();
    m_view = std::make_unique<HATISView>(m_fixture->context);
    m_view->OnDocumentUpdate();
    m_view->OnViewShow({});
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void HATISViewTest::cleanup()
{
    m_view.reset();
    m_fixture.reset();
}

void HATISViewTest::shortCodeIsPaddedWhenLeavingView()
{
    HPadEdit* code = m_view->CodeBox();
    QCOMPARE(code->text(), QStringLiteral("0000000000"));
    QTest::keyClick(code, Qt::Key_A, Qt::ControlModifier);
    // The x does not reach the code, so the code is 12345, padded on the right to 1234500000 and
    // stored as 12, 34, 50, 0, 0.
    QTest::keyClicks(code, QStringLiteral("12x345"));
    m_view->OnViewStore();

    const RadioImage& image = m_fixture->model.Image();
    QCOMPARE(int(image[kCode]), 12);
    QCOMPARE(int(image[kCode + 1]), 34);
    QCOMPARE(int(image[kCode + 2]), 50);
    QCOMPARE(int(image[kCode + 3]), 0);
    QCOMPARE(int(image[kCode + 4]), 0);
    QCOMPARE(StoredChecksum(image), BlockSum(image));

    m_view->OnViewShow({});
    QCOMPARE(code->text(), QStringLiteral("1234500000"));
}

void HATISViewTest::usableGroupsAreStored()
{
    QCOMPARE(int(m_fixture->model.Image()[kUsableGroups]), 0x0F);  // none usable in the built-in image
    for (int group = 0; group < HATISView::kGroupCount; ++group)
        QVERIFY(!m_view->GroupBox(group)->isChecked());

    ClickBox(m_view->GroupBox(0));
    ClickBox(m_view->GroupBox(3));
    m_view->OnViewStore();
    // Boxes 0 and 3 set bits 7 and 4, and the low four bits are kept: 0x0F | 0x80 | 0x10 = 0x9F.
    QCOMPARE(int(m_fixture->model.Image()[kUsableGroups]), 0x9F);
}

QTEST_MAIN(HATISViewTest)
#include "HATISViewTest.moc"

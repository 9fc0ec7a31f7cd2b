/*
 * Checks the weather channel view, which shows every weather channel at once with a label, an
 * enable box and a scan box. Open builds a fresh fixture, lets a test change the built-in image
 * and reload it, then shows the view for the whole table with index -1 and no entry. Clicks change
 * only the view until OnViewStore, which writes both the image and the document's weather table so
 * that they agree.
 */
#include "EditViewFixture.h"

#include "HChannelEntry.h"
#include "HWXChannelParams.h"
#include "views/HWXChannelView.h"

#include <QLabel>

#include <memory>

namespace {

constexpr int kWeatherRecords = 0x2480;  // 8 bytes each, enable in byte 0 bit 4
constexpr int kWeatherEnableBit = 0x10;
// A cleared bit puts a channel in scan memory: 0x10 is the fifth channel (box 4) and 0x02 the
// second (box 1).
constexpr int kWeatherScanBitmap = 0x87;  // inverted

}  // namespace

class HWXChannelViewTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void labelsShowChannelAndFrequency();
    void lastEnabledChannelIsRefused();
    void disablingChannelTakesItOutOfScan();
    void storeLeavesBothWeatherTablesAgreeing();

private:
    // With an empty prepare the built-in image is used as it is and Reload is skipped.
    void Open(const std::function<void(RadioImage&)>& prepare = {});

    std::unique_ptr<EditViewFixture> m_fixture;
    std::unique_ptr<HWXChannelView> m_view;
};

void HWXChannelViewTest::cleanup()
{
    m_view.reset();
    m_fixture.reset();
}

void HWXChannelViewTest::Open(const std::function<void(RadioImage&)>& prepare)
{
    m_fixture = std::make_unique<EditViewFixture>();
    if (prepare) {
        prepare(m_fixture->model.Image());
        m_fixture->Reload();
    }
    m_view = std::make_unique<HWXChannelView>(m_fixture->context);
    m_view->OnDocumentUpdate();
    // Index -1 and a null entry make the view cover the whole table instead of one channel.
    m_view->OnViewShow({&m_fixture->model.WX(), -1, nullptr});
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void HWXChannelViewTest::labelsShowChannelAndFrequency()
{
    Open();
    // Labels count channels from 1 with two digits, so box 9 reads WX10, followed by the frequency
    // in MHz.
    QCOMPARE(m_view->ChannelLabel(0)->text(), QStringLiteral("WX01[162.550MHz]"));
    QCOMPARE(m_view->ChannelLabel(7)->text(), QStringLiteral("WX08[161.650MHz]"));
    QCOMPARE(m_view->ChannelLabel(9)->text(), QStringLiteral("WX10[163.275MHz]"));
}

void HWXChannelViewTest::lastEnabledChannelIsRefused()
{
    Open([](RadioImage& image) {
        // Clears the enable bit in every record except record 2, leaving it the only enabled
        // channel.
        for (int k = 0; k < kWeatherChannelCount; ++k) {
            if (k != 2)
                image[kWeatherRecords + 8 * k] &= ~kWeatherEnableBit;
        }
    });
    QVERIFY(m_view->EnableBox(2)->isChecked());
    QVERIFY(!m_view->EnableBox(3)->isChecked());
    // A disabled channel's scan box is locked.
    QVERIFY(!m_view->ScanBox(3)->isEnabled());

    // Turning off the last enabled channel is refused: its box stays checked and its scan box
    // stays usable.
    ClickBox(m_view->EnableBox(2));
    QVERIFY(OnlyIllegalAction(m_fixture->ui));
    QVERIFY(m_view->EnableBox(2)->isChecked());
    QVERIFY(m_view->ScanBox(2)->isEnabled());
}

void HWXChannelViewTest::disablingChannelTakesItOutOfScan()
{
    Open([](RadioImage& image) { image[kWeatherScanBitmap] &= ~0x10; });  // channel 5 in scan memory
    QVERIFY(m_view->ScanBox(4)->isChecked());
    QVERIFY(m_view->ScanBox(4)->isEnabled());

    // Disabling clears and locks the scan box; enabling again unlocks it but does not put the
    // channel back in scan.
    ClickBox(m_view->EnableBox(4));
    QVERIFY(m_fixture->ui.messages.isEmpty());
    QVERIFY(!m_view->ScanBox(4)->isChecked());
    QVERIFY(!m_view->ScanBox(4)->isEnabled());

    ClickBox(m_view->EnableBox(4));
    QVERIFY(m_view->EnableBox(4)->isChecked());
    QVERIFY(!m_view->ScanBox(4)->isChecked());
    QVERIFY(m_view->ScanBox(4)->isEnabled());
}

void HWXChannelViewTest::storeLeavesBothWeatherTablesAgreeing()
{
    Open();
    // Box 6 is turned off and box 1 put into scan, yet the document's table still reports index 6
    // as enabled before the store.
    ClickBox(m_view->EnableBox(6));
    ClickBox(m_view->ScanBox(1));
    HWXChannelParams& documentTable = m_fixture->model.WX();
    QCOMPARE(documentTable.GetField(6, ChannelField::Enable), 1);  // nothing reaches it before the store

    m_view->OnViewStore();
    const RadioImage& image = m_fixture->model.Image();
    // After the store the enable bit of record 6 and the inverted scan bit 0x02 are both clear,
    // and the table agrees.
    QCOMPARE(image[kWeatherRecords + 8 * 6] & kWeatherEnableBit, 0);
    QCOMPARE(image[kWeatherScanBitmap] & 0x02, 0);
    QCOMPARE(documentTable.GetField(6, ChannelField::Enable), 0);
    QCOMPARE(documentTable.GetField(1, ChannelField::ScanMemory), 1);

    // The image and the document's table survive the document's own encode unchanged.
    const RadioImage stored = image;
    m_fixture->model.EncodeAllParams();
    QCOMPARE(image[kWeatherRecords + 8 * 6], stored[kWeatherRecords + 8 * 6]);
    QCOMPARE(image[kWeatherScanBitmap], stored[kWeatherScanBitmap]);
}

QTEST_MAIN(HWXChannelViewTest)
#include "HWXChannelViewTest.moc"

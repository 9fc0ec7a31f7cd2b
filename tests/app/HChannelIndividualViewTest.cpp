/*
 * Drives the individual channel view against a fixture document built from the built-in radio
 * image, and checks how its check boxes, frequency fields and power list follow the channel shown
 * and what reaches the document. Each test gets a fresh fixture and view from init, which loads
 * the document into the view and waits until the view is exposed so clicks and keys can reach it.
 * ShowUsa and ShowExp hand the view a table, an index and that index's entry. Some edits land in
 * the entry at once, while the power copies, the rastered frequencies, the display text and the
 * group flags appear only after OnViewStore.
 */
#include "EditViewFixture.h"

#include "ChannelGroup.h"
#include "HAvailableChannelParams.h"
#include "HChannelEntry.h"
#include "HChoiceCombo.h"
#include "HExpChannelParams.h"
#include "HFreqEdit.h"
#include "HUsaChannelParams.h"
#include "views/HChannelIndividualView.h"

#include <memory>

namespace {

// Indices in the marine table of the built-in image.
constexpr int kUsaChannel06 = 9;    // enabled in USA, simplex-capable, not a fixed preset
// TX and RX differ by 4.6 MHz, so turning duplex off shows RX equal to TX, 157.000, while the
// entry still holds 161.600.
constexpr int kUsaChannel20 = 26;   // enabled in USA, duplex selected: TX 157.000, RX 161.600
// Shown enabled, this channel's power list and duplex box are still locked.
constexpr int kUsaChannel70 = 55;   // the channel whose power and duplex are fixed
// The EXP table's enabled count is 1, which makes this channel the last enabled one.
constexpr int kExpOnlyEnabled = 0;  // the built-in image enables EXP channel 0 only

// Writing 0x00 here and channel 6's index 9 into the next byte makes channel 6 a stored preset
// once the document reloads.
constexpr int kStoredPresetsUsa = 0x89;
// Holds group flags that the store clears once the channel they depend on is disabled.
constexpr int kGroupFlags = 0x19;
constexpr int kGroupFlagBits = 0xC8;  // bits 7, 6 and 3

}  // namespace

// cleanup resets the view before the fixture because the view was built on the fixture's context.
class HChannelIndividualViewTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void presetChannelShowsScanMemoryFixed();
    void disablingOnlyEnabledChannelIsRefused();
    void disablingChannelClearsScanAndRenamesTreeItem();
    void duplexToggleMovesReceiveFrequency();
    void fixedChannelKeepsPowerAndDuplex();
    void expChannelHidesScanAndCopiesPower();
    void expFrequencyIsStoredOnRaster();
    void expChannelNumberIsStoredUpperCase();

private:
    void ShowUsa(int index);
    void ShowExp(int index);
    // Both helpers dereference the entry GetEntryBase returns, so the index must lie inside the
    // table.
    HChannelEntryBase& UsaEntry(int index) { return *m_fixture->model.Usa().GetEntryBase(index); }
    HChannelEntryBase& ExpEntry(int index) { return *m_fixture->model.Exp().GetEntryBase(index); }

    std::unique_ptr<EditViewFixture> m_fixture;
    std::unique_ptr<HChannelIndividualView> m_view;
};

void HChannelIndividualViewTest::init()
{
    m_fixture = std::make_unique<EditViewFixture>();
    // The view takes the fixture's context, so the fixture must outlive it.
    m_view = std::make_unique<HChannelIndividualView>(m_fixture->context);
    // Loads the document into the view before it is first shown.
    m_view->OnDocumentUpdate();
    m_view->show();
    // Without exposure the simulated clicks and keys below would not reach the widgets.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void HChannelIndividualViewTest::cleanup()
{
    m_view.reset();
    m_fixture.reset();
}

void HChannelIndividualViewTest::ShowUsa(int index)
{
    HUsaChannelParams& usa = m_fixture->model.Usa();
    // The entry is looked up by the same index it is passed with, so the two always agree.
    m_view->OnViewShow({&usa, index, usa.GetEntryBase(index)});
}

void HChannelIndividualViewTest::ShowExp(int index)
{
    HExpChannelParams& exp = m_fixture->model.Exp();
    m_view->OnViewShow({&exp, index, exp.GetEntryBase(index)});
}

void HChannelIndividualViewTest::presetChannelShowsScanMemoryFixed()
{
    RadioImage& image = m_fixture->model.Image();
    image[kStoredPresetsUsa] = 0x00;
    image[kStoredPresetsUsa + 1] = kUsaChannel06;
    // Reload makes the document read the bytes just written into the image.
    m_fixture->Reload();
    // The entry's own scan memory is 0, so the checked box below can only come from the channel
    // being a preset.
    QCOMPARE(UsaEntry(kUsaChannel06).GetField(ChannelField::ScanMemory), 0);

    ShowUsa(kUsaChannel06);
    QVERIFY(m_view->ScanMemoryBox()->isChecked());
    // A preset's scan box is shown checked and cannot be changed.
    QVERIFY(!m_view->ScanMemoryBox()->isEnabled());

    ShowUsa(kUsaChannel20);  // not a preset: follows its scan memory, editable
    QVERIFY(!m_view->ScanMemoryBox()->isChecked());
    QVERIFY(m_view->ScanMemoryBox()->isEnabled());
}

void HChannelIndividualViewTest::disablingOnlyEnabledChannelIsRefused()
{
    // Precondition for the refusal: EXP channel 0 is the only enabled one.
    QCOMPARE(m_fixture->model.Exp().GetEnabledCount(), 1);
    ShowExp(kExpOnlyEnabled);

    // The click tries to uncheck the box; after the refusal the box is still checked, the entry
    // still enabled and the host has received no notice.
    ClickBox(m_view->EnableBox());
    QVERIFY(OnlyIllegalAction(m_fixture->ui));
    QVERIFY(m_view->EnableBox()->isChecked());
    QVERIFY(ExpEntry(kExpOnlyEnabled).IsEnabled());
    QVERIFY(m_fixture->host.labels.empty());
}

void HChannelIndividualViewTest::disablingChannelClearsScanAndRenamesTreeItem()
{
    RadioImage& image = m_fixture->model.Image();
    // Reload makes the document read the flag bits set here; the store at the end must clear them
    // again.
    image[kGroupFlags] |= kGroupFlagBits;
    m_fixture->Reload();
    // Set on the entry directly so the box starts checked.
    UsaEntry(kUsaChannel06).SetField(ChannelField::ScanMemory, 1);
    ShowUsa(kUsaChannel06);
    QVERIFY(m_view->ScanMemoryBox()->isChecked());

    // Disabling a channel that is not the last enabled one goes through with no message: scan
    // memory is cleared in the box and in the entry, the box is locked, and the table no longer
    // counts the channel.
    ClickBox(m_view->EnableBox());
    QVERIFY(m_fixture->ui.messages.isEmpty());
    QVERIFY(!m_view->ScanMemoryBox()->isChecked());
    QVERIFY(!m_view->ScanMemoryBox()->isEnabled());
    QCOMPARE(UsaEntry(kUsaChannel06).GetField(ChannelField::Enable), 0);
    QCOMPARE(UsaEntry(kUsaChannel06).GetField(ChannelField::ScanMemory), 0);
    QVERIFY(!m_fixture->model.Usa().IsEnabled(kUsaChannel06));

    // The host gets one enable-changed notice with empty text, the USA group code and the
    // channel's index.
    QCOMPARE(m_fixture->host.labels.size(), std::size_t(1));
    const ChannelNotice& notice = m_fixture->host.labels.front();
    QCOMPARE(notice.kind, ChannelNotice::kChannelEnableChanged);
    QVERIFY(notice.text.isEmpty());
    QCOMPARE(notice.groupCode, kGroupUsa);
    QCOMPARE(notice.channelIndex, kUsaChannel06);

    // Leaving the view checks and writes the groups: the dependent flags are cleared in the image.
    m_view->OnViewStore();
    QCOMPARE(image[kGroupFlags] & kGroupFlagBits, 0);
}

void HChannelIndividualViewTest::duplexToggleMovesReceiveFrequency()
{
    ShowUsa(kUsaChannel20);
    // Channel 20 opens in duplex with distinct TX and RX, and RX cannot be typed while duplex is
    // on.
    QVERIFY(m_view->DuplexBox()->isChecked());
    QVERIFY(m_view->DuplexBox()->isEnabled());
    QCOMPARE(m_view->TxFrequencyBox()->text(), QStringLiteral("157.000"));
    QCOMPARE(m_view->RxFrequencyBox()->text(), QStringLiteral("161.600"));
    QVERIFY(!m_view->RxFrequencyBox()->isEnabled());

    // Turning duplex off shows RX equal to TX, but the entry keeps 161,600,000 as its RX, so
    // turning duplex back on shows 161.600 again without retyping.
    ClickBox(m_view->DuplexBox());
    QCOMPARE(m_view->RxFrequencyBox()->text(), QStringLiteral("157.000"));
    QCOMPARE(UsaEntry(kUsaChannel20).GetField(ChannelField::Duplex), 0);
    QCOMPARE(UsaEntry(kUsaChannel20).GetField(ChannelField::RxFrequency), 161'600'000);

    ClickBox(m_view->DuplexBox());
    QCOMPARE(m_view->RxFrequencyBox()->text(), QStringLiteral("161.600"));
    QCOMPARE(UsaEntry(kUsaChannel20).GetField(ChannelField::Duplex), 1);
}

void HChannelIndividualViewTest::fixedChannelKeepsPowerAndDuplex()
{
    QVERIFY(UsaEntry(kUsaChannel70).IsEnabled());
    ShowUsa(kUsaChannel70);
    QVERIFY(m_view->EnableBox()->isChecked());
    QVERIFY(!m_view->TxPowerList()->isEnabled());
    QVERIFY(!m_view->DuplexBox()->isEnabled());

    // Showing another channel unlocks the power list again, so the lock does not carry over from
    // the previous show.
    ShowUsa(kUsaChannel06);
    QVERIFY(m_view->TxPowerList()->isEnabled());
}

void HChannelIndividualViewTest::expChannelHidesScanAndCopiesPower()
{
    ShowExp(kExpOnlyEnabled);
    // EXP channels have no scan memory: the box is hidden, not just disabled, and it shows again
    // for a USA channel.
    QVERIFY(m_view->ScanMemoryBox()->isHidden());
    QVERIFY(m_view->TxFrequencyBox()->isEnabled());
    QCOMPARE(m_view->TxPowerList()->currentText(), QStringLiteral("Normal"));

    // After the store, Low is written to TxPower and to both power copies of the EXP entry.
    ChooseByKeys(m_view->TxPowerList(), QStringLiteral("Low"));
    m_view->OnViewStore();
    const HChannelEntryBase& entry = ExpEntry(kExpOnlyEnabled);
    QCOMPARE(entry.GetField(ExpChannelField::TxPower), kPowerLow);
    QCOMPARE(entry.GetField(ExpChannelField::IntlPowerCopy), kPowerLow);
    QCOMPARE(entry.GetField(ExpChannelField::UsaPowerCopy), kPowerLow);

    ShowUsa(kUsaChannel06);
    QVERIFY(!m_view->ScanMemoryBox()->isHidden());
}

void HChannelIndividualViewTest::expFrequencyIsStoredOnRaster()
{
    ShowExp(kExpOnlyEnabled);
    // On Enter, 157.4371 is shown as 157.425, the raster value the store later keeps as
    // 157,425,000.
    TypeAndEnter(m_view->TxFrequencyBox(), QStringLiteral("157.4371"));
    QCOMPARE(m_view->TxFrequencyBox()->text(), QStringLiteral("157.425"));
    // The typed 170 does not survive the store: 163,575,000 is kept, 6.15 MHz above the stored TX.
    TypeAndEnter(m_view->RxFrequencyBox(), QStringLiteral("170"));
    m_view->OnViewStore();
    QCOMPARE(ExpEntry(kExpOnlyEnabled).GetField(ExpChannelField::TxFrequency), 157'425'000);
    QCOMPARE(ExpEntry(kExpOnlyEnabled).GetField(ExpChannelField::RxFrequency), 163'575'000);
}

void HChannelIndividualViewTest::expChannelNumberIsStoredUpperCase()
{
    ShowExp(kExpOnlyEnabled);
    // Typed but never committed with Enter: leaving the view still takes it over.
    QLineEdit* number = m_view->ChannelDisplayBox();
    // Ctrl+A selects the field's text so the typed characters replace it.
    QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
    // Four characters are typed, but the stored text is upper-cased and holds only the first
    // three.
    QTest::keyClicks(number, QStringLiteral("7la9"));
    m_view->OnViewStore();
    QCOMPARE(ExpEntry(kExpOnlyEnabled).GetText(kTextDisplay), std::string("7LA"));
}

// QTEST_MAIN builds the application object the widgets need and runs each private slot as a test.
QTEST_MAIN(HChannelIndividualViewTest)
#include "HChannelIndividualViewTest.moc"

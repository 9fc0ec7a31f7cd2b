/*
 * Tests the available channel group view on an EditViewFixture whose tree host counts rebuilds.
 * Each test calls Open for a product type and may change the raw image first. It then edits the
 * view's group boxes and lists, and reads the result from the params object, or from the image
 * after OnViewStore. Unchecking a group rebuilds the tree, and Open wires that rebuild to store
 * the view and show it again, as the frame's answer does.
 */
#include "EditViewFixture.h"

#include "ChannelGroup.h"
#include "HAvailableChannelParams.h"
#include "HChannelEntry.h"
#include "HExpChannelParams.h"
#include "HValueListCombo.h"
#include "HWXChannelParams.h"
#include "views/HAvailableChView.h"

#include <memory>

namespace {

using Params = HAvailableChannelParams;

constexpr int kGroupEnables = 0x34;  // inverted: a set bit disables the group
// Bits 5 and 4 of the group enables. INTL's is 0x20, and setting the pair switches off both INTL
// and CANADA.
constexpr int kIntlCanadaOff = 0x30;
constexpr int kWeatherOffBit = 0x80;
constexpr int kWeatherFlag = 0x18;  // bit 3
constexpr int kGroupFlags = 0x19;   // bits 7, 6, 3
constexpr int kUsaPriority = 0x14;
constexpr int kStoredPresetsUsa = 0x89;
constexpr int kWeatherScanBitmap = 0x87;  // inverted: a clear bit puts the channel in scan memory
constexpr int kUsaChannel06 = 9;          // enabled in USA, not a fixed preset
constexpr int kExpOffBit = 0x08;          // the built-in image offers every group but EXP

// The lists of each group: TX TOT, Priority CH (marine groups), Status Icon.
QList<int> ListsOfGroup(int group)
{
    // Group 0 has lists 0, 4 and 7, while group 3 has only lists 3 and 10, since it has no
    // priority channel list.
    return group < 3 ? QList<int>{group, group + 4, group + 7} : QList<int>{group, group + 7};
}

}  // namespace

class HAvailableChViewTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void listsOfferTheirChoices();
    void lastNationalGroupIsRefused();
    void uncheckingGroupDisablesItsListsAndRebuildsTree();
    void disabledExpGroupLeavesScanMemory();
    void disabledWeatherGroupClearsFlagAndScanMemory();
    void weatherGroupIsHiddenFor62B();
    void priorityChannelOutsideListBecomesOff();
    void priorityChannelChosenFromPresets();

private:
    void Open(int productType = kProductType62A, const std::function<void(RadioImage&)>& prepare = {});
    Params& ParamsObject() { return m_fixture->model.AvailableChannel(); }

    std::unique_ptr<EditViewFixture> m_fixture;
    std::unique_ptr<HAvailableChView> m_view;
};

void HAvailableChViewTest::cleanup()
{
    m_view.reset();
    m_fixture.reset();
}

// A document of the given type whose image the test may change first, and the view shown on it
// with the frame's answer to a group change: the tree is rebuilt and this view's item selected
// again, which stores the view and shows it afresh.
void HAvailableChViewTest::Open(int productType, const std::function<void(RadioImage&)>& prepare)
{
    m_fixture = std::make_unique<EditViewFixture>(productType);
    // The image is changed before the view is built, and Reload makes the params follow the
    // changed bytes.
    if (prepare) {
        prepare(m_fixture->model.Image());
        m_fixture->Reload();
    }
    m_view = std::make_unique<HAvailableChView>(m_fixture->context);
    m_view->OnDocumentUpdate();
    m_fixture->host.onRebuild = [this] {
        m_view->OnViewStore();
        m_view->OnViewShow({});
    };
    m_view->OnViewShow({});
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void HAvailableChViewTest::listsOfferTheirChoices()
{
    Open();
    // Lists 0, 3, 7 and 10 offer only OFF and ON, and the priority lists 4 to 6 begin with OFF.
    for (int j : {0, 3, 7, 10}) {
        QCOMPARE(m_view->List(j)->count(), 2);
        QCOMPARE(m_view->List(j)->itemText(0), QStringLiteral("OFF"));
        QCOMPARE(m_view->List(j)->itemText(1), QStringLiteral("ON"));
    }
    for (int j : {4, 5, 6})
        QCOMPARE(m_view->List(j)->itemText(0), QStringLiteral("OFF"));
    // In the built-in image every group is on except EXP, and only EXP's lists are disabled.
    for (int group = 0; group < HAvailableChView::kGroupCount; ++group)
        QCOMPARE(m_view->GroupBox(group)->isChecked(), group != Params::kExpEnable);
    for (int j = 0; j < HAvailableChView::kListCount; ++j)
        QCOMPARE(m_view->List(j)->isEnabled(), !ListsOfGroup(Params::kExpEnable).contains(j));
    QVERIFY(!m_view->GroupBox(HAvailableChView::kWeatherGroup)->isHidden());
}

void HAvailableChViewTest::lastNationalGroupIsRefused()
{
    Open(kProductType62A, [](RadioImage& image) { image[kGroupEnables] |= kIntlCanadaOff; });
    QVERIFY(!m_view->GroupBox(Params::kIntlEnable)->isChecked());
    QVERIFY(!m_view->GroupBox(Params::kCanadaEnable)->isChecked());

    // With INTL and CANADA off, USA is the last national group. Unchecking it is refused with only
    // an illegal action message and no rebuild, and both the box and the value stay on.
    ClickBox(m_view->GroupBox(Params::kUsaEnable));
    QVERIFY(OnlyIllegalAction(m_fixture->ui));
    QVERIFY(m_view->GroupBox(Params::kUsaEnable)->isChecked());
    QCOMPARE(m_fixture->host.rebuilds, 0);
    QCOMPARE(ParamsObject().GetValue(Params::kUsaEnable), 1);
    for (int j : ListsOfGroup(Params::kUsaEnable))
        QVERIFY(m_view->List(j)->isEnabled());
}

void HAvailableChViewTest::uncheckingGroupDisablesItsListsAndRebuildsTree()
{
    // 0xC8 sets all three group flags, and disabling INTL must clear every one of them.
    Open(kProductType62A, [](RadioImage& image) { image[kGroupFlags] |= 0xC8; });
    QCOMPARE(ParamsObject().GetValue(Params::kGroupFlagA), 1);

    ClickBox(m_view->GroupBox(Params::kIntlEnable));
    QVERIFY(m_fixture->ui.messages.isEmpty());
    QCOMPARE(m_fixture->host.rebuilds, 1);
    QVERIFY(!m_view->GroupBox(Params::kIntlEnable)->isChecked());
    for (int j : ListsOfGroup(Params::kIntlEnable))
        QVERIFY(!m_view->List(j)->isEnabled());
    for (int j : ListsOfGroup(Params::kUsaEnable) + ListsOfGroup(Params::kCanadaEnable))
        QVERIFY(m_view->List(j)->isEnabled());
    // The store that came with the rebuild wrote the enable into the image.
    QVERIFY(m_fixture->model.Image()[kGroupEnables] & 0x20);
    QCOMPARE(ParamsObject().GetValue(Params::kGroupFlagA), 0);
    QCOMPARE(ParamsObject().GetValue(Params::kGroupFlagB), 0);
    QCOMPARE(ParamsObject().GetValue(Params::kGroupFlagC), 0);

    // Checking the group again rebuilds the tree a second time and enables its lists once more.
    ClickBox(m_view->GroupBox(Params::kIntlEnable));
    QCOMPARE(m_fixture->host.rebuilds, 2);
    for (int j : ListsOfGroup(Params::kIntlEnable))
        QVERIFY(m_view->List(j)->isEnabled());
}

void HAvailableChViewTest::disabledExpGroupLeavesScanMemory()
{
    Open(kProductType62A, [](RadioImage& image) { image[kGroupEnables] &= ~kExpOffBit; });
    QVERIFY(m_view->GroupBox(Params::kExpEnable)->isChecked());
    HExpChannelParams& exp = m_fixture->model.Exp();
    // Channels 0 and 7 are put in scan memory, and storing with EXP disabled must take every EXP
    // channel out of it.
    exp.SetField(0, ExpChannelField::ScanMemory, 1);
    exp.SetField(7, ExpChannelField::ScanMemory, 1);

    ClickBox(m_view->GroupBox(Params::kExpEnable));
    for (int j : ListsOfGroup(Params::kExpEnable))
        QVERIFY(!m_view->List(j)->isEnabled());
    m_view->OnViewStore();
    for (int i = 0; i < kExpChannelCount; ++i)
        QCOMPARE(exp.GetField(i, ExpChannelField::ScanMemory), 0);
}

void HAvailableChViewTest::disabledWeatherGroupClearsFlagAndScanMemory()
{
    Open(kProductType62A, [](RadioImage& image) { image[kWeatherFlag] |= 0x08; });
    HWXChannelParams& weather = m_fixture->model.WX();
    weather.SetField(2, ChannelField::ScanMemory, 1);
    // Encoding writes channel 2's scan memory as a cleared bit 0x04 in the inverted bitmap.
    weather.Encode(m_fixture->model.Image());
    QCOMPARE(m_fixture->model.Image()[kWeatherScanBitmap] & 0x04, 0);

    ClickBox(m_view->GroupBox(HAvailableChView::kWeatherGroup));
    m_view->OnViewStore();
    const RadioImage& image = m_fixture->model.Image();
    // Disabling the group clears bit 3 of the flag byte and sets the weather off bit. It also
    // takes channel 2 out of scan memory, which sets bit 0x04 again.
    QCOMPARE(image[kWeatherFlag] & 0x08, 0);
    QVERIFY(image[kGroupEnables] & kWeatherOffBit);
    QCOMPARE(weather.GetField(2, ChannelField::ScanMemory), 0);
    QCOMPARE(image[kWeatherScanBitmap] & 0x04, 0x04);
    // It lasts: the document's next encode writes the same.
    m_fixture->model.EncodeAllParams();
    QCOMPARE(m_fixture->model.Image()[kWeatherScanBitmap] & 0x04, 0x04);
}

void HAvailableChViewTest::weatherGroupIsHiddenFor62B()
{
    Open(kProductType62B);
    // A 62B has no weather group: the box is hidden and unchecked, and storing writes the group as
    // disabled.
    QVERIFY(!m_view->GroupBox(HAvailableChView::kWeatherGroup)->isVisibleTo(m_view.get()));
    QVERIFY(!m_view->GroupBox(HAvailableChView::kWeatherGroup)->isChecked());
    m_view->OnViewStore();
    QCOMPARE(ParamsObject().GetValue(Params::kWxEnable), 0);
    QVERIFY(m_fixture->model.Image()[kGroupEnables] & kWeatherOffBit);
}

void HAvailableChViewTest::priorityChannelOutsideListBecomesOff()
{
    // Channel 06 is usable in USA but is no preset, so the list does not offer it.
    Open(kProductType62A, [](RadioImage& image) { image[kUsaPriority] = kUsaChannel06; });
    QCOMPARE(ParamsObject().GetValue(Params::kUsaPriority), kUsaChannel06);
    QCOMPARE(m_view->List(4)->currentText(), QStringLiteral("OFF"));
    m_view->OnViewStore();
    // A priority channel that the list cannot show is stored as no priority channel.
    QCOMPARE(int(m_fixture->model.Image()[kUsaPriority]), Params::kNoPriorityChannel);
}

void HAvailableChViewTest::priorityChannelChosenFromPresets()
{
    // Channel 06 is put among the stored USA presets, so the priority list offers it.
    Open(kProductType62A, [](RadioImage& image) {
        image[kUsaPriority] = Params::kNoPriorityChannel;
        image[kStoredPresetsUsa] = 0x00;
        image[kStoredPresetsUsa + 1] = kUsaChannel06;
    });
    HValueListCombo* usaPriority = m_view->List(4);
    QCOMPARE(usaPriority->currentText(), QStringLiteral("OFF"));
    const int entry = usaPriority->findData(kUsaChannel06);
    // Entry 0 is OFF, so the channel must be found at a later entry whose text starts with its
    // number.
    QVERIFY(entry > 0);
    QVERIFY(usaPriority->itemText(entry).startsWith(QStringLiteral("06")));

    ChooseByKeys(usaPriority, usaPriority->itemText(entry));
    m_view->OnViewStore();
    QCOMPARE(int(m_fixture->model.Image()[kUsaPriority]), kUsaChannel06);
}

QTEST_MAIN(HAvailableChViewTest)
#include "HAvailableChViewTest.moc"

// The editing views inside the whole program: edits reach the document when the user moves on to
// another tree item, and survive a save and a reopen.
#include "EditViewFixture.h"

#include "ChannelGroup.h"
#include "CommandIds.h"
#include "HAvailableChannelParams.h"
#include "HChannelEntry.h"
#include "HChoiceCombo.h"
#include "HFreqEdit.h"
#include "HLeftTreeView.h"
#include "HPadEdit.h"
#include "HUsaChannelParams.h"
#include "HWXChannelParams.h"
#include "NavItems.h"
#include "ProgramFixture.h"
#include "views/HATISView.h"
#include "views/HAvailableChView.h"
#include "views/HChannelIndividualView.h"
#include "views/HCommonView.h"
#include "views/HWXChannelView.h"

#include <QAction>

#include <memory>

namespace {

// Index into the USA channel table. Adding it to NavItem::FirstUsaChannel gives the channel's tree
// item, and the same index reads its fields from the model.
constexpr int kUsaChannel06 = 9;  // enabled in USA, simplex in the built-in image, may be duplex
constexpr int kWeather04 = 3;

}  // namespace

// Runs each test on a whole program. init gives every test a fresh ProgramFixture with a new
// document, and cleanup destroys it, so no edit carries over from one test to the next.
class EditingRoundTripTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void editsAreStoredWhenSwitchingView();
    void editsSurviveSaveAndReopen();

private:
    void ClickItem(int navItemId) { m_program->ClickItem(navItemId); }
    // Returns the frame's view of the given kind only while it is visible, else null, so a check
    // on the result confirms that the last tree click brought that view up.
    template<class View> View* Visible(ViewKind kind)
    {
        auto* view = static_cast<View*>(m_program->frame->View(kind));
        return view && view->isVisible() ? view : nullptr;
    }
    void MakeEdits();
    // Fires the frame's action for the command, the same path a menu choice takes.
    void Trigger(int commandId) { m_program->frame->Action(commandId)->trigger(); }

    std::unique_ptr<ProgramFixture> m_program;
};

void EditingRoundTripTest::init()
{
    m_program = std::make_unique<ProgramFixture>();
    QVERIFY(m_program->StartWithNewDocument());
}

void EditingRoundTripTest::cleanup()
{
    m_program.reset();
}

void EditingRoundTripTest::editsAreStoredWhenSwitchingView()
{
    HImageModel& model = m_program->model;

    ClickItem(NavItem::FirstUsaChannel + kUsaChannel06);
    auto* channel = Visible<HChannelIndividualView>(ViewKind::ChannelIndividual);
    QVERIFY(channel);
    ClickBox(channel->DuplexBox());
    // Nothing is stored when the box is clicked; only moving to another tree item makes the view
    // store. The duplex field goes from 0 to 1.
    ClickItem(NavItem::CommonSetup);
    QCOMPARE(model.Usa().GetField(kUsaChannel06, ChannelField::Duplex), 1);

    auto* common = Visible<HCommonView>(ViewKind::Common);
    QVERIFY(common);
    ChooseByKeys(common->ScanResumeList(), QStringLiteral("3  secs"));
    ClickItem(NavItem::AtisSetup);
    // The choice "3  secs" must arrive as the value 3 in bits 2-3 of byte 0x31 of the image.
    QCOMPARE((model.Image()[0x31] >> 2) & 3, 3);

    auto* atis = Visible<HATISView>(ViewKind::ATIS);
    QVERIFY(atis);
    atis->CodeBox()->setFocus();
    // Ctrl+A selects the box's text, so the typed digits replace it instead of being added to it.
    QTest::keyClick(atis->CodeBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(atis->CodeBox(), QStringLiteral("12345"));
    ClickItem(NavItem::Weather);
    // The code is padded with zeros to 1234500000 and kept two digits to a byte, so its first byte
    // holds 12 and its third holds 50.
    QCOMPARE(int(model.Image()[0x1131]), 12);
    QCOMPARE(int(model.Image()[0x1133]), 50);

    auto* weather = Visible<HWXChannelView>(ViewKind::WXChannel);
    QVERIFY(weather);
    ClickBox(weather->EnableBox(kWeather04));
    ClickItem(NavItem::AvailableChGroupSetup);
    QCOMPARE(model.WX().GetField(kWeather04, ChannelField::Enable), 0);

    auto* groups = Visible<HAvailableChView>(ViewKind::AvailableCh);
    QVERIFY(groups);
    // Unchecking a group rebuilds the tree at once. The INTL item disappears, the selection stays
    // on this view, and the enable is stored without a further tree click.
    ClickBox(groups->GroupBox(HAvailableChannelParams::kIntlEnable));
    QVERIFY(!m_program->frame->TreeView()->FindItem(NavItem::Intl));
    QCOMPARE(m_program->frame->TreeView()->SelectedItemId(), NavItem::AvailableChGroupSetup);
    QCOMPARE(model.AvailableChannel().GetValue(HAvailableChannelParams::kIntlEnable), 0);
}

void EditingRoundTripTest::MakeEdits()
{
    ClickItem(NavItem::FirstUsaChannel + kUsaChannel06);
    ClickBox(Visible<HChannelIndividualView>(ViewKind::ChannelIndividual)->DuplexBox());
    ClickItem(NavItem::Weather);
    ClickBox(Visible<HWXChannelView>(ViewKind::WXChannel)->EnableBox(kWeather04));
    ClickItem(NavItem::CommonSetup);
    ChooseByKeys(Visible<HCommonView>(ViewKind::Common)->ScanResumeList(), QStringLiteral("OFF"));
    ClickItem(NavItem::AvailableChGroupSetup);
    ClickBox(Visible<HAvailableChView>(ViewKind::AvailableCh)->GroupBox(HAvailableChannelParams::kCanadaEnable));
    ClickItem(NavItem::AtisSetup);
    auto* atis = Visible<HATISView>(ViewKind::ATIS);
    ClickBox(atis->GroupBox(1));
    // Typed and saved straight away with the keyboard: the focus never leaves the box.
    atis->CodeBox()->setFocus();
    QTest::keyClick(atis->CodeBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(atis->CodeBox(), QStringLiteral("987"));
}

void EditingRoundTripTest::editsSurviveSaveAndReopen()
{
    RecordingUiServices& ui = m_program->ui;
    const QString path = m_program->PathOf(QStringLiteral("edited.vlm"));
    MakeEdits();
    ui.saveFileNames << path;
    // Ctrl+S on the code box saves through the keyboard shortcut while the ATIS edit is still
    // unstored, and the save dialog returns the queued path.
    QTest::keyClick(Visible<HATISView>(ViewKind::ATIS)->CodeBox(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFile::exists(path));

    // A new document forgets every edit; opening the file brings them back.
    ui.answers << MessageAnswer::No;
    // A No is queued before each command for its save question. The duplex field back at 0 shows
    // that the new document dropped the edits.
    Trigger(CommandId::FileNew);
    QCOMPARE(m_program->model.Usa().GetField(kUsaChannel06, ChannelField::Duplex), 0);
    ui.answers << MessageAnswer::No;
    ui.openFileNames << path;
    Trigger(CommandId::FileOpen);
    QCOMPARE(m_program->document.PathName(), path);

    ClickItem(NavItem::FirstUsaChannel + kUsaChannel06);
    auto* channel = Visible<HChannelIndividualView>(ViewKind::ChannelIndividual);
    // The duplex box comes back checked, and the view shows the receive frequency 160.900 for
    // channel 06.
    QVERIFY(channel->DuplexBox()->isChecked());
    QCOMPARE(channel->RxFrequencyBox()->text(), QStringLiteral("160.900"));

    ClickItem(NavItem::Weather);
    QVERIFY(!Visible<HWXChannelView>(ViewKind::WXChannel)->EnableBox(kWeather04)->isChecked());

    ClickItem(NavItem::CommonSetup);
    QCOMPARE(Visible<HCommonView>(ViewKind::Common)->ScanResumeList()->currentText(), QStringLiteral("OFF"));

    ClickItem(NavItem::AvailableChGroupSetup);
    QVERIFY(!Visible<HAvailableChView>(ViewKind::AvailableCh)
                 ->GroupBox(HAvailableChannelParams::kCanadaEnable)
                 ->isChecked());
    // With CANADA disabled in the saved file, its tree item is also missing after the reopen.
    QVERIFY(!m_program->frame->TreeView()->FindItem(NavItem::Canada));

    ClickItem(NavItem::AtisSetup);
    auto* atis = Visible<HATISView>(ViewKind::ATIS);
    // "987" comes back padded with zeros to ten digits.
    QCOMPARE(atis->CodeBox()->text(), QStringLiteral("9870000000"));
    QVERIFY(atis->GroupBox(1)->isChecked());
    QVERIFY(!atis->GroupBox(0)->isChecked());
}

QTEST_MAIN(EditingRoundTripTest)
#include "EditingRoundTripTest.moc"

// Undo and Redo in the whole program: every kind of edit a view stores is one step, taken back and
// done again byte for byte, with the tree and the views following.
#include "EditViewFixture.h"

#include "CommandIds.h"
#include "FakePortTree.h"
#include "HLeftTreeView.h"
#include "HValueEdit.h"
#include "NavItems.h"
#include "ProgramFixture.h"
#include "views/ControlIds.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <memory>

namespace {

constexpr int kUsaChannel06 = NavItem::FirstUsaChannel + 9;  // enabled, simplex, may be duplex
constexpr int kExp1 = NavItem::FirstExpChannel;              // the only enabled EXP channel

// One edit as a user makes it: the item to open, the control and what to do with it (a click for
// a check box, the entry to choose in a list, the text to type into a box before Enter), and the
// name the Edit menu gives the step.
struct EditCase {
    const char* tag;
    int navItemId;
    ViewKind view;
    int controlId;
    const char* input;
    const char* label;
};

const EditCase kEdits[] = {
    {"channel enable", kUsaChannel06, ViewKind::ChannelIndividual, ControlId::ChannelEnable, "", "CH Enable of USA 06"},
    {"channel power", kUsaChannel06, ViewKind::ChannelIndividual, ControlId::TxPower, "Low", "TX Power of USA 06"},
    {"channel duplex", kUsaChannel06, ViewKind::ChannelIndividual, ControlId::Duplex, "", "Duplex of USA 06"},
    {"channel scan memory", kUsaChannel06, ViewKind::ChannelIndividual, ControlId::ScanMemory, "",
     "Scan Memory of USA 06"},
    {"EXP number", kExp1, ViewKind::ChannelIndividual, ControlId::ChannelDisplay, "12a", "CH Display of EXP1"},
    {"EXP TX frequency", kExp1, ViewKind::ChannelIndividual, ControlId::TxFrequency, "157.4371",
     "TX Frequency of EXP1"},
    {"EXP RX frequency", kExp1, ViewKind::ChannelIndividual, ControlId::RxFrequency, "161.5", "RX Frequency of EXP1"},
    {"group enable", NavItem::AvailableChGroupSetup, ViewKind::AvailableCh, ControlId::FirstGroupEnable + 1, "",
     "INTL of Available CH Group Setup"},
    {"TX TOT", NavItem::AvailableChGroupSetup, ViewKind::AvailableCh, ControlId::FirstTxTot + 1, "OFF",
     "TX TOT of INTL"},
    {"priority channel", NavItem::AvailableChGroupSetup, ViewKind::AvailableCh, ControlId::FirstPriorityChannel, "OFF",
     "Priority CH of USA"},
    {"status icon", NavItem::AvailableChGroupSetup, ViewKind::AvailableCh, ControlId::LastStatusIcon, "OFF",
     "Status Icon of EXP CH"},
    {"scan resume time", NavItem::CommonSetup, ViewKind::Common, ControlId::ScanResumeTime, "3  secs",
     "SCAN Resume Time"},
    {"ATIS group", NavItem::AtisSetup, ViewKind::ATIS, ControlId::FirstAtisGroup + 1, "",
     "INTL of Usable ATIS CH Group"},
    {"ATIS code", NavItem::AtisSetup, ViewKind::ATIS, ControlId::AtisCode, "12345", "ATIS Code"},
    {"weather enable", NavItem::Weather, ViewKind::WXChannel, ControlId::FirstWeatherEnable + 3, "", "Enable of WX04"},
    {"weather scan", NavItem::Weather, ViewKind::WXChannel, ControlId::FirstWeatherScan + 3, "", "Scan of WX04"},
};

// What a control shows: a box's check, a list's entry, an edit box's text.
QString Shown(const QWidget* control)
{
    if (const auto* box = qobject_cast<const QCheckBox*>(control))
        return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return list->currentText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    return {};
}

}  // namespace

class UndoRedoTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyKindOfEditIsTakenBackAndDoneAgain_data();
    void everyKindOfEditIsTakenBackAndDoneAgain();
    void stepsAreTakenBackAndDoneAgainInOrderByKeyboard();
    void editsThatChangeNothingAddNoStep();
    void editsOfOneControlInARowAreOneStep();
    void editsOfTwoControlsInOneGoAreTwoSteps();
    void anEditNotYetStoredIsTheOneTakenBack();
    void replacingTheDocumentClearsTheHistory_data();
    void replacingTheDocumentClearsTheHistory();
    void aTransferClearsTheHistoryAndBlocksUndoWhileItRuns();
    void undoIsBlockedWhileTheReportPrints();
    void undoAfterSaveStillWorks();

private:
    HImageModel& Model() { return m_program->model; }
    CMainFrame& Frame() { return *m_program->frame; }
    QAction* Undo() { return Frame().Action(CommandId::EditUndo); }
    QAction* Redo() { return Frame().Action(CommandId::EditRedo); }
    QWidget* Control(ViewKind view, int controlId) { return Frame().View(view)->EditableControl(controlId); }
    // Opens the item and makes the edit as a user would; the store that follows the edit runs.
    QWidget* MakeEdit(const EditCase& edit);
    // Lets the events posted by an edit run, as the program's event loop does between two keys.
    static void Settle() { QCoreApplication::processEvents(); }
    void ExpectNoStep();

    FakePortTree m_ports;  // what the transfer's port is checked against
    std::unique_ptr<ProgramFixture> m_program;
};

void UndoRedoTest::init()
{
    m_program = std::make_unique<ProgramFixture>(m_ports);
    m_program->WriteFile(QStringLiteral("default62A.vlm"), DocumentFixture::ImageWithAllGroups());
    QVERIFY(m_program->StartWithNewDocument());
    m_program->ui.messages.clear();
}

void UndoRedoTest::cleanup()
{
    m_program.reset();
}

QWidget* UndoRedoTest::MakeEdit(const EditCase& edit)
{
    m_program->ClickItem(edit.navItemId);
    QWidget* control = Control(edit.view, edit.controlId);
    if (!control || !control->isVisible() || !control->isEnabled()) {
        qWarning("control %d cannot be edited", edit.controlId);
        return nullptr;
    }
    const QString input = QString::fromLatin1(edit.input);
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        ClickBox(box);
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        list->setFocus();
        ChooseByKeys(list, input);
    } else if (auto* text = qobject_cast<HValueEdit*>(control)) {
        text->setFocus();
        TypeAndEnter(text, input);
    }
    Settle();
    return control;
}

void UndoRedoTest::ExpectNoStep()
{
    Settle();
    QVERIFY(!Frame().EditHistory().CanUndo());
    QVERIFY(!Undo()->isEnabled());
    QCOMPARE(Undo()->text(), QStringLiteral("&Undo"));
}

void UndoRedoTest::everyKindOfEditIsTakenBackAndDoneAgain_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < std::size(kEdits); ++i)
        QTest::newRow(kEdits[i].tag) << static_cast<int>(i);
}

// Edit, leave the view, undo: the image as it was and the view showing the old value with its
// control focused; redo: the image as it was after the edit.
void UndoRedoTest::everyKindOfEditIsTakenBackAndDoneAgain()
{
    QFETCH(int, row);
    const EditCase& edit = kEdits[row];
    const QString label = QString::fromLatin1(edit.label);
    HLeftTreeView* tree = Frame().TreeView();
    const int treeItems = tree->topLevelItem(1)->childCount();

    m_program->ClickItem(edit.navItemId);
    const RadioImage before = Model().EncodedImage();
    const QString oldValue = Shown(Control(edit.view, edit.controlId));
    QWidget* control = MakeEdit(edit);
    QVERIFY(control);
    const QString newValue = Shown(control);
    QVERIFY(newValue != oldValue);
    QVERIFY(Undo()->isEnabled());
    QCOMPARE(Undo()->text(), "&Undo " + label);
    QCOMPARE(Undo()->toolTip(), "Undo " + label);
    QVERIFY(!Redo()->isEnabled());

    m_program->ClickItem(NavItem::General);
    const RadioImage after = Model().EncodedImage();
    QVERIFY(after != before);

    Undo()->trigger();
    QVERIFY(Model().Image() == before);
    QCOMPARE(tree->SelectedItemId(), edit.navItemId);
    QVERIFY(Frame().View(edit.view)->isVisible());
    QCOMPARE(Shown(control), oldValue);
    QCOMPARE(QApplication::focusWidget(), control);
    QCOMPARE(tree->topLevelItem(1)->childCount(), treeItems);
    QVERIFY(!Undo()->isEnabled());
    QVERIFY(Redo()->isEnabled());
    QCOMPARE(Redo()->text(), "&Redo " + label);

    Redo()->trigger();
    QVERIFY(Model().Image() == after);
    QCOMPARE(tree->SelectedItemId(), edit.navItemId);
    QCOMPARE(Shown(control), newValue);
    QCOMPARE(QApplication::focusWidget(), control);
    QVERIFY(Undo()->isEnabled());
    QVERIFY(!Redo()->isEnabled());
}

// Three views edited, Ctrl+Z three times: each step back in turn, the tree and the views following;
// then Ctrl+Y and Ctrl+Shift+Z forward again.
void UndoRedoTest::stepsAreTakenBackAndDoneAgainInOrderByKeyboard()
{
    const EditCase& groupEnable = kEdits[7];
    const EditCase steps[] = {kEdits[1], groupEnable, kEdits[13]};
    std::vector<RadioImage> pictures{Model().EncodedImage()};
    for (const EditCase& step : steps) {
        QVERIFY(MakeEdit(step));
        pictures.push_back(Model().EncodedImage());
    }
    QVERIFY(!Frame().TreeView()->FindItem(NavItem::Intl));

    for (int i = 2; i >= 0; --i) {
        QCOMPARE(Undo()->text(), QStringLiteral("&Undo ") + steps[i].label);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY2(Model().Image() == pictures[static_cast<std::size_t>(i)], steps[i].tag);
        QCOMPARE(Frame().TreeView()->SelectedItemId(), steps[i].navItemId);
        QCOMPARE(QApplication::focusWidget(), Control(steps[i].view, steps[i].controlId));
    }
    QVERIFY(!Undo()->isEnabled());
    QVERIFY(Frame().TreeView()->FindItem(NavItem::Intl));
    auto* power = qobject_cast<QComboBox*>(Control(ViewKind::ChannelIndividual, ControlId::TxPower));
    QCOMPARE(power->currentText(), QStringLiteral("Normal"));

    const QKeyCombination forward[] = {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(Redo()->text(), QStringLiteral("&Redo ") + steps[i].label);
        QTest::keyClick(QApplication::focusWidget(), forward[i].key(), forward[i].keyboardModifiers());
        QVERIFY2(Model().Image() == pictures[static_cast<std::size_t>(i) + 1], steps[i].tag);
    }
    QVERIFY(!Redo()->isEnabled());
    QVERIFY(!Frame().TreeView()->FindItem(NavItem::Intl));
}

// A store that changes nothing and a store the view refuses ("It is Illegal action.") leave no
// step behind.
void UndoRedoTest::editsThatChangeNothingAddNoStep()
{
    // The same value chosen again, the same text committed again.
    QVERIFY(MakeEdit({"same time", NavItem::CommonSetup, ViewKind::Common, ControlId::ScanResumeTime, "1  secs", ""}));
    QVERIFY(MakeEdit({"same code", NavItem::AtisSetup, ViewKind::ATIS, ControlId::AtisCode, "0", ""}));
    QVERIFY(MakeEdit({"same frequency", kExp1, ViewKind::ChannelIndividual, ControlId::TxFrequency, "156", ""}));
    m_program->ClickItem(NavItem::General);
    ExpectNoStep();

    // The only enabled EXP channel cannot be switched off.
    QVERIFY(MakeEdit({"EXP enable", kExp1, ViewKind::ChannelIndividual, ControlId::ChannelEnable, "", ""}));
    QVERIFY(OnlyIllegalAction(m_program->ui));
    ExpectNoStep();

    // Nor can the last of the three marine groups.
    m_program->ui.messages.clear();
    for (int box : {ControlId::FirstGroupEnable, ControlId::FirstGroupEnable + 1}) {
        QVERIFY(MakeEdit({"group", NavItem::AvailableChGroupSetup, ViewKind::AvailableCh, box, "", ""}));
    }
    const RadioImage twoGroupsOff = Model().EncodedImage();
    QCOMPARE(Frame().EditHistory().UndoCount(), std::size_t(2));
    QVERIFY(MakeEdit({"last group", NavItem::AvailableChGroupSetup, ViewKind::AvailableCh,
                      ControlId::FirstGroupEnable + 2, "", ""}));
    QVERIFY(OnlyIllegalAction(m_program->ui));
    QCOMPARE(Frame().EditHistory().UndoCount(), std::size_t(2));
    QVERIFY(Model().EncodedImage() == twoGroupsOff);
    QCOMPARE(Undo()->text(), QStringLiteral("&Undo INTL of Available CH Group Setup"));
}

// A list stepped through with the arrow keys is one step, a box clicked on and off again none;
// after the view was left, the same control starts a new step.
void UndoRedoTest::editsOfOneControlInARowAreOneStep()
{
    const RadioImage start = Model().EncodedImage();
    m_program->ClickItem(NavItem::CommonSetup);
    auto* list = qobject_cast<QComboBox*>(Control(ViewKind::Common, ControlId::ScanResumeTime));
    list->setFocus();
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(list, Qt::Key_Down);
        Settle();
    }
    QCOMPARE(list->currentText(), QStringLiteral("3  secs"));
    const RadioImage threeSecs = Model().EncodedImage();
    QCOMPARE(Frame().EditHistory().UndoCount(), std::size_t(1));

    const EditCase scanMemory = kEdits[3];
    QVERIFY(MakeEdit(scanMemory));
    QVERIFY(MakeEdit(scanMemory));
    QVERIFY(Model().EncodedImage() == threeSecs);
    QCOMPARE(Frame().EditHistory().UndoCount(), std::size_t(1));

    QVERIFY(MakeEdit({"time again", NavItem::CommonSetup, ViewKind::Common, ControlId::ScanResumeTime, "OFF", ""}));
    QCOMPARE(Frame().EditHistory().UndoCount(), std::size_t(2));
    Undo()->trigger();
    QVERIFY(Model().Image() == threeSecs);
    Undo()->trigger();
    QVERIFY(Model().Image() == start);
    QCOMPARE(list->currentText(), QStringLiteral("1  secs"));
}

// Typing in the code box without Enter, then a click on a group's box: the press takes the focus
// and commits the code, the release ticks the box, with no turn of the event loop in between. Each
// control's change is a step of its own.
void UndoRedoTest::editsOfTwoControlsInOneGoAreTwoSteps()
{
    const RadioImage start = Model().EncodedImage();
    m_program->ClickItem(NavItem::AtisSetup);
    auto* code = qobject_cast<HValueEdit*>(Control(ViewKind::ATIS, 5601));
    auto* canada = qobject_cast<QCheckBox*>(Control(ViewKind::ATIS, 5599));
    code->setFocus();
    QTest::keyClick(code, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(code, QStringLiteral("12345"));
    ClickBox(canada);
    QCOMPARE(QApplication::focusWidget(), canada);
    m_program->ClickItem(NavItem::General);

    QCOMPARE(Frame().EditHistory().UndoCount(), std::size_t(2));
    QCOMPARE(Undo()->text(), QStringLiteral("&Undo CAN of Usable ATIS CH Group"));
    Undo()->trigger();
    QVERIFY(!canada->isChecked());
    QCOMPARE(code->text(), QStringLiteral("1234500000"));
    QCOMPARE(Undo()->text(), QStringLiteral("&Undo ATIS Code"));
    Undo()->trigger();
    QCOMPARE(code->text(), QStringLiteral("0000000000"));
    QVERIFY(Model().Image() == start);
}

// Undo right after an edit that no store has taken yet (the list changed, the view still shown)
// stores it and takes it back.
void UndoRedoTest::anEditNotYetStoredIsTheOneTakenBack()
{
    QVERIFY(MakeEdit(kEdits[0]));
    const RadioImage before = Model().EncodedImage();
    m_program->ClickItem(NavItem::CommonSetup);
    auto* list = qobject_cast<QComboBox*>(Control(ViewKind::Common, ControlId::ScanResumeTime));
    ChooseByKeys(list, QStringLiteral("OFF"));
    QCOMPARE(Undo()->text(), QStringLiteral("&Undo SCAN Resume Time"));

    Undo()->trigger();
    QVERIFY(Model().Image() == before);
    QCOMPARE(list->currentText(), QStringLiteral("1  secs"));
    QCOMPARE(Undo()->text(), QStringLiteral("&Undo CH Enable of USA 06"));
    QCOMPARE(Redo()->text(), QStringLiteral("&Redo SCAN Resume Time"));
}

void UndoRedoTest::replacingTheDocumentClearsTheHistory_data()
{
    QTest::addColumn<int>("commandId");
    QTest::newRow("New") << CommandId::FileNew;
    QTest::newRow("Open") << CommandId::FileOpen;
    QTest::newRow("SV62B") << CommandId::ProductType62B;
}

void UndoRedoTest::replacingTheDocumentClearsTheHistory()
{
    QFETCH(int, commandId);
    const QString other = m_program->WriteFile(QStringLiteral("other.vlm"), DocumentFixture::ImageWithAllGroups());
    QVERIFY(MakeEdit(kEdits[0]));
    Undo()->trigger();
    QVERIFY(MakeEdit(kEdits[11]));
    QVERIFY(Undo()->isEnabled());

    m_program->ui.answers << MessageAnswer::No << MessageAnswer::No;
    m_program->ui.openFileNames << other;
    Frame().Action(commandId)->trigger();
    QVERIFY(!Frame().EditHistory().CanUndo());
    QVERIFY(!Frame().EditHistory().CanRedo());
    QVERIFY(!Undo()->isEnabled());
    QVERIFY(!Redo()->isEnabled());
    QCOMPARE(Undo()->text(), QStringLiteral("&Undo"));
}

// The transfer fails at once (its port, offered a moment before, cannot be opened); its result
// message shows while it runs.
void UndoRedoTest::aTransferClearsTheHistoryAndBlocksUndoWhileItRuns()
{
    m_program->ini.setValue("PortMap/COM1", m_program->PathOf("no-tty"));
    m_ports.SetOpenResult(m_program->PathOf("no-tty").toStdString(), 0);
    m_program->settings.comPort = 1;
    QVERIFY(MakeEdit(kEdits[11]));
    std::vector<bool> undoDuringTransfer;
    m_program->ui.onMessage = [this, &undoDuringTransfer] { undoDuringTransfer.push_back(Undo()->isEnabled()); };

    Frame().Action(CommandId::RadioDownload)->trigger();
    m_program->ui.onMessage = {};
    QCOMPARE(undoDuringTransfer, std::vector<bool>{false});
    QVERIFY(!Frame().EditHistory().CanUndo());
    QVERIFY(!Undo()->isEnabled());
}

void UndoRedoTest::undoIsBlockedWhileTheReportPrints()
{
    QVERIFY(MakeEdit(kEdits[11]));
    const RadioImage edited = Model().EncodedImage();
    QMenu* editMenu = Frame().menuBar()->actions().value(1)->menu();

    m_program->state.printInProgress = true;
    emit editMenu->aboutToShow();
    QVERIFY(!Undo()->isEnabled());
    Frame().OnEditUndo();
    QVERIFY(Model().EncodedImage() == edited);

    m_program->state.printInProgress = false;
    emit editMenu->aboutToShow();
    QVERIFY(Undo()->isEnabled());
    Undo()->trigger();
    QVERIFY(Model().EncodedImage() != edited);
}

// Save keeps the history: the edit is taken back in the document, and the file keeps what was saved.
void UndoRedoTest::undoAfterSaveStillWorks()
{
    const RadioImage before = Model().EncodedImage();
    QVERIFY(MakeEdit(kEdits[13]));
    // The document is the default file, loaded by New: Save asks before it writes over it.
    const QString path = m_program->PathOf(QStringLiteral("default62A.vlm"));
    m_program->ui.answers << MessageAnswer::Yes;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    const QByteArray saved = DocumentFixture::ReadFile(path);
    QCOMPARE(saved.size(), qsizetype(kRadioImageSize));

    QVERIFY(Undo()->isEnabled());
    Undo()->trigger();
    QVERIFY(Model().Image() == before);
    auto* code = qobject_cast<QLineEdit*>(Control(ViewKind::ATIS, ControlId::AtisCode));
    QCOMPARE(code->text(), QStringLiteral("0000000000"));
    QCOMPARE(DocumentFixture::ReadFile(path), saved);
    Redo()->trigger();
    QCOMPARE(m_program->ImageInMemory(), saved);
}

QTEST_MAIN(UndoRedoTest)
#include "UndoRedoTest.moc"

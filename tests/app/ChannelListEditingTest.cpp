// Many channels at once in the channels grid: the switch that shows the switched-off channels,
// selecting several rows, copying them for a spreadsheet, pasting rows back and changing the
// selected channels, each change one step of the edit history.
#include "EditViewFixture.h"

#include "ChannelGroup.h"
#include "CommandIds.h"
#include "HChannelEntry.h"
#include "HUsaChannelParams.h"
#include "NavItems.h"
#include "ProgramFixture.h"
#include "dialogs/HChangeChannelsDialog.h"
#include "dialogs/HChangePreviewDialog.h"
#include "views/HChannelsView.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

namespace {

// Entries of the built-in USA table.
constexpr int kUsa01 = 0;    // switched off
// Entry numbers are indexes into the table, not channel numbers: the grid's Entry column shows
// them plus one, so kUsa06 appears as 10.
constexpr int kUsa06 = 9;    // on
// With 07 switched off and hidden, a Shift range from 06 to 08 covers only 06, 07A and 08.
constexpr int kUsa07A = 11;  // on; 07 before it is off
constexpr int kUsa08 = 12;   // on
constexpr int kUsa16 = 20;   // on
// Lets the change test check that TX Power skips this channel and says why.
constexpr int kUsa70 = 55;   // on, its TX Power fixed (TX INH)
// Entries switched on in the USA group; while the switch is off the grid shows two rows more than
// this.
constexpr int kUsaEnabled = 54;

}  // namespace

class ChannelListEditingTest : public QObject {
    Q_OBJECT

private:
    // Rebuilt by init and dropped by cleanup, so no document edit carries over from one slot to
    // the next.
    std::unique_ptr<ProgramFixture> m_program;

    CMainFrame& Frame() { return *m_program->frame; }
    HChannelsView* Grid() { return qobject_cast<HChannelsView*>(Frame().View(ViewKind::Channels)); }
    QTableWidget* Table() { return Grid()->Grid(); }
    HUsaChannelParams& Usa() { return m_program->model.Usa(); }
    QAction* Undo() { return Frame().Action(CommandId::EditUndo); }

    // Matches the number in the kIndex column against the entry; -1 when the entry has no row, as
    // for a switched-off channel while the switch is off.
    int RowOf(int entry)
    {
        for (int row = 0; row < Table()->rowCount(); ++row) {
            if (Grid()->CellText(row, HChannelsView::kIndex).toInt() == entry)
                return row;
        }
        return -1;
    }

    void ClickRow(int entry, Qt::KeyboardModifiers modifiers = {})
    {
        const int row = RowOf(entry);
        QVERIFY(row >= 0);
        // Scrolls first so that the clicked point lies inside the viewport.
        Table()->scrollToItem(Table()->item(row, 0));
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, modifiers,
                          Table()->visualItemRect(Table()->item(row, 0)).center());
    }

    // Reads the model rather than the grid, so checks see what was stored.
    int PowerOf(int entry) { return Usa().GetField(entry, ChannelField::TxPower); }

    // The Edit menu as it opens: its commands renewed.
    QAction* ChangeCommand()
    {
        // Emitting aboutToShow on the Edit menu renews the enabled state of its commands as a real
        // opening would, so the action is not read in an old state.
        for (QAction* menu : Frame().menuBar()->actions()) {
            if (menu->text() == QStringLiteral("&Edit"))
                emit menu->menu()->aboutToShow();
        }
        return Frame().Action(CommandId::EditChangeChannels);
    }

private slots:
    void init()
    {
        m_program = std::make_unique<ProgramFixture>();
        // Starts with a new document, drops the start-up messages so that slots count only their
        // own, opens the USA page and gives the grid focus for the key clicks.
        QVERIFY(m_program->StartWithNewDocument());
        m_program->ui.messages.clear();
        m_program->ClickItem(NavItem::Usa);
        Table()->setFocus();
    }

    void cleanup() { m_program.reset(); }

    void theSwitchAddsTheSwitchedOffChannelsGreyed()
    {
        QVERIFY(!Grid()->ShowDisabledBox()->isChecked());
        // Two rows beyond the channels in either state; with the switch on every channel has a
        // row, and 01 (entry 0) comes first.
        QCOMPARE(Grid()->GridRowCount(), kUsaEnabled + 2);
        QCOMPARE(RowOf(kUsa01), -1);

        Grid()->ShowDisabledBox()->setFocus();
        QTest::keyClick(Grid()->ShowDisabledBox(), Qt::Key_Space);
        QCOMPARE(Grid()->GridRowCount(), kMarineChannelCount + 2);
        QCOMPARE(RowOf(kUsa01), 0);
        QCOMPARE(Grid()->CellText(0, HChannelsView::kChannel), QStringLiteral("01"));
        const QColor off = Table()->item(0, HChannelsView::kChannel)->foreground().color();
        // The switched-off row is told apart by the colour of its text.
        QVERIFY(off != Table()->item(RowOf(kUsa06), HChannelsView::kChannel)->foreground().color());

        // A switched-off channel has no page to open.
        ClickRow(kUsa01);
        // Return on a switched-off row opens nothing, so the tree stays on the USA page.
        QTest::keyClick(Table(), Qt::Key_Return);
        QCOMPARE(Frame().TreeView()->SelectedItemId(), NavItem::Usa);
    }

    void rowsAreSelectedWithShiftCtrlAndCtrlA()
    {
        ClickRow(kUsa06);
        ClickRow(kUsa08, Qt::ShiftModifier);
        // Shift extends over the visible rows only, so hidden 07 is skipped; Ctrl then adds 16
        // without dropping the range.
        QCOMPARE(Grid()->SelectedEntries(), (std::vector<int>{kUsa06, kUsa07A, kUsa08}));
        ClickRow(kUsa16, Qt::ControlModifier);
        QCOMPARE(Grid()->SelectedEntries(), (std::vector<int>{kUsa06, kUsa07A, kUsa08, kUsa16}));
        QVERIFY(ChangeCommand()->isEnabled());

        QTest::keyClick(Table(), Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A selects every row shown, which is the kUsaEnabled switched-on channels.
        QCOMPARE(Grid()->SelectedEntries().size(), std::size_t(kUsaEnabled));

        // Away from the channels grid the change command is disabled.
        m_program->ClickItem(NavItem::General);
        QVERIFY(!ChangeCommand()->isEnabled());
    }

    void copyPutsTheRowsOfTheSheetOnTheClipboard()
    {
        ClickRow(kUsa06);
        ClickRow(kUsa16, Qt::ControlModifier);
        QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
        // Copy writes a header line and one line per selected row, cells split by tabs and lines
        // ended by CRLF; Entry shows index plus one (kUsa06 9 gives 10, kUsa16 20 gives 21).
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Group\tEntry\tCH Display\tCH Enable\tRX Frequency(MHz)\tTX Frequency(MHz)\tTX Power\t"
                                "Duplex\tScan Memory\r\n"
                                "USA\t10\t06\tON\t160.900\t156.300\tNormal\tSimplex\tSKIP\r\n"
                                "USA\t21\t16\tON\t161.400\t156.800\tNormal\tSimplex\tSKIP\r\n"));
    }

    void pastedRowsAreOneStepOfTheHistory()
    {
        const RadioImage before = m_program->model.EncodedImage();
        // A sheet may carry only some columns, and rows are matched by Group and Entry, so 10 and
        // 21 reach 06 and 16 although only 06 is selected.
        QGuiApplication::clipboard()->setText(
            QStringLiteral("Group\tEntry\tTX Power\nUSA\t10\tLow\nUSA\t21\tPower Up\n"));
        ClickRow(kUsa06);
        QTest::keyClick(Table(), Qt::Key_V, Qt::ControlModifier);

        // A paste with nothing refused opens no dialog.
        QVERIFY(m_program->ui.dialogTitles.isEmpty());
        QCOMPARE(PowerOf(kUsa06), kPowerLow);
        QCOMPARE(PowerOf(kUsa16), kPowerUp);
        QCOMPARE(Grid()->CellText(RowOf(kUsa06), HChannelsView::kTxPower), QStringLiteral("Low"));
        QCOMPARE(Grid()->SelectedEntries(), std::vector<int>{kUsa06});
        QCOMPARE(Undo()->text(), QStringLiteral("&Undo Paste Channels"));

        Undo()->trigger();
        // One undo restores the encoded image exactly and leaves no further step.
        QVERIFY(m_program->model.EncodedImage() == before);
        QCOMPARE(Grid()->CellText(RowOf(kUsa06), HChannelsView::kTxPower), QStringLiteral("Normal"));
        QVERIFY(!Undo()->isEnabled());
    }

    // A cell that is refused shows the preview first; Cancel changes nothing, Apply the rest.
    void aRefusedPastedCellIsShownBeforeAnythingChanges()
    {
        // Comma-separated rows are read too; entry 1 is 01, which is switched off, so its row is
        // refused and the preview opens.
        QGuiApplication::clipboard()->setText(QStringLiteral("Group,Entry,TX Power\nUSA,10,Low\nUSA,1,Low\n"));
        int noteRows = -1;
        bool lineColumnHidden = false;
        QStringList changes;
        bool apply = false;
        // Records what the preview shows and answers it with apply; any other dialog is refused.
        m_program->ui.dialogAnswer = [&](QDialog& dialog) {
            auto* preview = qobject_cast<HChangePreviewDialog*>(&dialog);
            if (!preview)
                return false;
            noteRows = preview->NoteTable()->rowCount();
            lineColumnHidden = preview->NoteTable()->isColumnHidden(0);
            changes.clear();
            for (int row = 0; row < preview->ChangeTable()->rowCount(); ++row)
                changes << preview->ChangeTable()->item(row, 0)->text();
            return apply;
        };
        Grid()->PasteRows();
        QCOMPARE(m_program->ui.dialogTitles, QStringList{"Paste Channels"});
        QCOMPARE(noteRows, 1);
        // One note row for the refused line, with its first column hidden; the change table lists
        // only the TX Power of 06.
        QVERIFY(lineColumnHidden);
        QCOMPARE(changes, QStringList{"USA 06 · TX Power"});
        // Cancel left both the model and the history untouched.
        QCOMPARE(PowerOf(kUsa06), kPowerNormal);
        QVERIFY(!Undo()->isEnabled());

        apply = true;
        Grid()->PasteRows();
        // Apply changes 06 and leaves the refused 01 as it was.
        QCOMPARE(PowerOf(kUsa06), kPowerLow);
        QCOMPARE(PowerOf(kUsa01), kPowerNormal);
        QCOMPARE(Undo()->text(), QStringLiteral("&Undo Paste Channels"));
    }

    void aPasteThatIsNoSheetSaysWhy()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("Channel 16 is the calling channel"));
        Grid()->PasteRows();
        QCOMPARE(m_program->ui.messages.size(), 1);
        QVERIFY(m_program->ui.messages[0].text.contains(
            QStringLiteral("Line 1: the first line is not the sheet's header")));
        QVERIFY(!Undo()->isEnabled());
    }

    // Every selected channel takes the power but the one whose power is fixed; one undo step takes
    // all back.
    void changeSelectedChannelsIsOneStep()
    {
        const RadioImage before = m_program->model.EncodedImage();
        ClickRow(kUsa06);
        ClickRow(kUsa08, Qt::ShiftModifier);
        ClickRow(kUsa70, Qt::ControlModifier);
        QStringList notes;
        m_program->ui.dialogAnswer = [&](QDialog& dialog) {
            if (auto* change = qobject_cast<HChangeChannelsDialog*>(&dialog)) {
                // Returning false cancels, so a Change button enabled before any choice makes the
                // checks below fail.
                if (change->ChangeButton()->isEnabled())
                    return false;
                change->List(HChangeChannelsDialog::kTxPower)->setFocus();
                // Picks Low by typing, and accepts only if that choice enables Change.
                ChooseByKeys(change->List(HChangeChannelsDialog::kTxPower), QStringLiteral("Low"));
                return change->ChangeButton()->isEnabled();
            }
            auto* preview = qobject_cast<HChangePreviewDialog*>(&dialog);
            // The second dialog is the preview; each note is read from columns 1 and 4 of its
            // rows.
            for (int row = 0; preview && row < preview->NoteTable()->rowCount(); ++row)
                notes << preview->NoteTable()->item(row, 1)->text() + ": " + preview->NoteTable()->item(row, 4)->text();
            return preview != nullptr;
        };
        ChangeCommand()->trigger();

        // The change dialog and its preview both carry the same title.
        QCOMPARE(m_program->ui.dialogTitles, (QStringList{"Change Selected Channels", "Change Selected Channels"}));
        QCOMPARE(notes, QStringList{"USA 70: Refused: the TX Power and Duplex of this channel are fixed"});
        for (const int entry : {kUsa06, kUsa07A, kUsa08})
            QCOMPARE(PowerOf(entry), kPowerLow);
        // USA 70 keeps its fixed TX INH power, and the selection survives the change.
        QCOMPARE(PowerOf(kUsa70), kPowerTxInhibit);
        QCOMPARE(Grid()->SelectedEntries(), (std::vector<int>{kUsa06, kUsa07A, kUsa08, kUsa70}));
        QCOMPARE(Undo()->text(), QStringLiteral("&Undo Change Selected Channels"));

        Undo()->trigger();
        QVERIFY(m_program->model.EncodedImage() == before);
        // Undo also leaves the tree on the USA page.
        QCOMPARE(Frame().TreeView()->SelectedItemId(), NavItem::Usa);
    }

    // Switching channels on from the grid renews the tree's labels.
    void switchingChannelsOnRenewsTheTree()
    {
        // Turns the switch on so that the switched-off channel 01 has a row to click.
        QTest::keyClick(Grid()->ShowDisabledBox(), Qt::Key_Space);
        ClickRow(kUsa01);
        // Sets CH Enable to ON and accepts; any other dialog is refused.
        m_program->ui.dialogAnswer = [](QDialog& dialog) {
            auto* change = qobject_cast<HChangeChannelsDialog*>(&dialog);
            if (change)
                change->List(HChangeChannelsDialog::kEnable)->setCurrentText(QStringLiteral("ON"));
            return change != nullptr;
        };
        Grid()->ChangeSelectedChannels();
        QVERIFY(Usa().IsEnabled(kUsa01));
        // The tree item of 01, at NavItem::FirstUsaChannel plus its entry, is relabelled at once.
        QCOMPARE(Frame().TreeView()->FindItem(NavItem::FirstUsaChannel + kUsa01)->text(0),
                 QStringLiteral("CH01[Enable]"));
        // The switch stays on after the change.
        QVERIFY(Grid()->ShowDisabledBox()->isChecked());
    }
};

QTEST_MAIN(ChannelListEditingTest)
#include "ChannelListEditingTest.moc"

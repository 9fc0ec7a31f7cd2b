// File > Export Channels, Import Channels and Import Settings From: the sheet written from the
// document, a sheet read back with a preview first, and the settings of a file of the other product.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

#include "CommandIds.h"
#include "HUsaChannelParams.h"
#include "ImageMap.h"
#include "NavItems.h"
#include "ProgramFixture.h"
#include "dialogs/HChangePreviewDialog.h"

namespace {

// Zero-based index of USA channel 06 in the USA table. The sheet counts entries from one, so the
// same channel is the row "USA,10" (9 + 1) in both the export and the import tests.
constexpr int kUsa06 = 9;

// What the preview showed.
struct Preview {
    QStringList changes;  // "setting: before → after"
    QStringList notes;    // "line, column, cell: what happens"
    QString summary;
    // The last label of the dialog whose text contains MMSI; it stays empty when no label does.
    QString remark;
    // Taken from the Apply button itself, so it reports whether Apply was offered, whatever the
    // callback answers.
    bool applyEnabled = false;
};

// Text of one cell of a preview table; that row and column must hold an item.
QString Cell(const QTableWidget* table, int row, int column)
{
    return table->item(row, column)->text();
}

}  // namespace

class ChannelSheetCommandsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> f;
    // Written only while a preview dialog is open, so after a command that opens none it still
    // holds the last preview seen.
    Preview shown;

    // Triggering the frame's action runs a command the way its menu entry would.
    QAction* Command(int id) { return f->frame->Action(id); }
    QAction* Undo() { return Command(CommandId::EditUndo); }

    // Answers the preview with Apply (true) or Cancel, after looking at it.
    void AnswerPreview(bool apply)
    {
        // The fixture hands every dialog the program runs to this callback, and its result is the
        // answer. Any dialog that is not a change preview is answered false and leaves shown
        // untouched.
        f->ui.dialogAnswer = [this, apply](QDialog& dialog) {
            auto* preview = qobject_cast<HChangePreviewDialog*>(&dialog);
            if (!preview)
                return false;
            // Cleared first so rows of an earlier preview never mix into this one.
            shown = {};
            const QTableWidget* changes = preview->ChangeTable();
            // Each change row becomes "setting: before → after" from columns 0 to 2, e.g. "USA 06
            // · TX Power: Normal → Low".
            for (int row = 0; row < changes->rowCount(); ++row)
                shown.changes << Cell(changes, row, 0) + ": " + Cell(changes, row, 1) + " → " + Cell(changes, row, 2);
            const QTableWidget* notes = preview->NoteTable();
            for (int row = 0; row < notes->rowCount(); ++row)
                shown.notes << Cell(notes, row, 0) + " " + Cell(notes, row, 1) + ", " + Cell(notes, row, 2) + ", " +
                        Cell(notes, row, 3) + ": " + Cell(notes, row, 4);
            shown.summary = preview->Summary()->text();
            for (const QLabel* label : preview->findChildren<QLabel*>()) {
                if (label->text().contains(QStringLiteral("MMSI")))
                    shown.remark = label->text();
            }
            shown.applyEnabled = preview->ApplyButton()->isEnabled();
            // The callback captures apply by value, so calling AnswerPreview again replaces the
            // answer for later previews.
            return apply;
        };
    }

    // Every call writes the same file name, so a later sheet replaces an earlier one; the returned
    // path is what the open dialog is fed.
    QString WriteSheet(const QString& text) { return f->WriteFile(QStringLiteral("sheet.csv"), text.toUtf8()); }

private slots:
    void init()
    {
        // A fresh fixture for each test, released in cleanup, so no document, answer queue or
        // message list carries over.
        f = std::make_unique<ProgramFixture>();
        QVERIFY(f->StartWithNewDocument());
        // Messages from starting up are dropped, so the message checks below count only what the
        // command said.
        f->ui.messages.clear();
    }

    void cleanup() { f.reset(); }

    // The sheet holds the document as it stands, an edit still in its view included.
    void exportWritesTheDocumentsSheet()
    {
        f->ClickItem(NavItem::FirstUsaChannel + kUsa06);
        // Index 1 of this control is Low, as the exported row below shows; the edit is left in the
        // view and not stored.
        auto* power = f->frame->View(ViewKind::ChannelIndividual)->EditableControl(5674);
        qobject_cast<QComboBox*>(power)->setCurrentIndex(1);
        const QString path = f->PathOf(QStringLiteral("channels.csv"));
        // The queued name answers the save dialog that the export asks for.
        f->ui.saveFileNames << path;

        Command(CommandId::FileExportChannels)->trigger();

        QCOMPARE(f->ui.fileRequests.last().title, QStringLiteral("Export Channels"));
        QCOMPARE(f->ui.fileRequests.last().defaultSuffix, QStringLiteral("csv"));
        // The sheet is split on CR LF, so each of its rows ends that way.
        const QStringList lines = QString::fromUtf8(DocumentFixture::ReadFile(path)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.first(),
                 QStringLiteral("Group,Entry,CH Display,CH Enable,RX Frequency(MHz),TX Frequency(MHz),"
                                "TX Power,Duplex,Scan Memory,Setting,Value"));
        // Entry 10 is channel 06. Its TX Power is the unstored Low, and a channel row leaves
        // Setting and Value empty.
        QVERIFY(lines.contains(QStringLiteral("USA,10,06,ON,160.900,156.300,Low,Simplex,SKIP,,")));
        // The first 1 is the header line compared above.
        QCOMPARE(lines.size(), 1 + 3 * 82 + 40 + 10 + 52 + 1);
        QVERIFY(f->ui.messages.isEmpty());
        // Exporting leaves the tree on the channel that was open.
        QCOMPARE(f->frame->TreeView()->SelectedItemId(), NavItem::FirstUsaChannel + kUsa06);
    }

    void importShowsThePreviewThenAppliesOneStep()
    {
        // Snapshot of the encoded bytes, so the test can check that Undo restores every byte.
        const RadioImage before = f->model.EncodedImage();
        // The header names only some columns, in its own order. The rows are channel 06 (Entry
        // 10), USA entry 1, a setting row with no group or entry, and EXP entry 1.
        const QString path = WriteSheet(
            QStringLiteral("Group,Entry,Setting,Value,TX Power,TX Frequency(MHz)\nUSA,10,,,Low,\nUSA,1,,,Low,\n"
                           ",,ATIS Code,12345,,\nEXP,1,,,,157.4371\n"));
        f->ui.openFileNames << path;
        AnswerPreview(true);
        Command(CommandId::FileImportChannels)->trigger();

        QCOMPARE(f->ui.dialogTitles, QStringList{"Import Channels"});
        QCOMPARE(shown.changes,
                 (QStringList{"ATIS Code: 0000000000 → 1234500000", "USA 06 · TX Power: Normal → Low",
                              "EXP1 · TX Frequency(MHz): 156.000 → 157.425"}));
        QCOMPARE(shown.notes,
                 (QStringList{"3 USA 01, TX Power, Low: Refused: the channel is switched off (CH Enable OFF)",
                              "4 ATIS Code, Value, 12345: Taken as 1234500000: filled with 0 at its end to ten digits",
                              "5 EXP1, TX Frequency(MHz), 157.4371: Taken as 157.425: lowered to the 25 kHz raster"}));
        QVERIFY(shown.summary.contains(QStringLiteral("3 settings of this document would change")));
        QVERIFY(shown.summary.contains(QStringLiteral("leaves the refused cells out")));
        QVERIFY(shown.applyEnabled);
        // Apply has already written the new power into the model.
        QCOMPARE(f->model.Usa().GetField(kUsa06, ChannelField::TxPower), kPowerLow);
        QCOMPARE(Undo()->text(), QStringLiteral("&Undo Import Channels"));

        // One Undo takes back all three changes at once.
        Undo()->trigger();
        QVERIFY(f->model.EncodedImage() == before);
        // The last file request is the import's open dialog.
        QCOMPARE(f->ui.fileRequests.last().title, QStringLiteral("Import Channels"));
    }

    void cancelChangesNothing()
    {
        const RadioImage before = f->model.EncodedImage();
        f->ui.openFileNames << WriteSheet(QStringLiteral("Group,Entry,TX Power\nUSA,10,Low\n"));
        AnswerPreview(false);
        Command(CommandId::FileImportChannels)->trigger();
        // The preview listed a change, yet Cancel leaves every byte as it was and adds no undo
        // step.
        QCOMPARE(shown.changes, QStringList{"USA 06 · TX Power: Normal → Low"});
        QVERIFY(f->model.EncodedImage() == before);
        QVERIFY(!Undo()->isEnabled());
    }

    // A sheet of the document as it stands changes nothing: the preview says so and offers no Apply.
    void anUnchangedSheetChangesNothing()
    {
        const QString path = f->PathOf(QStringLiteral("same.csv"));
        f->ui.saveFileNames << path;
        // Exporting the document as it stands gives a sheet equal to it.
        Command(CommandId::FileExportChannels)->trigger();
        const RadioImage before = f->model.Image();
        f->ui.openFileNames << path;
        // Answering Apply does nothing here, since the preview disables its Apply button.
        AnswerPreview(true);
        Command(CommandId::FileImportChannels)->trigger();
        QVERIFY(shown.changes.isEmpty());
        QVERIFY(!shown.applyEnabled);
        QCOMPARE(shown.summary, QStringLiteral("Nothing in this document would change."));
        QVERIFY(f->model.Image() == before);
        QVERIFY(!Undo()->isEnabled());
    }

    void aSheetThatCannotBeReadSaysWhichLine()
    {
        f->ui.openFileNames << WriteSheet(QStringLiteral("Group,Entry,TX Power\nUSA,10\n"));
        Command(CommandId::FileImportChannels)->trigger();
        QCOMPARE(f->ui.dialogTitles, QStringList{});
        QCOMPARE(f->ui.messages.size(), 1);
        QVERIFY(f->ui.messages[0].text.endsWith(
            QStringLiteral("cannot be read.\nLine 2: 2 cells where the header has 3: the line is cut short")));
        QCOMPARE(f->ui.messages[0].style.icon, MessageIcon::Stop);

        // A path that does not exist also ends in a message, and that message names the channel
        // sheet.
        f->ui.openFileNames << f->PathOf(QStringLiteral("missing.csv"));
        Command(CommandId::FileImportChannels)->trigger();
        QVERIFY(f->ui.messages.last().text.startsWith(QStringLiteral("The channel sheet ")));
    }

    // An SV62B file gives its settings to the SV62A document after the preview, as one step; the
    // document keeps its product (the transfer itself is tested with the model).
    void importSettingsFromAFileOfTheOtherProduct()
    {
        // The file holds the image bytes of the other product.
        const QString path = f->WriteFile(QStringLiteral("other.vlm"),
                                          DocumentFixture::ImageBytes(kProductType62B, kProductNumber62B));
        const RadioImage before = f->model.EncodedImage();

        f->ui.openFileNames << path;
        AnswerPreview(true);
        Command(CommandId::FileImportSettings)->trigger();

        QCOMPARE(f->ui.dialogTitles, QStringList{"Import Settings From"});
        QVERIFY(shown.changes.contains(QStringLiteral("Available CH Group Setup · WX CH: ON → OFF")));
        QVERIFY(shown.remark.contains(QStringLiteral("MMSI")));
        // A settings import shows no notes.
        QVERIFY(shown.notes.isEmpty());
        QCOMPARE(f->model.AvailableChannel().GetValue(HAvailableChannelParams::kWxEnable), 0);
        // Only the settings move over; the document's product number stays as before.
        QCOMPARE(ProductNumberOf(f->model.Image()), ProductNumberOf(before));
        // The whole import is one undo step, and one Undo restores the encoded image.
        QCOMPARE(Undo()->text(), QStringLiteral("&Undo Import Settings"));
        Undo()->trigger();
        QVERIFY(f->model.EncodedImage() == before);
    }
};

QTEST_MAIN(ChannelSheetCommandsTest)
#include "ChannelSheetCommandsTest.moc"

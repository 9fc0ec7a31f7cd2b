// Radio > Set Radio Identity... on the offscreen platform, against the simulator's radio in memory.

#include "CommTexts.h"
#include "FixedLocalTime.h"
#include "InMemoryRadio.h"
#include "PortType.h"
#include "RadioBackups.h"
#include "RadioIdentity.h"
#include "RecordingUiServices.h"
#include "TestImages.h"
#include "dialogs/HRadioIdentityDialog.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

RadioImage ReadImage(const QString& path)
{
    return ReadTestImage(path.toStdString());
}

}  // namespace

class IdentityDialogTest : public QObject {
    Q_OBJECT

private:
    // A radio of the simulator held in memory, in clone mode, holding the image; it saves what a
    // complete download wrote into written.vlm.
    std::unique_ptr<InMemoryRadio> Radio(const RadioImage& image)
    {
        const QString path = m_folder.filePath(QStringLiteral("radio.vlm"));
        WriteTestImage(path.toStdString(), image);
        return std::make_unique<InMemoryRadio>(std::vector<std::string>{
            "--image", path.toStdString(), "--in-clone-mode", "--save", WrittenPath().toStdString()});
    }

    // The link of the dialog to the radio: a session ends the simulator's radio, so each transfer
    // gets its own.
    void Connect(InMemoryRadio& radio) { m_link.lineSource = &radio.Line(); }

    HRadioIdentityDialog::LinkSource Link()
    {
        return [this] { return m_link; };
    }

    QString WrittenPath() const { return m_folder.filePath(QStringLiteral("written.vlm")); }
    QString BackupFolder() const { return m_folder.filePath(QStringLiteral("backups")); }
    QStringList Backups() const { return QDir(BackupFolder()).entryList(QDir::Files, QDir::Name); }

    // Types the MMSI into both boxes as a user does.
    static void TypeMmsi(HRadioIdentityDialog& dialog, const QString& mmsi, const QString& repeat)
    {
        dialog.MmsiEdit()->clear();
        dialog.RepeatEdit()->clear();
        QTest::keyClicks(dialog.MmsiEdit(), mmsi);
        QTest::keyClicks(dialog.RepeatEdit(), repeat);
    }

    QTemporaryDir m_folder;
    CommSessionSettings m_link{1, 9600, {{"COM1", InMemoryLine::kDevicePath}}};

private slots:
    void init() { ForgetRememberedPortType(); }
    void cleanup()
    {
        QDir(BackupFolder()).removeRecursively();
        QFile::remove(WrittenPath());
    }

    // Reading is an upload that keeps its backup and leaves everything but the dialog alone.
    void readingShowsWhatTheRadioHolds()
    {
        RadioBackups backups(BackupFolder().toStdString(), FixedLocalTime);
        RecordingUiServices ui;
        HRadioIdentityDialog dialog(Link(), &backups, false, ui);
        QVERIFY(!dialog.WriteButton()->isEnabled());
        QVERIFY(!dialog.MmsiEdit()->isEnabled());
        const auto radio = Radio(RadioWithMmsi("366999999"));
        Connect(*radio);

        dialog.ReadRadio();

        QCOMPARE(ui.MessageTexts(), QStringList({CommText::kUploadComplete}));
        QCOMPARE(dialog.RadioMmsiLabel()->text(), QStringLiteral("366999999 (ship station, MID 366)"));
        QCOMPARE(dialog.RadioIdentity()->remainingCount, 2);
        QCOMPARE(dialog.SameEdit(1)->text(), QStringLiteral("006003"));
        QCOMPARE(Backups(), QStringList({"2026-12-15_142233_SV62A_upload.vlm"}));
        QVERIFY(dialog.WriteButton()->isEnabled());
        // Set, and not in maintenance mode: the MMSI stays as it is.
        QVERIFY(!dialog.MmsiEdit()->isEnabled());
        QVERIFY(!dialog.RepeatEdit()->isEnabled());
        QVERIFY(dialog.SameEdit(0)->isEnabled());
        QVERIFY(dialog.NoteLabel()->text().contains(QStringLiteral("Only maintenance mode changes it")));
        QVERIFY(!QFile::exists(WrittenPath()));
    }

    // A blank radio takes an MMSI, typed twice and confirmed; only its identity changes, and the
    // radio's image from before is kept first.
    void aBlankRadioTakesAnMmsi()
    {
        RadioBackups backups(BackupFolder().toStdString(), FixedLocalTime);
        RecordingUiServices ui;
        ui.answers = {MessageAnswer::Yes};
        HRadioIdentityDialog dialog(Link(), &backups, false, ui);
        const RadioImage blank = RadioWithMmsi("000000000");
        const auto reading = Radio(blank);
        Connect(*reading);
        dialog.ReadRadio();
        QCOMPARE(dialog.RadioMmsiLabel()->text(), QStringLiteral("not set"));
        QVERIFY(dialog.MmsiEdit()->isEnabled());

        TypeMmsi(dialog, QStringLiteral("36612a3456"), QStringLiteral("366123456"));
        QCOMPARE(dialog.MmsiEdit()->text(), QStringLiteral("366123456"));  // no letters
        QCOMPARE(dialog.FormLabel()->text(), QStringLiteral("ship station, MID 366"));
        const auto writing = Radio(blank);
        Connect(*writing);
        dialog.WriteToRadio();

        QCOMPARE(writing->Wait(), 0);
        QCOMPARE(ui.messages.size(), 3);
        QCOMPARE(ui.messages[1].style.buttons, MessageButtons::YesNo);
        QVERIFY2(ui.messages[1].text.contains(QStringLiteral("MMSI: not set \u2192 366123456 (ship station, MID 366)")),
                 qPrintable(ui.messages[1].text));
        QCOMPARE(ui.messages[2].text,
                 QStringLiteral("Identity Written!\nMMSI: 366123456 (ship station, MID 366)\n"
                                "SAME codes: 006001  006003  000000  000000  000000  000000"));
        RadioImage expected = blank;
        ApplyIdentityChange(expected, {.mmsi = "366123456"});
        QCOMPARE(ReadImage(WrittenPath()), expected);
        QCOMPARE(Backups(),
                 QStringList({"2026-12-15_142233_SV62A_before-download.vlm", "2026-12-15_142233_SV62A_upload.vlm"}));
        QCOMPARE(dialog.RadioMmsiLabel()->text(), QStringLiteral("366123456 (ship station, MID 366)"));
        QVERIFY(!dialog.MmsiEdit()->isEnabled());  // set now
    }

    // Maintenance mode replaces a set MMSI; the question names the old and the new number.
    void maintenanceModeReplacesASetMmsi()
    {
        RecordingUiServices ui;
        ui.answers = {MessageAnswer::Yes};
        HRadioIdentityDialog dialog(Link(), nullptr, true, ui);
        const RadioImage set = RadioWithMmsi("366999999");
        const auto reading = Radio(set);
        Connect(*reading);
        dialog.ReadRadio();
        QVERIFY(dialog.MmsiEdit()->isEnabled());
        QVERIFY(dialog.NoteLabel()->text().startsWith(QStringLiteral("Maintenance mode")));

        TypeMmsi(dialog, QStringLiteral("836612345"), QStringLiteral("836612345"));
        const auto writing = Radio(set);
        Connect(*writing);
        dialog.WriteToRadio();

        QCOMPARE(writing->Wait(), 0);
        QVERIFY2(
            ui.messages[1].text.contains(QStringLiteral("MMSI: 366999999 \u2192 836612345 (hand-held radio, MID 366)")),
            qPrintable(ui.messages[1].text));
        QCOMPARE(RadioIdentityOf(ReadImage(WrittenPath())).mmsi, std::string("836612345"));
        QCOMPARE(dialog.RadioIdentity()->mmsi, std::string("836612345"));
    }

    // The radio on the cable is not the one read: it keeps its MMSI, and the dialog wants a new read.
    void anotherRadioThanTheOneReadIsNotChanged()
    {
        RecordingUiServices ui;
        ui.answers = {MessageAnswer::Yes};
        HRadioIdentityDialog dialog(Link(), nullptr, false, ui);
        const auto reading = Radio(RadioWithMmsi("000000000"));
        Connect(*reading);
        dialog.ReadRadio();
        TypeMmsi(dialog, QStringLiteral("366123456"), QStringLiteral("366123456"));
        const auto other = Radio(RadioWithMmsi("366999999"));
        Connect(*other);

        dialog.WriteToRadio();

        QCOMPARE(ui.messages.last().text,
                 QStringLiteral("This radio holds the MMSI 366999999, the radio read before 000000000: is another "
                                "radio on the cable? Read the radio again.\nNothing was written."));
        QCOMPARE(ui.messages.last().style.icon, MessageIcon::Stop);
        QVERIFY(!QFile::exists(WrittenPath()));
        QVERIFY(!dialog.RadioIdentity());
        QVERIFY(!dialog.WriteButton()->isEnabled());
    }

    // What is typed wrong is told, and nothing is asked or written.
    void wrongInputIsRefusedWithItsMessage()
    {
        RecordingUiServices ui;
        HRadioIdentityDialog dialog(Link(), nullptr, false, ui);
        const auto reading = Radio(RadioWithMmsi("000000000"));
        Connect(*reading);
        dialog.ReadRadio();
        const auto untouched = Radio(RadioWithMmsi("000000000"));
        Connect(*untouched);
        const struct {
            QString mmsi;
            QString repeat;
            int sameIndex;  // -1: the SAME codes as read
            QString same;
            QString message;
            MessageIcon icon;
        } cases[] = {
            {"366123456", "366123457", -1, "", "The two MMSIs differ: type the same MMSI in both boxes.",
             MessageIcon::Stop},
            {"36612345", "36612345", -1, "", "An MMSI is 9 digits.", MessageIcon::Stop},
            {"000000000", "000000000", -1, "", "000000000 is no MMSI: it means that none is set.", MessageIcon::Stop},
            {"111366123", "111366123", -1, "",
             "111366123 has the form SAR aircraft: a hand-held radio does not carry such a number.", MessageIcon::Stop},
            {"200123456", "200123456", -1, "",
             "200123456 has the form ship station, but 200 is no MID: MIDs lie between 201 and 775.",
             MessageIcon::Stop},
            {"", "", 2, "12345", "SAME code 3 must be exactly 6 digits.", MessageIcon::Stop},
            {"", "", -1, "", "The radio holds this MMSI and these SAME codes already: there is nothing to write.",
             MessageIcon::Information},
        };
        for (const auto& c : cases) {
            ui.messages.clear();
            TypeMmsi(dialog, c.mmsi, c.repeat);
            for (int i = 0; i < HSameCodeParams::kCodeCount; ++i)
                dialog.SameEdit(i)->setText(i == c.sameIndex ? c.same : QString::fromStdString(kTestRadioSameCodes[i]));

            dialog.WriteToRadio();

            QCOMPARE(ui.MessageTexts(), QStringList({c.message}));
            QCOMPARE(ui.messages.front().style.icon, c.icon);
        }
        QVERIFY(dialog.RadioIdentity().has_value());  // still as read
        QVERIFY(untouched->Wait() != 0);              // no session
        QVERIFY(!QFile::exists(WrittenPath()));
    }

    // A group call's number is only warned about, in the question; No writes nothing.
    void aWarnedNumberIsAskedAboutAndNoWritesNothing()
    {
        RecordingUiServices ui;
        ui.answers = {MessageAnswer::No};
        HRadioIdentityDialog dialog(Link(), nullptr, false, ui);
        const auto reading = Radio(RadioWithMmsi("000000000"));
        Connect(*reading);
        dialog.ReadRadio();
        TypeMmsi(dialog, QStringLiteral("036612345"), QStringLiteral("036612345"));
        QVERIFY(dialog.FormLabel()->text().startsWith(QStringLiteral("036612345 has the form group call, MID 366")));

        dialog.WriteToRadio();

        QCOMPARE(ui.messages.size(), 2);
        QCOMPARE(ui.messages[1].style.icon, MessageIcon::Exclamation);
        QVERIFY(ui.messages[1].text.contains(QStringLiteral("it is not one radio's own number")));
        QVERIFY(!QFile::exists(WrittenPath()));
        QCOMPARE(dialog.MmsiEdit()->text(), QStringLiteral("036612345"));  // kept for a correction
    }

    // The whole dialog works from the keyboard: Alt+R reads, Alt+M and Alt+P reach the two boxes,
    // Alt+W writes.
    void theKeyboardReachesEveryStep()
    {
        RecordingUiServices ui;
        ui.answers = {MessageAnswer::Yes};
        HRadioIdentityDialog dialog(Link(), nullptr, false, ui);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const RadioImage blank = RadioWithMmsi("000000000");
        const auto reading = Radio(blank);
        Connect(*reading);

        // A button's mnemonic clicks it a moment later, as a click that the user sees.
        QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(dialog.RadioIdentity().has_value());
        dialog.activateWindow();  // back from the transfer's window
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.MmsiEdit());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("366123456"));
        QTest::keyClick(&dialog, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.RepeatEdit());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("366123456"));
        QTest::keyClick(&dialog, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.SameEdit(0));
        const auto writing = Radio(blank);
        Connect(*writing);
        QTest::keyClick(&dialog, Qt::Key_W, Qt::AltModifier);

        QTRY_COMPARE(ui.messages.size(), 3);  // read, question, written
        QCOMPARE(writing->Wait(), 0);
        QCOMPARE(RadioIdentityOf(ReadImage(WrittenPath())).mmsi, std::string("366123456"));
    }
};

QTEST_MAIN(IdentityDialogTest)
#include "IdentityDialogTest.moc"

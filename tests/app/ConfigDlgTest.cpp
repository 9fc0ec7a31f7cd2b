// The Configuration dialog on fake device trees, and on a pseudo-terminal of its own.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cerrno>

#include "DeviceHolder.h"
#include "FakePortTree.h"
#include "HLogPrint.h"
#include "TarnSettings.h"
#include "TestLine.h"
#include "comm/CommDialogLayout.h"
#include "dialogs/CConfigDlg.h"
#include "help/HelpKeys.h"

namespace {

// Gathers a combo box's item texts in index order, so a whole list compares in one QCOMPARE; an
// empty box gives an empty list.
QStringList ItemTexts(const QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts.append(list->itemText(i));
    }
    return texts;
}

// What a user would find cut: a text wider than its one-line control, a wrapped text taller than
// its label, a control reaching out of the dialog.
QStringList CutTexts(const CConfigDlg& dialog)
{
    QStringList cut;
    const QRect inside = dialog.rect();
    // Only the dialog's direct children are checked, and hidden ones are skipped; each must also
    // lie within the dialog's own rect, so a control partly outside counts as cut even when it
    // fits its text.
    for (const QWidget* widget : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget->isHidden()) {
            continue;
        }
        const auto* label = qobject_cast<const QLabel*>(widget);
        // A word-wrapped label may be narrower than its one-line size hint, so it is judged by
        // whether its height holds the wrapped text at its current width; every other widget must
        // be at least as wide as its size hint.
        const bool fits = label && label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                                     : widget->width() >= widget->sizeHint().width();
        if (!fits || !inside.contains(widget->geometry())) {
            // Each entry is the class name and the text property, which reads as an empty string
            // for widgets that have none, so a failure names the control.
            cut.append(widget->metaObject()->className() + QStringLiteral(" ") + widget->property("text").toString());
        }
    }
    return cut;
}

// The text above the buttons keeps 8 dialog units from them, so that it reads apart.
bool ClearOfTheButtons(const CConfigDlg& dialog)
{
    // Eight vertical dialog units in pixels for the dialog's font; OK's top must lie more than
    // that below the problem line's bottom, and Cancel must share OK's top so both sit on one row.
    const int gap = DialogUnits(dialog.fontMetrics()).ToPixels(QSize(0, 8)).height();
    return dialog.OkButton()->geometry().top() - dialog.ProblemLine()->geometry().bottom() > gap &&
        dialog.CancelButton()->geometry().top() == dialog.OkButton()->geometry().top();
}

}  // namespace

class ConfigDlgTest : public QObject {
    Q_OBJECT

private:
    // Reset in init before every test, so a value one test stores through accept does not reach
    // the next.
    TarnSettings settings;

    // The ports most tests offer: COM1, COM2, COM10 and the cable on COM33, one of each kind of
    // device that is left out, and a device that opens through the port map.
    static void AddUsualPorts(FakePortTree& tree)
    {
        // Added out of number order: ttyS9, ttyS1 and ttyS0 are expected as COM10, COM2 and COM1,
        // listed as COM1, COM2, COM10, which neither insertion order nor a text sort (COM10 before
        // COM2) would give.
        tree.AddUart("ttyS9");
        tree.AddUart("ttyS1");
        tree.AddUart("ttyS0");
        // The adapter with the KTU-42 description is the one the tests expect as COM33 (KTU-42).
        tree.AddUsbAdapter("ttyUSB0", "", "KTU-42 USB Serial");
        // The placeholder UART does not appear in any expected list.
        tree.AddPlaceholderUart("ttyS3");
        tree.AddUsbAdapter("ttyUSB1", "FTDI", "FT232R USB UART");
        // Opening ttyUSB1 fails with EBUSY, so the FTDI adapter is also missing from the expected
        // lists.
        tree.SetOpenResult("/dev/ttyUSB1", EBUSY);
    }

private slots:
    void init() { settings = TarnSettings{}; }

    void itIsLaidOutAsDesigned()
    {
        FakePortTree tree;
        AddUsualPorts(tree);
        CConfigDlg dialog(settings, HPortMap(), tree);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Configuration"));
        QCOMPARE(dialog.font().family(), QStringLiteral("Courier New"));
        const DialogUnits units(dialog.fontMetrics());
        // Only the width of the 179 by 115 dialog-unit size is checked, as a minimum, so the
        // dialog may grow; the lists' positions are compared exactly and the port list's width as
        // a minimum.
        QVERIFY(dialog.width() >= units.ToPixels(QSize(179, 115)).width());
        QCOMPARE(dialog.PortList()->pos(), units.ToPixels(QRect(75, 46, 65, 12)).topLeft());
        QCOMPARE(dialog.BaudRateList()->pos(), units.ToPixels(QRect(75, 65, 51, 12)).topLeft());
        QVERIFY(dialog.PortList()->width() >= units.ToPixels(QSize(65, 0)).width());
        QVERIFY(dialog.OkButton()->isDefault());
        QCOMPARE(dialog.OkButton()->text(), QStringLiteral("OK"));
        QCOMPARE(dialog.CancelButton()->text(), QStringLiteral("Cancel"));
        // The cable checkbox is hidden and disabled, yet still carries its mnemonic text.
        QVERIFY(dialog.CableCheck()->isHidden());
        QVERIFY(!dialog.CableCheck()->isEnabled());
        QCOMPARE(dialog.CableCheck()->text(), QStringLiteral("&KTU-42"));
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            labels.append(label->text());
        }
        QVERIFY(labels.contains("Select COM Port"));
        QVERIFY(labels.contains("COM Port"));
        QVERIFY(labels.contains("BaudRate"));
        // Nothing in the laid-out dialog may be cut, in the sense of CutTexts.
        QCOMPARE(CutTexts(dialog), QStringList());
    }

    void portsAreOfferedInNumberOrderWithTheCableMarked()
    {
        FakePortTree tree;
        AddUsualPorts(tree);
        CConfigDlg dialog(settings, HPortMap(), tree);
        // Sorted by port number, with the cable's description in brackets after its name.
        QCOMPARE(ItemTexts(dialog.PortList()), (QStringList{"COM1", "COM2", "COM10", "COM33 (KTU-42)"}));
        // The item data is the port number itself, 10 for COM10, so the selection need not be
        // parsed from the text.
        QCOMPARE(dialog.PortList()->itemData(2).toInt(), 10);
        QCOMPARE(ItemTexts(dialog.BaudRateList()), (QStringList{"4800", "9600", "19200", "38400"}));
        // With default settings the baud rate list shows 9600 and the port list its first entry.
        QCOMPARE(dialog.BaudRateList()->currentText(), QStringLiteral("9600"));
        QCOMPARE(dialog.PortList()->currentText(), QStringLiteral("COM1"));
    }

    // The selected port's device and description stand under the lists and follow the selection.
    void theSelectedPortsDeviceIsNamed()
    {
        FakePortTree tree;
        AddUsualPorts(tree);
        // Port 33 selects the cable, so the device line names its device and description.
        settings.comPort = 33;
        CConfigDlg dialog(settings, HPortMap(), tree);
        QCOMPARE(dialog.DeviceLine()->text(), QStringLiteral("/dev/ttyUSB0 \u00B7 KTU-42 USB Serial"));
        // Index 1 is COM2, whose device ttyS1 the line then gives the description "serial port".
        dialog.PortList()->setCurrentIndex(1);
        QCOMPARE(dialog.SelectedPort(), 2);
        QCOMPARE(dialog.DeviceLine()->text(), QStringLiteral("/dev/ttyS1 \u00B7 serial port"));
    }

    void aConfiguredPortNoLongerOfferedIsReplacedButCancelKeepsIt()
    {
        FakePortTree tree;
        AddUsualPorts(tree);
        // Port 5 is not among COM1, COM2, COM10 and COM33.
        settings.comPort = 5;
        {
            // The inner block destroys this dialog before the second is built from the same
            // settings.
            CConfigDlg dialog(settings, HPortMap(), tree);
            // The unoffered port falls back to the first entry, COM1.
            QCOMPARE(dialog.SelectedPort(), 1);
            QCOMPARE(dialog.PortList()->currentText(), QStringLiteral("COM1"));
            dialog.reject();
        }
        // Reject left the stored port at 5; only the accept below writes the fallback 1.
        QCOMPARE(settings.comPort, 5);
        CConfigDlg dialog(settings, HPortMap(), tree);
        dialog.accept();
        QCOMPARE(settings.comPort, 1);
    }

    void anUnofferedBaudRateShowsTheFirstAndOkStoresIt()
    {
        FakePortTree tree;
        AddUsualPorts(tree);
        // 57600 is not among 4800 to 38400, so the first rate is shown and accept stores it, while
        // the offered port 10 is kept.
        settings.baudRate = 57600;
        settings.comPort = 10;
        CConfigDlg dialog(settings, HPortMap(), tree);
        QCOMPARE(dialog.BaudRateList()->currentText(), QStringLiteral("4800"));
        dialog.accept();
        QCOMPARE(settings.baudRate, 4800);
        QCOMPARE(settings.comPort, 10);
    }

    // Dropping the port list down looks at the system again and brings the baud rate list back to
    // the configured rate; the selected port stays.
    void droppingThePortListDownBuildsBothListsAgain()
    {
        FakePortTree tree;
        AddUsualPorts(tree);
        CConfigDlg dialog(settings, HPortMap(), tree);
        dialog.show();
        // Index 3 is 38400 and index 2 is COM10, chosen in the dialog but not yet stored.
        dialog.BaudRateList()->setCurrentIndex(3);
        dialog.PortList()->setCurrentIndex(2);
        // Added after the dialog was built, so only a rebuild can list it; the test expects it as
        // COM65.
        tree.AddUsbAdapter("ttyACM0", "", "CDC Serial");

        // Opening and closing the popup is what makes the dialog rebuild both lists here.
        dialog.PortList()->showPopup();
        dialog.PortList()->hidePopup();

        QCOMPARE(ItemTexts(dialog.PortList()), (QStringList{"COM1", "COM2", "COM10", "COM33 (KTU-42)", "COM65"}));
        // The chosen COM10 survives the rebuild, but the unsaved 38400 goes back to the configured
        // 9600, so accept stores 10 and 9600.
        QCOMPARE(dialog.PortList()->currentText(), QStringLiteral("COM10"));
        QCOMPARE(dialog.BaudRateList()->currentText(), QStringLiteral("9600"));
        dialog.accept();
        QCOMPARE(settings.comPort, 10);
        QCOMPARE(settings.baudRate, 9600);
    }

    void withoutPortsTheListIsDisabledAndOkKeepsThePort()
    {
        FakePortTree tree;
        // No device list at all: the port list is empty and disabled, the device line hidden and
        // the problem line asks for the cable.
        tree.RemoveDeviceList();
        settings.comPort = 7;
        CConfigDlg dialog(settings, HPortMap(), tree);
        QCOMPARE(dialog.PortList()->count(), 0);
        QVERIFY(!dialog.PortList()->isEnabled());
        QVERIFY(dialog.DeviceLine()->isHidden());
        QCOMPARE(dialog.ProblemLine()->text(), QStringLiteral("No serial port found: plug in the programming cable"));
        dialog.BaudRateList()->setCurrentIndex(2);
        // Accept keeps the configured port 7 though nothing is offered, yet still stores the baud
        // rate, 19200 at index 2.
        dialog.accept();
        QCOMPARE(settings.comPort, 7);
        QCOMPARE(settings.baudRate, 19200);
    }

    // A device the user may not open: the line under the lists names the group and the remedy,
    // and the dialog grows to show all of it.
    void aPortLeftOutForItsPermissionsSaysWhy()
    {
        FakePortTree tree;
        tree.AddUart("ttyS0");
        tree.AddUsbAdapter("ttyUSB0", "", "KTU-42 USB Serial");
        // EACCES with access group dialout: ttyUSB0 is left out, leaving only COM1, and the
        // problem line names the group and the usermod command over three lines.
        tree.SetOpenResult("/dev/ttyUSB0", EACCES);
        tree.SetAccessGroup("/dev/ttyUSB0", "dialout");
        CConfigDlg dialog(settings, HPortMap(), tree);

        QCOMPARE(ItemTexts(dialog.PortList()), QStringList{"COM1"});
        QCOMPARE(dialog.ProblemLine()->text(),
                 QStringLiteral("/dev/ttyUSB0: permission denied, you are not in group dialout; to join it, run\n"
                                "sudo usermod -aG dialout $USER\n"
                                "and log out and in again"));
        QVERIFY(!dialog.ProblemLine()->isHidden());
        // The three-line text must still leave the gap above the buttons and cut nothing, so the
        // dialog has to grow to hold it.
        QVERIFY(ClearOfTheButtons(dialog));
        QCOMPARE(CutTexts(dialog), QStringList());
    }

    // A pseudo-terminal mapped through the port map is offered while it is free and left out,
    // with the reason, while another program holds it.
    void aPseudoTerminalHeldByAnotherProgramIsLeftOutWithTheReason()
    {
        TestLine line;
        // Nothing below means anything unless the pseudo-terminal was set up.
        QVERIFY(line.IsReady());
        FakePortTree tree;
        tree.AddUart("ttyS0");
        // The tree opens the line's device path with UseRealOpen instead of a set result, so the
        // later hold by DeviceHolder is what the dialog meets.
        tree.UseRealOpen(line.DevicePath());
        settings.comPort = 12;
        // PortMap(12) puts the line under COM12, the configured port, so it is selected and
        // described as a pseudo-terminal with no problem shown.
        CConfigDlg dialog(settings, line.PortMap(12), tree);
        QCOMPARE(ItemTexts(dialog.PortList()), (QStringList{"COM1", "COM12"}));
        QCOMPARE(dialog.PortList()->currentText(), QStringLiteral("COM12"));
        QCOMPARE(dialog.DeviceLine()->text(), QString::fromStdString(line.DevicePath()) + " \u00B7 pseudo-terminal");
        QVERIFY(dialog.ProblemLine()->isHidden());

        // The holder keeps the device open; only after the popup's rebuild does the dialog drop
        // COM12 and name the holder's program and PID.
        const DeviceHolder holder(line.DevicePath(), DeviceHolder::Mode::Plain);
        QVERIFY(holder.IsHolding());
        dialog.PortList()->showPopup();
        dialog.PortList()->hidePopup();
        QCOMPARE(ItemTexts(dialog.PortList()), QStringList{"COM1"});
        QCOMPARE(dialog.ProblemLine()->text(),
                 QString::fromStdString(line.DevicePath()) + ": busy, " + DeviceHolder::kName + " (PID " +
                     QString::number(holder.Pid()) + ") holds it; close that program and try again");
        QCOMPARE(CutTexts(dialog), QStringList());
    }

    // No port to offer: the dialog says so in words, with why each port was left out, among them
    // the program that holds a port open, and the buttons stay clear of the text.
    void withoutAnUsablePortTheDialogSaysWhy()
    {
        FakePortTree tree;
        tree.AddUart("ttyS0");
        // ttyS0 is the console, ttyUSB0 is held by PID 4242 running cat, and ttyUSB1 is refused
        // with EACCES for group dialout, so no port is left.
        tree.SetConsole("ttyS0");
        tree.AddUsbAdapter("ttyUSB0", "", "KTU-42 USB Serial");
        tree.AddHolder(4242, "cat", "/dev/ttyUSB0");
        tree.AddUsbAdapter("ttyUSB1", "FTDI", "FT232R USB UART");
        tree.SetOpenResult("/dev/ttyUSB1", EACCES);
        tree.SetAccessGroup("/dev/ttyUSB1", "dialout");
        CConfigDlg dialog(settings, HPortMap(), tree);

        QCOMPARE(dialog.PortList()->count(), 0);
        // The reasons follow the cable hint one per line in device order, the last spread over
        // three lines.
        QCOMPARE(dialog.ProblemLine()->text(),
                 QStringLiteral("No serial port found: plug in the programming cable\n"
                                "/dev/ttyS0: the system console\n"
                                "/dev/ttyUSB0: busy, cat (PID 4242) holds it; close that program and try again\n"
                                "/dev/ttyUSB1: permission denied, you are not in group dialout; to join it, run\n"
                                "sudo usermod -aG dialout $USER\n"
                                "and log out and in again"));
        QVERIFY(!dialog.ProblemLine()->isHidden());
        QCOMPARE(CutTexts(dialog), QStringList());
        QVERIFY(ClearOfTheButtons(dialog));
        // Only ttyUSB1 was opened: the console and the held device are left out from the tree's
        // information without an open attempt.
        QVERIFY(tree.OpenedDevices() == std::vector<std::string>{"/dev/ttyUSB1"});
    }

    // A console under any name in the port map is neither offered nor opened, not even when it is
    // the configured port.
    void consolesUnderOtherNamesAreNeverOffered()
    {
        FakePortTree tree;
        tree.AddUsbAdapter("ttyUSB0", "", "KTU-42 USB Serial");
        // Each mapped path gets a device number and, below, an open result of 0, so nothing but
        // the console check can keep them out.
        tree.SetDeviceNumber("/dev/console", 5, 1);
        tree.SetDeviceNumber("/dev/tty", 5, 0);
        tree.SetDeviceNumber("/dev/tty0", 4, 0);
        tree.SetDeviceNumber("/dev/tty1", 4, 1);
        const HPortMap portMap = HPortMap::FromEntries(
            {{"COM2", "/dev/console"}, {"COM3", "/dev/tty"}, {"COM4", "/dev/tty0"}, {"COM5", "/dev/tty1"}});
        for (const auto& [number, path] : portMap.Entries()) {
            tree.SetOpenResult(path, 0);
        }
        settings.comPort = 2;
        // Configured port 2 maps to /dev/console, so the cable, COM33, is selected instead, and
        // none of the four mapped paths is even opened.
        CConfigDlg dialog(settings, portMap, tree);

        QCOMPARE(ItemTexts(dialog.PortList()), QStringList{"COM33 (KTU-42)"});
        QCOMPARE(dialog.SelectedPort(), 33);
        QVERIFY(tree.OpenedDevices() == std::vector<std::string>{"/dev/ttyUSB0"});
    }

    // The backup switch shows the setting; OK stores it, Cancel keeps it.
    void keepBackupsIsASwitchThatOkStores()
    {
        FakePortTree tree;
        AddUsualPorts(tree);
        // The default settings have backups on.
        QVERIFY(settings.keepBackups);
        {
            CConfigDlg dialog(settings, HPortMap(), tree);
            QVERIFY(dialog.KeepBackupsCheck()->isChecked());
            QCOMPARE(dialog.KeepBackupsCheck()->text(), QStringLiteral("Keep &backups of the radio's settings"));
            // Unchecking then rejecting leaves the setting on; unchecking then accepting turns it
            // off, and a new dialog shows it off.
            dialog.KeepBackupsCheck()->setChecked(false);
            dialog.reject();
        }
        QVERIFY(settings.keepBackups);
        CConfigDlg dialog(settings, HPortMap(), tree);
        dialog.KeepBackupsCheck()->setChecked(false);
        dialog.accept();
        QVERIFY(!settings.keepBackups);
        CConfigDlg again(settings, HPortMap(), tree);
        QVERIFY(!again.KeepBackupsCheck()->isChecked());
    }

    // The language list shows the stored choice (an unknown one as the system default); OK stores
    // the chosen one, Cancel keeps the old.
    void languageIsAChoiceThatOkStores()
    {
        FakePortTree tree;
        AddUsualPorts(tree);
        settings.language = "xx";
        {
            CConfigDlg dialog(settings, HPortMap(), tree);
            // The unknown code "xx" selects the system default item, whose data is an empty
            // string.
            QCOMPARE(dialog.LanguageList()->currentData().toString(), QString());
            QCOMPARE(ItemTexts(dialog.LanguageList()),
                     (QStringList{"System default", "English", "Deutsch", "Français", "Español", "Italiano"}));
            // Items are found by language code, "it" for Italiano; after reject the stored code is
            // still "xx".
            dialog.LanguageList()->setCurrentIndex(dialog.LanguageList()->findData(QStringLiteral("it")));
            dialog.reject();
        }
        QCOMPARE(settings.language, std::string("xx"));
        CConfigDlg dialog(settings, HPortMap(), tree);
        dialog.LanguageList()->setCurrentIndex(dialog.LanguageList()->findData(QStringLiteral("it")));
        dialog.accept();
        QCOMPARE(settings.language, std::string("it"));
        CConfigDlg again(settings, HPortMap(), tree);
        QCOMPARE(again.LanguageList()->currentText(), QStringLiteral("Italiano"));
        // Index 0, the system default, stores an empty string.
        again.LanguageList()->setCurrentIndex(0);
        again.accept();
        QCOMPARE(settings.language, std::string());
    }

    void enterPressesOnlyAFocusedButton()
    {
        FakePortTree tree;
        AddUsualPorts(tree);
        CConfigDlg dialog(settings, HPortMap(), tree);
        dialog.show();
        // Key clicks need the dialog active, so the test waits for that.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Return in either list must not close the dialog, though OK is the default button.
        for (QWidget* control :
             {static_cast<QWidget*>(dialog.PortList()), static_cast<QWidget*>(dialog.BaudRateList())}) {
            control->setFocus();
            QTest::keyClick(control, Qt::Key_Return);
            QVERIFY(dialog.isVisible());
        }
        dialog.CancelButton()->setFocus();
        // Return on a focused Cancel closes the dialog with Rejected; shown again, Return on a
        // focused OK gives Accepted.
        QTest::keyClick(dialog.CancelButton(), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.OkButton()->setFocus();
        QTest::keyClick(dialog.OkButton(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void f1AsksForItsHelpContext()
    {
        FakePortTree tree;
        CConfigDlg dialog(settings, HPortMap(), tree);
        HelpKeyFilter helpKey;  // the main window's, which the dialog stands over
        // Installed on the whole application, as the main window's would be, so F1 reaches it
        // while the dialog is in front.
        qApp->installEventFilter(&helpKey);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QStringList requests;
        // Log lines starting with CallHtmlHelp are collected as the help requests.
        HLogPrint::SetSink([&requests](int, int, const char*, int, const std::string& text) {
            if (text.starts_with("CallHtmlHelp")) {
                requests.append(QString::fromStdString(text));
            }
        });
        QTest::keyClick(dialog.windowHandle(), Qt::Key_F1);
        // Cleared at once, since the sink's lambda holds a reference to the local list.
        HLogPrint::SetSink({});
        // Exactly one request, carrying the dialog's command and data, and the dialog stays open.
        QCOMPARE(requests, QStringList{"CallHtmlHelp[COMMAND:15][DATA:98386]"});
        QVERIFY(dialog.isVisible());
    }
};

// QTEST_MAIN builds the QApplication and runs each private slot in turn, with init before each.
QTEST_MAIN(ConfigDlgTest)
#include "ConfigDlgTest.moc"

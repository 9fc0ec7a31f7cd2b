/*
 * Checks the HValueEdit family of line edits: conversion between a stored value and the shown
 * text, clamping, the frequency step grid, character filters, padding, and when typed text is
 * committed. Most tests set an HEditFormat with SetFormat, put in a value with SetValue or
 * SetText, type with QTest key clicks, and then compare text() with GetValue or GetRawText. Focus
 * tests need a shown, active window, which FocusPair provides, before they call setFocus.
 * Data-driven tests pick the edit subclass through BoxClass and MakeBox.
 */
#include "HValueEdit.h"
#include "ChannelDescriptors.h"
#include "CharacterFilter.h"
#include "HCommitEdit.h"
#include "HFreqEdit.h"
#include "HPadEdit.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Integer format that shows the value through "%d" and keeps it within minimum..maximum; no filter
// or adjustment is set.
HEditFormat IntegerFormat(double minimum, double maximum)
{
    HEditFormat format;
    format.kind = HEditFormat::Integer;
    format.displayFormat = QStringLiteral("%d");
    format.minimum = minimum;
    format.maximum = maximum;
    return format;
}

// The TX and RX frequency boxes of the channel view: Hz stored, MHz shown.
HEditFormat FrequencyFormat()
{
    // Divide by 1,000,000 turns stored Hz into shown MHz (156,025,000 shows as 156.025), and typed
    // text is multiplied back; maxLength 8 fits "%7.3f" plus a spare character.
    HEditFormat format;
    format.kind = HEditFormat::Real;
    format.maxLength = 8;
    format.minimum = kMinFrequencyHz;
    format.maximum = kMaxFrequencyHz;
    format.displayFormat = QStringLiteral("%7.3f");
    format.filter = CharFilter::DigitsPoint;
    format.adjustConstant = 1'000'000;
    format.adjustOperation = HEditFormat::Divide;
    return format;
}

// Replaces the box's text by typing, as a user who selects all and types over it.
void TypeOver(QLineEdit* box, const QString& typed)
{
    // Ctrl+A selects all existing text, so the typed keys replace it rather than append.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, typed);
}

void TypeAndEnter(QLineEdit* box, const QString& typed)
{
    TypeOver(box, typed);
    // Return is what commits the typed text in these tests.
    QTest::keyClick(box, Qt::Key_Return);
}

enum class BoxClass { Value, Commit, Freq };

// Returns the chosen subclass through a base pointer, so one data row decides which class the
// filter test exercises; the box has no parent and the unique_ptr alone owns it.
std::unique_ptr<HValueEdit> MakeBox(BoxClass boxClass)
{
    switch (boxClass) {
    case BoxClass::Commit:
        return std::make_unique<HCommitEdit>();
    case BoxClass::Freq:
        return std::make_unique<HFreqEdit>();
    default:
        return std::make_unique<HValueEdit>();
    }
}

// A shown window with a box of type Box holding 1 in the range 0..255, focused, and a plain edit
// below it to move the focus to.
template<typename Box> struct FocusPair {
    // The box and the other edit are children of the window and are deleted with it; window must
    // stay declared before them because their initializers pass &window.
    FocusPair()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        box->SetFormat(IntegerFormat(0, 255));
        box->SetValue(1);
        window.show();
    }
    QWidget window;
    Box* box = new Box(&window);
    QLineEdit* other = new QLineEdit(&window);
};

}  // namespace

// Needed so BoxClass can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(BoxClass)

class HValueEditTest : public QObject {
    Q_OBJECT
private slots:
    void integerInputIsClampedToItsRange();
    void displayFollowsFormatAndAdjustment_data();
    void displayFollowsFormatAndAdjustment();
    void typedNumberIsConvertedBack_data();
    void typedNumberIsConvertedBack();
    void frequencyIsLoweredToRasterAndClamped_data();
    void frequencyIsLoweredToRasterAndClamped();
    void frequencyBoxReadsAPastedDecimalComma();
    void filtersDropRefusedCharacters_data();
    void filtersDropRefusedCharacters();
    void textCommitCutsToMaximumLength();
    void padEditFillsWithZeros_data();
    void padEditFillsWithZeros();
    void escRestoresDisplayAndKeepsDialogOpen();
    void commitEditCommitsWhenFocusLeaves();
    void everyCommitIsAnnounced();
    void undoKeysTakeBackTypingOnlyWhileThereIsTyping();
    void commitEditKeepsTypingWhileAPopupIsOpen();
    void plainEditDoesNotCommitWhenFocusLeaves();
};

void HValueEditTest::integerInputIsClampedToItsRange()
{
    HValueEdit box;
    box.SetFormat(IntegerFormat(0, 255));
    box.SetValue(10);
    TypeAndEnter(&box, QStringLiteral("300"));
    // 300 is above the maximum of 255, so both the text and the value are clamped down on commit.
    QCOMPARE(box.text(), QStringLiteral("255"));
    QCOMPARE(box.GetValue(), 255.0);
    TypeAndEnter(&box, QStringLiteral("-4"));
    // -4 is below the minimum and clamps to 0.
    QCOMPARE(box.GetValue(), 0.0);
    QCOMPARE(box.text(), QStringLiteral("0"));
}

void HValueEditTest::displayFollowsFormatAndAdjustment_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("displayFormat");
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("constant");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");

    // "%7.3f" pads to seven characters: a frequency of 100 MHz or more fills them all.
    QTest::newRow("frequency") << int(HEditFormat::Real) << "%7.3f" << int(HEditFormat::Divide) << 1'000'000 << ""
                               << 156'025'000.0 << "156.025";
    // The width of 7 pads a value under 100 MHz with leading spaces: 5,000,000 Hz gives "  5.000".
    QTest::newRow("narrow frequency") << int(HEditFormat::Real) << "%7.3f" << int(HEditFormat::Divide) << 1'000'000
                                      << "" << 5'000'000.0 << "  5.000";
    QTest::newRow("add") << int(HEditFormat::Integer) << "%d" << int(HEditFormat::Add) << 1 << "" << 9.0 << "10";
    QTest::newRow("subtract") << int(HEditFormat::Integer) << "%d" << int(HEditFormat::Subtract) << 3 << "" << 2.0
                              << "-1";
    QTest::newRow("multiply") << int(HEditFormat::Integer) << "%d" << int(HEditFormat::Multiply) << 10 << "" << 7.0
                              << "70";
    // -10 / 4 is -2.5, and the integer kind cuts it toward zero to -2.
    QTest::newRow("integer truncates") << int(HEditFormat::Integer) << "%d" << int(HEditFormat::Divide) << 4 << ""
                                       << -10.0 << "-2";
    QTest::newRow("suffix") << int(HEditFormat::Integer) << "%d" << int(HEditFormat::None) << 0 << "s" << 3.0 << "3s";
    // A real value shown through "%03d" loses its fraction, 7.9 becoming "007", though GetValue
    // still returns 7.9.
    QTest::newRow("real through integer format")
        << int(HEditFormat::Real) << "%03d" << int(HEditFormat::None) << 0 << "" << 7.9 << "007";
}

void HValueEditTest::displayFollowsFormatAndAdjustment()
{
    QFETCH(int, kind);
    QFETCH(QString, displayFormat);
    QFETCH(int, operation);
    QFETCH(int, constant);
    QFETCH(QString, suffix);
    QFETCH(double, stored);
    QFETCH(QString, shown);

    HEditFormat format;
    format.kind = kind;
    format.displayFormat = displayFormat;
    format.adjustOperation = operation;
    format.adjustConstant = constant;
    format.unitSuffix = suffix;
    HValueEdit box;
    box.SetFormat(format);
    box.SetValue(stored);
    QCOMPARE(box.text(), shown);
    QCOMPARE(box.GetDisplayText(), shown);
    // Formatting for display never changes the stored value.
    QCOMPARE(box.GetValue(), stored);
}

void HValueEditTest::typedNumberIsConvertedBack_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("constant");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");

    QTest::newRow("add") << int(HEditFormat::Integer) << 0 << int(HEditFormat::Add) << 1 << ""
                         << "10" << 9.0;
    QTest::newRow("subtract") << int(HEditFormat::Integer) << int(CharFilter::Signed) << int(HEditFormat::Subtract) << 3
                              << ""
                              << "-1" << 2.0;
    // Typed text goes through the inverse operation: 75 / 10 = 7.5, kept as 7.
    QTest::newRow("multiply truncates") << int(HEditFormat::Integer) << 0 << int(HEditFormat::Multiply) << 10 << ""
                                        << "75" << 7.0;
    QTest::newRow("multiply negative") << int(HEditFormat::Integer) << int(CharFilter::Signed)
                                       << int(HEditFormat::Multiply) << 10 << ""
                                       << "-75" << -7.0;
    // Even for the real kind the stored value loses its fraction: 1.2345 * 1000 = 1234.5 becomes
    // 1234.
    QTest::newRow("divide truncates") << int(HEditFormat::Real) << int(CharFilter::Digits) << int(HEditFormat::Divide)
                                      << 1000 << ""
                                      << "1.2345" << 1234.0;
    QTest::newRow("no adjustment keeps fraction") << int(HEditFormat::Real) << 0 << int(HEditFormat::None) << 0 << ""
                                                  << "2.5" << 2.5;
    // Text that holds no number commits as 0.
    QTest::newRow("unreadable is zero") << int(HEditFormat::Real) << 0 << int(HEditFormat::None) << 0 << ""
                                        << "abc" << 0.0;
    QTest::newRow("number ends at suffix") << int(HEditFormat::Integer) << 0 << int(HEditFormat::None) << 0 << "s"
                                           << "12s9" << 12.0;
    QTest::newRow("comma ends the number")
        << int(HEditFormat::Real) << int(CharFilter::Digits) << int(HEditFormat::None) << 0 << ""
        << "3,75" << 3.0;
}

void HValueEditTest::typedNumberIsConvertedBack()
{
    QFETCH(int, kind);
    QFETCH(int, filter);
    QFETCH(int, operation);
    QFETCH(int, constant);
    QFETCH(QString, suffix);
    QFETCH(QString, typed);
    QFETCH(double, stored);

    HEditFormat format;
    format.kind = kind;
    format.filter = filter;
    // A real box shows through "%g" and an integer box through "%d".
    format.displayFormat = kind == HEditFormat::Real ? QStringLiteral("%g") : QStringLiteral("%d");
    format.adjustOperation = operation;
    format.adjustConstant = constant;
    format.unitSuffix = suffix;
    HValueEdit box;
    box.SetFormat(format);
    TypeAndEnter(&box, typed);
    QCOMPARE(box.GetValue(), stored);
}

void HValueEditTest::frequencyIsLoweredToRasterAndClamped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("on raster") << "156.8" << 156'800'000.0 << "156.800";
    // Every expected value is a multiple of 25,000 Hz, namely the nearest one at or below the
    // typed value: 156.81 MHz lies between 156.800 and 156.825 and drops to 156.800.
    QTest::newRow("below next step") << "156.81" << 156'800'000.0 << "156.800";
    QTest::newRow("fine digits") << "157.4371" << 157'425'000.0 << "157.425";
    // Lowering never rounds up, so 159.99999 becomes 159.975 instead of 160.000.
    QTest::newRow("just under a step") << "159.99999" << 159'975'000.0 << "159.975";
    // Values outside the range are clamped to kMaxFrequencyHz or kMinFrequencyHz before display.
    QTest::newRow("above range") << "170" << double(kMaxFrequencyHz) << "163.575";
    QTest::newRow("below range") << "1" << double(kMinFrequencyHz) << "155.000";
    // The filter refuses the letters as they are typed, leaving 158.0.
    QTest::newRow("letters refused") << "1x5x8.0" << 158'000'000.0 << "158.000";
    // A typed comma is taken as a decimal point, unlike in the plain box's "comma ends the number"
    // row.
    QTest::newRow("decimal comma") << "156,8" << 156'800'000.0 << "156.800";
    QTest::newRow("decimal comma, fine digits") << "157,4371" << 157'425'000.0 << "157.425";
}

void HValueEditTest::frequencyIsLoweredToRasterAndClamped()
{
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shown);

    HFreqEdit box;
    box.SetFormat(FrequencyFormat());
    // Each row starts from a known value so a refused entry cannot pass by matching a leftover.
    box.SetValue(156'050'000);
    TypeAndEnter(&box, typed);
    QCOMPARE(box.GetValue(), stored);
    QCOMPARE(box.text(), shown);
}

// A paste bypasses the character filter; the conversion still takes the comma for a point.
void HValueEditTest::frequencyBoxReadsAPastedDecimalComma()
{
    HFreqEdit box;
    box.SetFormat(FrequencyFormat());
    box.SetValue(156'050'000);
    QApplication::clipboard()->setText(QStringLiteral("156,825"));
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    // The pasted text still shows the comma before commit.
    QCOMPARE(box.text(), QStringLiteral("156,825"));
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.GetValue(), 156'825'000.0);
    // After commit the value is shown again through "%7.3f", with a point.
    QCOMPARE(box.text(), QStringLiteral("156.825"));
}

void HValueEditTest::filtersDropRefusedCharacters_data()
{
    QTest::addColumn<BoxClass>("boxClass");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("filter");
    QTest::addColumn<bool>("upperCase");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    const int integer = HEditFormat::Integer;
    const int real = HEditFormat::Real;
    const int text = HEditFormat::Text;
    QTest::newRow("digits, integer") << BoxClass::Value << integer << 1 << false << "1.2a,3"
                                     << "123";
    QTest::newRow("digits, real") << BoxClass::Value << real << 1 << false << "1.2a,3"
                                  << "1.2,3";
    QTest::newRow("octal") << BoxClass::Value << integer << 2 << false << "1289"
                           << "12";
    QTest::newRow("hexadecimal") << BoxClass::Value << integer << 3 << false << "fG1x"
                                 << "f1";
    QTest::newRow("letters and digits") << BoxClass::Value << text << 4 << false << "a-1 _Z"
                                        << "a1Z";
    QTest::newRow("signed integer") << BoxClass::Value << integer << 5 << false << "-1.2"
                                    << "-12";
    QTest::newRow("signed real") << BoxClass::Value << real << 5 << false << "-1.2"
                                 << "-1.2";
    QTest::newRow("7 unknown to a plain box") << BoxClass::Value << real << 7 << false << "1.2a"
                                              << "1.2a";
    QTest::newRow("digits and point") << BoxClass::Commit << real << 7 << false << "1.2a,-"
                                      << "1.2";
    QTest::newRow("frequency comma as point") << BoxClass::Freq << real << 7 << false << "1,2a-"
                                              << "1.2";
    QTest::newRow("10 unknown to a commit box") << BoxClass::Commit << text << 10 << false << "xy"
                                                << "xy";
    QTest::newRow("frequency label") << BoxClass::Freq << text << 9 << false << "A[1]_x %<>*+-/#="
                                     << "A[1]_x %<>*+-/";
    QTest::newRow("channel number letters") << BoxClass::Freq << text << 10 << false << "06a"
                                            << "06A";
    QTest::newRow("channel number n") << BoxClass::Freq << text << 10 << false << "1078N"
                                      << "1078n";
    QTest::newRow("channel number refused") << BoxClass::Freq << text << 10 << false << "x"
                                            << "";
    QTest::newRow("channel number symbol") << BoxClass::Freq << text << 10 << false << "9*"
                                           << "9";
    QTest::newRow("lower-case letters") << BoxClass::Freq << text << 10 << false << "alpf"
                                        << "ALPF";
    QTest::newRow("upper-case style") << BoxClass::Freq << text << 10 << true << "1nN"
                                      << "1NN";
}

void HValueEditTest::filtersDropRefusedCharacters()
{
    QFETCH(BoxClass, boxClass);
    QFETCH(int, kind);
    QFETCH(int, filter);
    QFETCH(bool, upperCase);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    const std::unique_ptr<HValueEdit> box = MakeBox(boxClass);
    HEditFormat format;
    format.kind = kind;
    format.filter = filter;
    box->SetFormat(format);
    // The upper-case style is set after the format and before any typing.
    box->SetUpperCase(upperCase);
    QTest::keyClicks(box.get(), typed);
    QCOMPARE(box->text(), shown);
}

void HValueEditTest::textCommitCutsToMaximumLength()
{
    HValueEdit box;
    HEditFormat format;
    format.kind = HEditFormat::Text;
    format.maxLength = 3;
    format.displayFormat = QStringLiteral("%s");
    box.SetFormat(format);
    TypeAndEnter(&box, QStringLiteral("12345"));
    // The commit cuts the typed text to maxLength (3), in the raw text as well as the display.
    QCOMPARE(box.GetRawText(), QStringLiteral("123"));
    QCOMPARE(box.text(), QStringLiteral("123"));
}

void HValueEditTest::padEditFillsWithZeros_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("short code") << "12345"
                                << "1234500000";
    QTest::newRow("empty") << ""
                           << "0000000000";
    QTest::newRow("too long") << "123456789012"
                              << "1234567890";
    QTest::newRow("non-digits dropped") << "12a3"
                                        << "1230000000";
}

void HValueEditTest::padEditFillsWithZeros()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    HPadEdit box;
    HEditFormat format;
    format.kind = HEditFormat::Text;
    format.maxLength = 10;
    format.displayFormat = QStringLiteral("%s");
    format.filter = CharFilter::Digits;
    box.SetFormat(format);
    // The box starts from a full code of zeros, which the typed text replaces.
    box.SetText(QStringLiteral("0000000000"));
    TypeAndEnter(&box, typed);
    QCOMPARE(box.GetRawText(), stored);
    QCOMPARE(box.text(), stored);
}

void HValueEditTest::escRestoresDisplayAndKeepsDialogOpen()
{
    QDialog dialog;
    auto* box = new HValueEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(box);
    box->SetFormat(IntegerFormat(0, 255));
    box->SetValue(42);
    dialog.show();
    QSignalSpy rejected(&dialog, &QDialog::rejected);

    TypeOver(box, QStringLiteral("17"));
    QCOMPARE(box->text(), QStringLiteral("17"));
    QTest::keyClick(box, Qt::Key_Escape);
    // Escape puts back the text of the stored value and leaves the value at 42.
    QCOMPARE(box->text(), QStringLiteral("42"));
    QCOMPARE(box->GetValue(), 42.0);
    QVERIFY(dialog.isVisible());
    // The box uses the Escape itself, so the dialog is neither closed nor rejected.
    QCOMPARE(rejected.count(), 0);
}

void HValueEditTest::commitEditCommitsWhenFocusLeaves()
{
    FocusPair<HCommitEdit> pair;
    auto* box = pair.box;
    // Focus and Tab only behave as in use once the window is active, so each focus test waits
    // first.
    QVERIFY(QTest::qWaitForWindowActive(&pair.window));
    box->setFocus();

    TypeOver(box, QStringLiteral("300"));
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(pair.other->hasFocus());
    // Leaving the box commits the typed 300, clamped to 255 like an Enter.
    QCOMPARE(box->GetValue(), 255.0);
    QCOMPARE(box->text(), QStringLiteral("255"));
}

// Enter, leaving the box and a commit asked for by a view storing its controls all announce the
// commit; setting a value does not.
void HValueEditTest::everyCommitIsAnnounced()
{
    FocusPair<HCommitEdit> pair;
    auto* box = pair.box;
    QVERIFY(QTest::qWaitForWindowActive(&pair.window));
    QSignalSpy committed(box, &HValueEdit::Committed);
    box->setFocus();

    TypeAndEnter(box, QStringLiteral("7"));
    // Return commits once.
    QCOMPARE(committed.count(), 1);
    TypeOver(box, QStringLiteral("8"));
    QTest::keyClick(box, Qt::Key_Tab);
    // Leaving with Tab commits again, storing the typed 8.
    QCOMPARE(committed.count(), 2);
    QCOMPARE(box->GetValue(), 8.0);

    box->SetValue(9);
    box->CommitPending();
    // After SetValue the text matches the stored value, so CommitPending has nothing to announce.
    QCOMPARE(committed.count(), 2);
    box->setText(QStringLiteral("10"));
    box->CommitPending();
    // Text changed directly with setText is pending, and CommitPending commits and announces it.
    QCOMPARE(committed.count(), 3);
    QCOMPARE(box->GetValue(), 10.0);
}

// The window's Undo and Redo (Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z) reach the window unless the box has
// typing of its own to take back.
void HValueEditTest::undoKeysTakeBackTypingOnlyWhileThereIsTyping()
{
    FocusPair<HCommitEdit> pair;
    auto* box = pair.box;
    auto* undo = new QAction(&pair.window);
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    auto* redo = new QAction(&pair.window);
    // Redo has two shortcuts, so both Ctrl+Y and Ctrl+Shift+Z should trigger it.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    pair.window.addActions({undo, redo});
    QSignalSpy undone(undo, &QAction::triggered);
    QSignalSpy redone(redo, &QAction::triggered);
    QVERIFY(QTest::qWaitForWindowActive(&pair.window));
    box->setFocus();

    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(undone.count(), 1);
    // With nothing typed yet all three keys reach the window's actions.
    QCOMPARE(redone.count(), 2);

    QTest::keyClicks(box, QStringLiteral("5"));
    // The typed 5 lands after the shown 1, since nothing was selected.
    QCOMPARE(box->text(), QStringLiteral("15"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("1"));
    // With typing to take back, the box handles Ctrl+Z itself and the window's Undo does not fire.
    QCOMPARE(undone.count(), 1);
    // Nothing typed is left: the next Ctrl+Z is the window's again.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(undone.count(), 2);
}

void HValueEditTest::commitEditKeepsTypingWhileAPopupIsOpen()
{
    QWidget window;
    auto* box = new HFreqEdit(&window);
    (new QVBoxLayout(&window))->addWidget(box);
    box->SetFormat(FrequencyFormat());
    box->SetValue(156'050'000);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();

    TypeOver(box, QStringLiteral("157.4"));
    QMenu menu;
    menu.addAction(QStringLiteral("Paste"));
    // The open popup takes the focus away from the box.
    menu.popup(window.mapToGlobal(QPoint(0, 0)));
    QTRY_VERIFY(menu.isVisible());
    QCOMPARE(box->text(), QStringLiteral("157.4"));
    // Losing focus to a popup neither commits nor discards the typed text: the value stays at the
    // old frequency.
    QCOMPARE(box->GetValue(), 156'050'000.0);

    menu.close();
    QTRY_VERIFY(box->hasFocus());
    QCOMPARE(box->text(), QStringLiteral("157.4"));
    QTest::keyClick(box, Qt::Key_Return);
    // Once focus is back, Return commits 157.4 MHz, which lies on the 25,000 Hz grid unchanged.
    QCOMPARE(box->GetValue(), 157'400'000.0);
}

void HValueEditTest::plainEditDoesNotCommitWhenFocusLeaves()
{
    FocusPair<HValueEdit> pair;
    auto* box = pair.box;
    QVERIFY(QTest::qWaitForWindowActive(&pair.window));
    box->setFocus();

    TypeOver(box, QStringLiteral("7"));
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(pair.other->hasFocus());
    // A plain HValueEdit does not commit on leaving, so the value stays 1 while the typed 7
    // remains shown.
    QCOMPARE(box->GetValue(), 1.0);
    QCOMPARE(box->text(), QStringLiteral("7"));
}

QTEST_MAIN(HValueEditTest)
#include "HValueEditTest.moc"

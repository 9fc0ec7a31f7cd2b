/*
 * Turns port list entries into the texts of the port choice: an item name, a device line, and
 * problem texts in which each translated part takes its own line.
 */
#include "dialogs/PortTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include "HComPortList.h"
#include "TranslatedText.h"

namespace {

QString ProblemText(const HComPortEntry& entry)
{
    QStringList lines;
    for (const ShownText& part : entry.ProblemParts()) {
        lines.append(TranslatedText(part));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// For example, number 3 with kind kPortKindCable gives "COM3" followed by the cable's name in
// parentheses; any other kind gives just "COM3".
QString PortItemText(int number, int kind)
{
    QString text = QStringLiteral("COM%1").arg(number);
    if (kind == kPortKindCable) {
        text += QStringLiteral(" (KTU-42)");
    }
    return text;
}

QString PortDeviceText(const HComPortEntry& entry)
{
    QString device = QString::fromStdString(entry.devicePath);
    // The description is appended after a middle dot only when it is not empty.
    if (!entry.description.empty()) {
        device += QStringLiteral(" \u00B7 ") + QString::fromStdString(entry.description);
    }
    return device;
}

// When some port is offered, only the first fixable problem is shown, or nothing. When none is
// offered, a heading comes first, followed by every entry's problems.
QString PortProblemsText(const HComPortList& ports, bool anyOffered)
{
    if (anyOffered) {
        const HComPortEntry* leftOut = ports.FirstFixableProblem();
        return leftOut ? ProblemText(*leftOut) : QString();
    }
    QStringList lines{QCoreApplication::translate("PortTexts", "No serial port found: plug in the programming cable")};
    for (const HComPortEntry& entry : ports.Entries()) {
        lines.append(ProblemText(entry));
    }
    return lines.join(QLatin1Char('\n'));
}

#include "dialogs/PortTexts.h"

#include "HComPortList.h"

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
    if (!entry.description.empty()) {
        device += QStringLiteral(" \u00B7 ") + QString::fromStdString(entry.description);
    }
    return device;
}

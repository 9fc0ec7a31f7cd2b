#include "TranslatedText.h"

#include <QCoreApplication>

QString TranslatedText(const char* context, const std::string& text)
{
    return QCoreApplication::translate(context, text.c_str());
}

QString TranslatedLines(const char* context, const std::string& text)
{
    QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        line = QCoreApplication::translate(context, line.toUtf8().constData());
    }
    return lines.join(QLatin1Char('\n'));
}

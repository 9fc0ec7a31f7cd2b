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

QString TranslatedText(const ShownText& text)
{
    if (text.context == nullptr)
        return QString::fromStdString(text.text);
    const std::string translated = TranslatedText(text.context, text.text).toStdString();
    return QString::fromStdString(FillPlaces(translated, [&text](int place, std::string& filled) {
        if (place >= static_cast<int>(text.args.size()))
            return false;
        filled += TranslatedText(text.args[static_cast<std::size_t>(place)]).toStdString();
        return true;
    }));
}

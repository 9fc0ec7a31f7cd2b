/*
 * Translates texts through the Qt translator and fills a ShownText's numbered places with its
 * arguments, each argument translated in the same way in turn, so nested texts are handled to any
 * depth.
 */
#include "TranslatedText.h"

#include <QCoreApplication>

QString TranslatedText(const char* context, const std::string& text)
{
    return QCoreApplication::translate(context, text.c_str());
}

QString TranslatedText(const ShownText& text)
{
    const std::string translated = text.context == nullptr ? text.text
                                                           : TranslatedText(text.context, text.text).toStdString();
    return QString::fromStdString(FillPlaces(translated, [&text](int place, std::string& filled) {
        // A place number with no matching argument is reported as unfilled by returning false.
        if (place >= static_cast<int>(text.args.size()))
            return false;
        filled += TranslatedText(text.args[static_cast<std::size_t>(place)]).toStdString();
        return true;
    }));
}

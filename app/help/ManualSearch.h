#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Searches the text of the manual's pages: a page is found when it holds every word of the query,
// in any letter case; the pages with the most hits come first.
class ManualSearch {
public:
    struct Hit {
        QString file;   // "channel.html"
        QString title;  // of the contents
        int count;      // how often the words occur on the page
    };

    ManualSearch();

    QList<Hit> Find(const QString& query) const;

    // The words of a query, as Find looks for them.
    static QStringList Words(const QString& query);

private:
    struct PageText {
        QString file;
        QString title;
        QString text;  // the page as plain text, lower case
    };
    QList<PageText> m_pages;
};

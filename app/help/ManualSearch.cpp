/*
 * Holds the plain text of each manual page, read once at construction, and answers queries over
 * it. Words splits a query into lower-case words, and Find keeps the pages that hold every word,
 * ordered by their total count.
 */
#include "help/ManualSearch.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

#include "help/HelpPages.h"

namespace {

QString PlainTextOfPage(const QString& file)
{
    QFile page(QStringLiteral(":/help/") + file);
    // A page that cannot be read gives empty text, so no query ever finds it.
    if (!page.open(QIODevice::ReadOnly))
        return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(page.readAll()));
    // The page text is lower-cased once here, and Words lowers the query, so matching ignores
    // letter case.
    return document.toPlainText().toLower();
}

}  // namespace

ManualSearch::ManualSearch()
{
    InitHelpResources();
    for (const ManualPage& page : ManualPages()) {
        const QString file = QLatin1String(page.file);
        m_pages.append({file, QLatin1String(page.title), PlainTextOfPage(file)});
    }
}

QStringList ManualSearch::Words(const QString& query)
{
    static const QRegularExpression kSeparators(QStringLiteral("\\s+"));
    return query.toLower().split(kSeparators, Qt::SkipEmptyParts);
}

QList<ManualSearch::Hit> ManualSearch::Find(const QString& query) const
{
    const QStringList words = Words(query);
    QList<Hit> hits;
    if (words.isEmpty())
        return hits;
    for (const PageText& page : m_pages) {
        int count = 0;
        bool all = true;
        for (const QString& word : words) {
            // Words are counted as substrings, so "scan" also counts inside "scanning". For
            // example, a page with "scan" three times and "memory" twice scores 5, while a page
            // without "memory" is dropped.
            const int found = static_cast<int>(page.text.count(word));
            all = all && found > 0;
            count += found;
        }
        if (all)
            hits.append({page.file, page.title, count});
    }
    // The sort is stable, so pages with equal counts keep their contents order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.count > b.count; });
    return hits;
}

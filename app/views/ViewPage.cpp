/*
 * Stretches to the right and below take spare room, so the content keeps its natural size inside
 * 16-pixel margins.
 */
#include "views/ViewPage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

void SetPageContent(QWidget* view, QLayout* content)
{
    auto* row = new QHBoxLayout;
    row->addLayout(content);
    row->addStretch(1);
    auto* page = new QVBoxLayout(view);
    page->setContentsMargins(16, 16, 16, 16);
    page->addLayout(row);
    page->addStretch(1);
}

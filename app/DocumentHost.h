#pragma once

#include <QString>

// What the document asks of the window that shows it: the main frame in the program, a recorder
// in tests.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    // CMainFrame::ShowItem: called with item 1 so that the visible view stores its edits before
    // the whole image is saved or replaced.
    virtual void ShowItem(int navItemId) = 0;

    // The document changed as a whole: the tree rebuilds and every view reloads.
    virtual void UpdateAllViews() = 0;

    virtual void SetDocumentTitle(const QString& title) = 0;

    // The image was replaced as a whole (new, open, product type switch) and decoded: what was
    // edited before can no longer be taken back.
    virtual void OnDocumentReplaced() = 0;
};

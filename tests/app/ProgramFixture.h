#pragma once

// The program as a user meets it: a document over a fresh image model (DocumentFixture) and the
// main frame with its real tree and views, whose message boxes record instead of blocking.

#include <QtTest>

#include <memory>

#include "CMainFrame.h"
#include "DocumentFixture.h"
#include "HLeftTreeView.h"
#include "TarnSettings.h"

struct ProgramFixture : DocumentFixture {
    // The ports are what File > Configure lists; a test that opens the dialog passes a fake tree,
    // so that no real port is tried.
    explicit ProgramFixture(const HPortSource& ports = ThisMachinePorts())
        : frame(std::make_unique<CMainFrame>(FrameContext{document, model, state, settings, ini, ui, recentFiles,
                                                          nullptr, RightHandViewRegistry(), ports}))
    {
        document.SetHost(frame.get());
    }

    ~ProgramFixture()
    {
        state.printInProgress = true;  // no save question when the frame goes
        frame.reset();
    }

    // Starts as the program does when no file is named: a new document, then the window. False
    // when the window never became the active one.
    bool StartWithNewDocument()
    {
        document.OnNewDocument();
        frame->UpdateAllViews();
        return Show();
    }

    // Shows the main window; false when it never became the active one.
    bool Show()
    {
        frame->show();
        return QTest::qWaitForWindowActive(frame.get());
    }

    // A click on the item's row in the tree, its group opened first as a user would.
    void ClickItem(int navItemId)
    {
        HLeftTreeView* tree = frame->TreeView();
        QTreeWidgetItem* item = tree->FindItem(navItemId);
        QVERIFY2(item, qPrintable(QString::number(navItemId)));
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        QCOMPARE(tree->SelectedItemId(), navItemId);
    }

    TarnSettings settings;
    std::unique_ptr<CMainFrame> frame;
};

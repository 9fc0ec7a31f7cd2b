#pragma once

#include <QWidget>

#include "views/ViewContext.h"

class HChannelParams;
class HChannelEntryBase;

// The data the frame hands a view when it shows it (UM_VIEW_SHOW).
//  - items 3 to 7 (channel groups): `table` is the group's channel table, `entryIndex` is -1;
//  - items 13 to 298 (single channels): `table` is the table that owns the entry, `entryIndex`
//    its index there and `entry` the entry itself;
//  - every other item: all empty.
struct ViewShowData {
    HChannelParams* table = nullptr;
    int entryIndex = -1;
    HChannelEntryBase* entry = nullptr;
};

// The contract of every view of the right-hand pane. A view is created once with the others and
// lives, hidden or shown, as long as the frame.
class RightHandView : public QWidget {
    Q_OBJECT

public:
    // The dynamic property by which a control carries its help context id.
    static constexpr const char* kHelpContextProperty = "helpContextId";

    explicit RightHandView(const ViewContext& context, QWidget* parent = nullptr);

    // The document changed as a whole (new, open, upload, download, product type switch): reload
    // from the image and refresh the controls.
    virtual void OnDocumentUpdate() = 0;

    // UM_VIEW_SHOW: take the data and refresh.
    virtual void OnViewShow(const ViewShowData& data) = 0;

    // UM_VIEW_STORE: write the controls back into the parameter object or channel entry and,
    // where the view owns its object, encode it into the image.
    virtual void OnViewStore() = 0;

    // Print and Print Preview are about to build the report: a view with edits stores them here
    // (without what only a view change does, such as a check of the whole group).
    virtual void OnBeforePrint() = 0;

    // Help request on a control: a control carrying a non-zero help context id asks for that
    // context. The request counts as handled either way.
    bool OnHelpRequest(const QWidget* control);

signals:
    void HelpContextRequested(int contextId);

protected:
    const ViewContext& Context() const { return m_context; }

private:
    ViewContext m_context;
};

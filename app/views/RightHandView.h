#pragma once

#include <QWidget>

#include "views/ViewContext.h"

class HChannelParams;
class HChannelEntryBase;
class HValueEdit;
class QAbstractButton;
class QComboBox;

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

// The contract of every view of the right-hand pane. A view is made once, when the frame first
// needs it, and lives, hidden or shown, as long as the frame.
class RightHandView : public QWidget {
    Q_OBJECT

public:
    // The dynamic property by which an editable control carries its dialog control id.
    static constexpr const char* kControlIdProperty = "controlId";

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

    // The words the view shows for the setting of one of its editable controls, with what the
    // setting belongs to where the view edits more than one thing: "TX Power of USA 16". Empty for
    // a control that edits nothing.
    virtual QString SettingName(const QWidget* control) const;

    // The editable control with the dialog control id, or null.
    QWidget* EditableControl(int controlId) const;
    // The dialog control id of an editable control; 0 for any other widget.
    static int ControlIdOf(const QWidget* control);

signals:
    // The user changed a setting through an editable control (a click of a box, a choice in a
    // list, a commit of an edit box), and the view's own handling of it has run. The value may be
    // the same as before, or the view may have refused it.
    void SettingEdited(QWidget* control);

protected:
    const ViewContext& Context() const { return m_context; }

    // Gives a control its dialog control id and reports the user's changes of it as
    // SettingEdited. Called after the view has connected its own handlers to the control.
    void AddEditableControl(QAbstractButton* box, int controlId);
    void AddEditableControl(QComboBox* list, int controlId);
    void AddEditableControl(HValueEdit* box, int controlId);

private:
    ViewContext m_context;
};

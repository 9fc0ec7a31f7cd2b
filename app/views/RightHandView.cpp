/*
 * This is the base of the right-hand views. It keeps the shared context and tags each editable
 * control with a control id stored as a widget property, so the control can be found and named
 * later.
 */
#include "views/RightHandView.h"

#include "HValueEdit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QVariant>

RightHandView::RightHandView(const ViewContext& context, QWidget* parent) : QWidget(parent), m_context(context) {}

QString RightHandView::SettingName(const QWidget*) const
{
    return {};
}

QWidget* RightHandView::EditableControl(int controlId) const
{
    // Id 0 is what ControlIdOf returns for any untagged widget, so it must never match.
    if (controlId == 0)
        return nullptr;
    // This searches all descendants, not only direct children, and returns the first one carrying
    // the id.
    const QList<QWidget*> children = findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (ControlIdOf(child) == controlId)
            return child;
    }
    return nullptr;
}

int RightHandView::ControlIdOf(const QWidget* control)
{
    return control ? control->property(kControlIdProperty).toInt() : 0;
}

void RightHandView::AddEditableControl(QAbstractButton* box, int controlId)
{
    box->setProperty(kControlIdProperty, controlId);
    connect(box, &QAbstractButton::clicked, this, [this, box] { emit SettingEdited(box); });
}

void RightHandView::AddEditableControl(QComboBox* list, int controlId)
{
    list->setProperty(kControlIdProperty, controlId);
    connect(list, &QComboBox::activated, this, [this, list] { emit SettingEdited(list); });
}

void RightHandView::AddEditableControl(HValueEdit* box, int controlId)
{
    box->setProperty(kControlIdProperty, controlId);
    connect(box, &HValueEdit::Committed, this, [this, box] { emit SettingEdited(box); });
}

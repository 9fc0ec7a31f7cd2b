/*
 * Resolves F1 to a help context and passes it on. The filter catches F1 wherever the key arrives,
 * and HelpContextOf walks out from the focused widget through its parents. At each widget,
 * OwnHelpContext takes the context from the dynamic property that SetHelpContext sets, or else
 * builds it from the widget's view control id.
 */
#include "help/HelpKeys.h"

#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

#include "HelpRequests.h"
#include "help/HelpContexts.h"
#include "views/RightHandView.h"

namespace {

int OwnHelpContext(const QWidget* widget)
{
    // A property of 0, or no property at all (toInt gives 0), counts as unset, so the control id
    // is tried next.
    if (const int contextId = widget->property(kHelpContextProperty).toInt())
        return contextId;
    const int controlId = RightHandView::ControlIdOf(widget);
    // For example, control id 5661 gives 0x50000 + 5661 = 333341.
    return controlId != 0 ? HelpContextId::OfControl(controlId) : 0;
}

}  // namespace

void SetHelpContext(QWidget* widget, int contextId)
{
    widget->setProperty(kHelpContextProperty, contextId);
}

int HelpContextOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (const int contextId = OwnHelpContext(widget))
            return contextId;
    }
    return 0;
}

bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    // The window passes the key on to its focused widget, where it is taken.
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) ||
        !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is dropped, so that flag alone never keeps F1 from matching.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() != Qt::Key_F1 || (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier))
        return QObject::eventFilter(watched, event);
    // An accepted override keeps the shortcuts from taking the key; the key goes no further.
    event->accept();
    // Help is asked for only on a plain F1 press; releases and overrides are taken without effect.
    if (type == QEvent::KeyPress && modifiers == Qt::NoModifier) {
        if (const int contextId = HelpContextOf(static_cast<const QWidget*>(watched)))
            CallHtmlHelp(HelpCommand::HelpContext, contextId);
    }
    return true;
}

/*
 * Redraws each exclusive menu item as a plain checkable one: a checked item is drawn as
 * non-exclusive, so with a check mark, and an unchecked one as not checkable. Every other control
 * passes through unchanged.
 */
#include "CheckMarkMenuStyle.h"

#include <QStyleOptionMenuItem>

void CheckMarkMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || !item || item->checkType != QStyleOptionMenuItem::Exclusive) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionMenuItem marked(*item);
    marked.checkType = item->checked ? QStyleOptionMenuItem::NonExclusive : QStyleOptionMenuItem::NotCheckable;
    QProxyStyle::drawControl(element, &marked, painter, widget);
}

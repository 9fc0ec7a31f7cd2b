#pragma once

#include <QProxyStyle>

// A menu's style for a group of commands of which exactly one holds: the chosen one carries a
// check mark and the others nothing, where the toolkit's own style would give them radio dots or
// empty boxes.
class CheckMarkMenuStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

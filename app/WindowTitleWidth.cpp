#include "WindowTitleWidth.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

namespace {

// The window icon, the minimise, maximise and close buttons and the margins around them, in
// buttons that are about as wide as the title bar is high.
constexpr int kDecorationButtons = 6;
constexpr int kButtonPadding = 6;  // pixels around the title text's height

}  // namespace

int WindowTitleWidth(const QWidget& window)
{
    QFont titleFont = window.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int buttonWidth = metrics.height() + kButtonPadding;
    return metrics.horizontalAdvance(window.windowTitle()) + kDecorationButtons * buttonWidth;
}

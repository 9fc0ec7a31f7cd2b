#pragma once

#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the communication dialog puts its progress bar and its two pictures, derived from the
// dialog's size W x H as the dialog was designed: the bar is 240 x 20 pixels centred at
// x = W/2, y = 3 * (H/5); the picture of the data's source stands left of it, that of its
// destination right of it.
struct CommDialogLayout {
    static constexpr QSize kRadioPictureSize{70, 116};
    static constexpr QSize kPcPictureSize{97, 95};

    QRect progressBar;
    QPoint radioPicture;
    QPoint pcPicture;
};

// direction: 0 upload (radio on the left), 1 download (PC on the left).
CommDialogLayout LayoutCommDialog(QSize dialogSize, int direction);

// Converts the dialog-unit measures of the dialog template into pixels for a font, as dialog
// templates are: a horizontal unit is a quarter of the font's average character width, a
// vertical unit an eighth of its height.
class DialogUnits {
public:
    explicit DialogUnits(const QFontMetrics& metrics);
    QRect ToPixels(const QRect& units) const;
    QSize ToPixels(const QSize& units) const;

private:
    int m_baseX;
    int m_baseY;
};

// The template's measures in dialog units: the dialog, and the status line within it.
inline constexpr QSize kCommDialogUnits{291, 93};
inline constexpr QRect kStatusLineUnits{14, 13, 156, 15};

// The dialog's size for a font: the template's size, and at least what holds both pictures
// beside the bar.
QSize CommDialogSize(const DialogUnits& units);

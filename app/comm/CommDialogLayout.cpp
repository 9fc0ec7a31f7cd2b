#include "CommDialogLayout.h"

#include <algorithm>

namespace {

constexpr int kBarHalfWidth = 120;
constexpr int kBarHalfHeight = 10;
constexpr int kLeftPictureOffset = 220;   // from the centre to the left picture's left edge
constexpr int kRightPictureOffset = 125;  // from the centre to the right picture's left edge
constexpr int kRadioAboveBar = 35;        // the radio's top above the bar's centre line
constexpr int kPcAboveBar = 10;           // the PC's top above the bar's centre line

int BarCentreY(int height)
{
    return 3 * (height / 5);
}

}  // namespace

CommDialogLayout LayoutCommDialog(QSize dialogSize, int direction)
{
    const int centreX = dialogSize.width() / 2;
    const int centreY = BarCentreY(dialogSize.height());
    const int sourceX = centreX - kLeftPictureOffset;
    const int destinationX = centreX + kRightPictureOffset;
    const bool upload = direction == 0;

    CommDialogLayout layout;
    layout.progressBar = QRect(centreX - kBarHalfWidth, centreY - kBarHalfHeight, 2 * kBarHalfWidth,
                               2 * kBarHalfHeight);
    layout.radioPicture = QPoint(upload ? sourceX : destinationX, centreY - kRadioAboveBar);
    layout.pcPicture = QPoint(upload ? destinationX : sourceX, centreY - kPcAboveBar);
    return layout;
}

DialogUnits::DialogUnits(const QFontMetrics& metrics)
    : m_baseX(
          (metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) /
          2),
      m_baseY(metrics.height())
{
}

QRect DialogUnits::ToPixels(const QRect& units) const
{
    return {units.x() * m_baseX / 4, units.y() * m_baseY / 8, units.width() * m_baseX / 4,
            units.height() * m_baseY / 8};
}

QSize DialogUnits::ToPixels(const QSize& units) const
{
    return {units.width() * m_baseX / 4, units.height() * m_baseY / 8};
}

QSize CommDialogSize(const DialogUnits& units)
{
    // The right picture ends 222 pixels right of the centre, the left one starts 220 left of it;
    // the lower picture (the PC) ends 85 pixels below the bar's centre line at 3/5 of the height.
    const int picturesWidth = 2 * (kRightPictureOffset + CommDialogLayout::kPcPictureSize.width());
    const int picturesHeight = (CommDialogLayout::kPcPictureSize.height() - kPcAboveBar) * 5 / 2 + 5;
    const QSize fromTemplate = units.ToPixels(kCommDialogUnits);
    return {std::max(fromTemplate.width(), picturesWidth), std::max(fromTemplate.height(), picturesHeight)};
}

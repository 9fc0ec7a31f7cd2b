#include "views/HGeneralView.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>

#include "AppResources.h"
#include "views/ViewRegistry.h"

namespace {

// The picture's background colour, drawn as transparent.
constexpr QRgb kTransparentColour = qRgb(254, 254, 254);

QPixmap LoadPicture()
{
    InitAppResources();
    const QImage image(QStringLiteral(":/pictures/general.png"));
    QPixmap picture = QPixmap::fromImage(image);
    picture.setMask(QBitmap::fromImage(image.createMaskFromColor(kTransparentColour, Qt::MaskInColor)));
    return picture;
}

}  // namespace

HGeneralView::HGeneralView(const ViewContext& context, QWidget* parent)
    : RightHandView(context, parent), m_picture(LoadPicture())
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setMinimumSize(kPictureLeft + m_picture.width(), kPictureTop + m_picture.height());
}

void HGeneralView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(kPictureLeft, kPictureTop, m_picture);
}

RightHandView* CreateHGeneralView(const ViewContext& context, QWidget* parent)
{
    return new HGeneralView(context, parent);
}

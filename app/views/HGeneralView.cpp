#include "views/HGeneralView.h"

#include <QBitmap>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <algorithm>

#include "IdentityTexts.h"
#include "ImageModel.h"
#include "RadioIdentity.h"
#include "views/ViewRegistry.h"

namespace {

// The picture's background colour, drawn as transparent.
constexpr QRgb kTransparentColour = qRgb(254, 254, 254);
constexpr QSize kPictureSize{350, 65};
constexpr int kRightMargin = 16;
constexpr int kSameCodesPerLine = 3;  // two short lines fit the narrowest pane

// Drawn for the screen's pixel ratio (above 1 Qt takes general@2x.png) at its size in logical
// units, so that it stays sharp and as large as the view's layout expects.
QPixmap LoadPicture()
{
    const QPixmap drawn =
        QIcon(QStringLiteral(":/pictures/general.png")).pixmap(kPictureSize, qGuiApp->devicePixelRatio());
    QPixmap picture = drawn;
    picture.setMask(QBitmap::fromImage(drawn.toImage().createMaskFromColor(kTransparentColour, Qt::MaskInColor)));
    return picture;
}

QLabel* ValueLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

HGeneralView::HGeneralView(const ViewContext& context, QWidget* parent)
    : RightHandView(context, parent),
      m_picture(LoadPicture()),
      m_identity(new QGroupBox(tr("Radio identity in these settings"), this)),
      m_mmsi(ValueLabel(m_identity)),
      m_remainingCount(ValueLabel(m_identity)),
      m_sameCodes(ValueLabel(m_identity))
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    auto* keeps = new QLabel(tr("A download keeps the radio's own MMSI, DSC remaining count and SAME codes; "
                                "Radio > Set Radio Identity... sets them."),
                             m_identity);
    keeps->setWordWrap(true);
    auto* form = new QFormLayout(m_identity);
    form->addRow(tr("MMSI:"), m_mmsi);
    form->addRow(tr("DSC remaining count:"), m_remainingCount);
    form->addRow(tr("SAME codes:"), m_sameCodes);
    form->addRow(keeps);
    OnDocumentUpdate();
    const int narrowest = IdentityWidth(0);
    setMinimumSize(kPictureLeft + narrowest, IdentityTop() + IdentityHeight(narrowest));
    PlaceIdentity();
}

void HGeneralView::OnDocumentUpdate()
{
    const HRadioIdentity identity = RadioIdentityOf(Context().model.Image());
    m_mmsi->setText(IdentityTexts::Mmsi(identity.mmsi));
    m_remainingCount->setText(QString::number(identity.remainingCount));
    m_sameCodes->setText(IdentityTexts::SameCodesLine(identity.sameCodes, kSameCodesPerLine));
}

void HGeneralView::OnViewShow(const ViewShowData&)
{
    OnDocumentUpdate();
}

// Under the picture, from its left edge to the view's right edge.
void HGeneralView::PlaceIdentity()
{
    const int width = IdentityWidth(this->width() - kPictureLeft - kRightMargin);
    m_identity->setGeometry(kPictureLeft, IdentityTop(), width, IdentityHeight(width));
}

// The room offered, but never narrower than the picture or than the values need.
int HGeneralView::IdentityWidth(int offered) const
{
    return std::max({offered, kPictureSize.width(), m_identity->minimumSizeHint().width()});
}

int HGeneralView::IdentityTop() const
{
    return kPictureTop + kPictureSize.height() + kIdentityGap;
}

int HGeneralView::IdentityHeight(int width) const
{
    return m_identity->hasHeightForWidth() ? m_identity->heightForWidth(width) : m_identity->sizeHint().height();
}

void HGeneralView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(kPictureLeft, kPictureTop, m_picture);
}

void HGeneralView::resizeEvent(QResizeEvent* event)
{
    RightHandView::resizeEvent(event);
    PlaceIdentity();
}

RightHandView* CreateHGeneralView(const ViewContext& context, QWidget* parent)
{
    return new HGeneralView(context, parent);
}

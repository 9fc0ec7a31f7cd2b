#include "views/RightHandView.h"

#include <QVariant>

RightHandView::RightHandView(const ViewContext& context, QWidget* parent) : QWidget(parent), m_context(context) {}

bool RightHandView::OnHelpRequest(const QWidget* control)
{
    const int contextId = control ? control->property(kHelpContextProperty).toInt() : 0;
    if (contextId != 0) {
        emit HelpContextRequested(contextId);
    }
    return true;
}

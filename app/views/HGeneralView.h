#pragma once

#include <QPixmap>

#include "views/RightHandView.h"

// The view of "General" and "Programmable Channel": a picture and nothing to edit.
class HGeneralView : public RightHandView {
    Q_OBJECT

public:
    static constexpr int kPictureLeft = 200;
    static constexpr int kPictureTop = 200;

    explicit HGeneralView(const ViewContext& context, QWidget* parent = nullptr);

    // Nothing to load or store: the picture never changes.
    void OnDocumentUpdate() override {}
    void OnViewShow(const ViewShowData&) override {}
    void OnViewStore() override {}
    void OnBeforePrint() override {}

    const QPixmap& Picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

#pragma once

#include <QPixmap>

#include "views/RightHandView.h"

class QGroupBox;
class QLabel;

// The view of "General" and "Programmable Channel": a picture and, under it, the radio identity
// that the settings hold (MMSI, DSC remaining count, SAME codes), shown and never edited: a
// download keeps the radio's own, and Set Radio Identity sets them on purpose.
class HGeneralView : public RightHandView {
    Q_OBJECT

public:
    static constexpr int kPictureLeft = 200;
    static constexpr int kPictureTop = 200;
    static constexpr int kIdentityGap = 24;  // pixels between the picture and the identity

    explicit HGeneralView(const ViewContext& context, QWidget* parent = nullptr);

    // The identity is read from the image again; nothing to store.
    void OnDocumentUpdate() override;
    void OnViewShow(const ViewShowData&) override;
    void OnViewStore() override {}
    void OnBeforePrint() override {}

    const QPixmap& Picture() const { return m_picture; }
    QGroupBox* IdentityBox() const { return m_identity; }
    QLabel* MmsiLabel() const { return m_mmsi; }
    QLabel* RemainingCountLabel() const { return m_remainingCount; }
    QLabel* SameCodesLabel() const { return m_sameCodes; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceIdentity();
    int IdentityTop() const;
    int IdentityWidth(int offered) const;
    int IdentityHeight(int width) const;

    QPixmap m_picture;
    QGroupBox* m_identity;
    QLabel* m_mmsi;
    QLabel* m_remainingCount;
    QLabel* m_sameCodes;
};

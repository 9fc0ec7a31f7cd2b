// The General view draws its picture at (200, 200), its background colour left transparent.
#include <QImage>
#include <QTest>

#include "AppState.h"
#include "ImageModel.h"
#include "RecordingUiServices.h"
#include "views/HGeneralView.h"
#include "views/ViewHost.h"

namespace {

class SilentViewHost : public ViewHost {
public:
    void OnTreeLabel(const ChannelNotice&) override {}
    void OnTreeSelect(int, int) override {}
    void OnTreeRebuild() override {}
};

}  // namespace

class GeneralViewTest : public QObject {
    Q_OBJECT

private slots:
    void drawsThePictureWithItsBackgroundTransparent()
    {
        HImageModel model;
        AppState state;
        SilentViewHost host;
        RecordingUiServices ui;
        HGeneralView view(ViewContext{model, state, host, ui});
        view.resize(700, 400);
        QCOMPARE(view.Picture().size(), QSize(350, 65));

        const QImage shown = view.grab().toImage();
        const QImage picture = view.Picture().toImage();
        const QColor background = view.palette().color(QPalette::Base);
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = shown.pixelColor(HGeneralView::kPictureLeft + x, HGeneralView::kPictureTop + y);
                if (picture.pixelColor(x, y) == QColor(254, 254, 254)) {
                    QCOMPARE(pixel, background);
                } else if (picture.pixelColor(x, y).alpha() == 255) {
                    QCOMPARE(pixel, picture.pixelColor(x, y));
                    ++drawn;
                }
            }
        }
        QVERIFY(drawn > 0);
        QCOMPARE(shown.pixelColor(HGeneralView::kPictureLeft - 1, HGeneralView::kPictureTop + 30), background);
    }
};

QTEST_MAIN(GeneralViewTest)
#include "GeneralViewTest.moc"

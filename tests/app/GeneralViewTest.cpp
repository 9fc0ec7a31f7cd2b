// The General view draws its picture at (200, 200), its background colour left transparent, and
// the identity of the settings under it.
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "AppState.h"
#include "DarkPalette.h"
#include "ImageModel.h"
#include "RadioIdentity.h"
#include "RecordingUiServices.h"
#include "views/HGeneralView.h"
#include "views/ViewHost.h"

namespace {

// A host whose tree callbacks do nothing, so a view can be built and shown without a frame or a
// tree.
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
        // Makes the view large enough that the grabbed image covers the whole 350 by 65 picture at
        // its place.
        view.resize(700, 400);
        QCOMPARE(view.Picture().size(), QSize(350, 65));

        const QImage shown = view.grab().toImage();
        const QImage picture = view.Picture().toImage();
        const QColor background = view.palette().color(QPalette::Base);
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = shown.pixelColor(HGeneralView::kPictureLeft + x, HGeneralView::kPictureTop + y);
                // Pixels of colour (254, 254, 254) in the picture are its transparent colour, and
                // the view's Base colour must show through them. Fully opaque pixels must appear
                // unchanged, and the rest are not checked.
                if (picture.pixelColor(x, y) == QColor(254, 254, 254)) {
                    QCOMPARE(pixel, background);
                } else if (picture.pixelColor(x, y).alpha() == 255) {
                    QCOMPARE(pixel, picture.pixelColor(x, y));
                    ++drawn;
                }
            }
        }
        // Without at least one opaque pixel compared, the loop above would pass on an empty
        // picture.
        QVERIFY(drawn > 0);
        // One pixel left of the picture, at its row 30, still shows the background, so nothing is
        // drawn past its left edge.
        QCOMPARE(shown.pixelColor(HGeneralView::kPictureLeft - 1, HGeneralView::kPictureTop + 30), background);
    }

    // Its texts have fixed colours, so they stand on a light ground of the picture's own, whatever
    // the desktop's palette.
    void keepsItsTextsOnItsOwnGroundUnderADarkPalette()
    {
        // Builds a fresh view under the given palette and grabs the picture's area, 8 pixels in
        // from each edge. Equal grabs under a dark palette and the default one mean the palette
        // does not reach the texts.
        const auto shownPicture = [](const QPalette& palette) {
            HImageModel model;
            AppState state;
            SilentViewHost host;
            RecordingUiServices ui;
            HGeneralView view(ViewContext{model, state, host, ui});
            view.setPalette(palette);
            view.resize(700, 400);
            const QRect picture(QPoint(HGeneralView::kPictureLeft, HGeneralView::kPictureTop), QSize(350, 65));
            return view.grab().toImage().copy(picture.adjusted(8, 8, -8, -8));
        };
        QCOMPARE(shownPicture(DarkPalette()), shownPicture(QApplication::palette()));
    }

    // Under the picture, read-only: the identity the settings hold, renewed with the document.
    void showsTheIdentityOfTheSettingsUnderThePicture()
    {
        HImageModel model;
        model.CopyDefaultImage(kProductType62A);
        AppState state;
        SilentViewHost host;
        RecordingUiServices ui;
        HGeneralView view(ViewContext{model, state, host, ui});
        view.resize(view.minimumSize());
        view.show();
        QCOMPARE(view.MmsiLabel()->text(), QStringLiteral("not set"));
        QCOMPARE(view.RemainingCountLabel()->text(), QStringLiteral("0"));

        ApplyIdentityChange(
            model.Image(),
            {.mmsi = "366123456", .sameCodes = SameCodes{"006001", "006003", "006005", "006007", "006009", "006011"}});
        // The label shows the byte at 0x1140 as it stands, so writing 3 there must make it show
        // "3".
        model.Image()[0x1140] = 3;
        // The labels change only when the view is told that the document changed.
        view.OnDocumentUpdate();

        QCOMPARE(view.MmsiLabel()->text(), QStringLiteral("366123456"));
        QCOMPARE(view.RemainingCountLabel()->text(), QStringLiteral("3"));
        // The six SAME codes are shown three to a line.
        QCOMPARE(view.SameCodesLabel()->text(), QStringLiteral("006001  006003  006005\n006007  006009  006011"));
        // Below the picture, inside the view and nothing of it cut, at the smallest size too.
        const QRect box = view.IdentityBox()->geometry();
        QVERIFY(box.top() >= HGeneralView::kPictureTop + view.Picture().height());
        QVERIFY(QRect(QPoint(0, 0), view.size()).contains(box));
        for (const QLabel* label : view.IdentityBox()->findChildren<QLabel*>()) {
            // A word-wrapped label needs the height its text takes at its present width, and any
            // other label needs its size hint.
            const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                                   : label->sizeHint();
            QVERIFY2(label->width() >= needed.width() && label->height() >= needed.height(), qPrintable(label->text()));
        }
        QVERIFY(view.IdentityBox()->findChildren<QLineEdit*>().isEmpty());  // nothing to edit
    }
};

QTEST_MAIN(GeneralViewTest)
#include "GeneralViewTest.moc"

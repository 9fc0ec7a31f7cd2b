// The splitter keeps several views in a pane, one shown, the hidden ones alive.
#include <QPointer>
#include <QTest>

#include "AppState.h"
#include "HSwitchSplitter.h"
#include "ImageModel.h"
#include "RecordingUiServices.h"
#include "views/RightHandView.h"
#include "views/ViewHost.h"

namespace {

// Ignores every tree notice, so views built in these tests have a host without any tree behind it.
class SilentViewHost : public ViewHost {
public:
    void OnTreeLabel(const ChannelNotice&) override {}
    void OnTreeSelect(int, int) override {}
    void OnTreeRebuild() override {}
};

// Does nothing except count its OnViewStore calls, which shows which view a message reached.
class CountingView : public RightHandView {
public:
    using RightHandView::RightHandView;
    int stores = 0;
    void OnDocumentUpdate() override {}
    void OnViewShow(const ViewShowData&) override {}
    void OnViewStore() override { ++stores; }
    void OnBeforePrint() override {}
};

}  // namespace

class SwitchSplitterTest : public QObject {
    Q_OBJECT

private:
    HImageModel model;
    AppState state;
    SilentViewHost host;
    RecordingUiServices ui;

    // The returned factory builds a CountingView in the pane it is given and records it in made.
    // made is captured by reference, so it must outlive the splitter's call. Being a QPointer, it
    // becomes null if the view is destroyed.
    HSwitchSplitter::ViewFactory Factory(QPointer<CountingView>& made)
    {
        return [this, &made](QWidget* pane) {
            made = new CountingView(ViewContext{model, state, host, ui}, pane);
            return made.data();
        };
    }

private slots:
    void hiddenViewsStayAliveAndFailedViewsChangeNothing()
    {
        HSwitchSplitter splitter(2);
        QPointer<CountingView> first;
        QPointer<CountingView> second;
        // Both views go into the same pane. Numbers start at 1, and the view added later is the
        // one shown.
        const int firstNumber = splitter.AddView(0, 1, Factory(first));
        const int secondNumber = splitter.AddView(0, 1, Factory(second));
        QCOMPARE(firstNumber, 1);
        QCOMPARE(secondNumber, 2);
        QCOMPARE(splitter.ShownViewInPaneOf(firstNumber), secondNumber);

        // A factory that yields null makes AddView return -1, and the pane keeps showing the view
        // it showed before.
        QCOMPARE(splitter.AddView(0, 1, [](QWidget*) -> QWidget* { return nullptr; }), -1);
        QCOMPARE(splitter.ShownViewInPaneOf(firstNumber), secondNumber);

        // Showing the first view hides the second. The second's QPointer staying non-null shows it
        // is still alive and still found by its number.
        splitter.ShowView(firstNumber);
        QCOMPARE(splitter.ShownViewInPaneOf(secondNumber), firstNumber);
        QVERIFY(second);
        QCOMPARE(splitter.GetView(secondNumber), second.data());

        // An unknown number changes nothing, and GetView returns null for it.
        splitter.ShowView(99);
        QCOMPARE(splitter.ShownViewInPaneOf(firstNumber), firstNumber);
        QVERIFY(!splitter.GetView(99));

        // The message goes to the view currently shown in that number's pane, which is the first
        // view, not the view with that number.
        splitter.SendToPaneView(secondNumber, [](RightHandView& view) { view.OnViewStore(); });
        QCOMPARE(first->stores, 1);
        QCOMPARE(second->stores, 0);
    }

    // A view added hidden waits for ShowView, unless its pane shows none yet.
    void aViewAddedHiddenWaitsUntilShown()
    {
        HSwitchSplitter splitter(2);
        QPointer<CountingView> first;
        QPointer<CountingView> later;
        // With false, the first view is still shown, because its pane showed nothing yet.
        const int firstNumber = splitter.AddView(0, 1, Factory(first), false);
        QCOMPARE(splitter.ShownViewInPaneOf(firstNumber), firstNumber);
        // This view is built at once but stays hidden until ShowView.
        const int laterNumber = splitter.AddView(0, 1, Factory(later), false);
        QCOMPARE(splitter.ShownViewInPaneOf(firstNumber), firstNumber);
        QCOMPARE(splitter.GetView(laterNumber), later.data());
        splitter.ShowView(laterNumber);
        QCOMPARE(splitter.ShownViewInPaneOf(firstNumber), laterNumber);
    }
};

QTEST_MAIN(SwitchSplitterTest)
#include "SwitchSplitterTest.moc"

// The channels grid: one row per enabled channel, its texts, and opening a channel from it.
#include <QMainWindow>
#include <QTableWidget>
#include <QTest>

#include <memory>

#include "AppState.h"
#include "ChannelGroup.h"
#include "HChannelEntry.h"
#include "HChannelParams.h"
#include "HLogPrint.h"
#include "ImageModel.h"
#include "RecordingUiServices.h"
#include "views/HChannelsView.h"
#include "views/ViewHost.h"

namespace {

// A ViewHost that records each tree selection the view asks for and ignores label and rebuild
// notices.
class RecordingViewHost : public ViewHost {
public:
    // One (group code, channel index) pair for each OnTreeSelect call, in call order.
    QList<QPair<int, int>> selected;

    void OnTreeLabel(const ChannelNotice&) override {}
    void OnTreeSelect(int groupCode, int channelIndex) override { selected.append({groupCode, channelIndex}); }
    void OnTreeRebuild() override {}
};

// Built-in channel data: entry 1 is "01A" (on in USA, off in INTL as every A channel), entry 9 is
// "06" (on in both, simplex in USA), entry 26 is "20" (duplex in USA).
constexpr int kEntry01A = 1;
constexpr int kEntry06 = 9;
// With the whole USA table shown, GridRowCount is this plus 2; with 01A and 06 switched off, it is
// this value.
constexpr int kUsaEnabledInBuiltInImage = 82 - 28;

}  // namespace

class ChannelsViewTest : public QObject {
    Q_OBJECT

private:
    HImageModel model;
    AppState state;
    RecordingViewHost host;
    RecordingUiServices ui;
    std::unique_ptr<QMainWindow> window;
    // Owned by window through setCentralWidget. The new window made in each init deletes the old
    // view with the old window.
    HChannelsView* view = nullptr;

    // Asked of the model at every call, so after Rebuild it returns the new table.
    HChannelParams* Table(int groupCode) { return model.ChannelTable(groupCode); }

    // Finds the row through the hidden index column, which holds entry numbers. It returns -1 when
    // the entry has no row, as for a switched-off channel.
    int RowOfEntry(int entry) const
    {
        for (int row = 0; row < view->Grid()->rowCount(); ++row) {
            if (view->CellText(row, HChannelsView::kIndex) == QString::number(entry)) {
                return row;
            }
        }
        return -1;
    }

    // A user's click on the row of an entry.
    void ClickEntry(int entry)
    {
        QTableWidget* grid = view->Grid();
        const int row = RowOfEntry(entry);
        // On failure, QVERIFY returns from this helper only; the test is marked failed but goes
        // on.
        QVERIFY(row >= 0);
        // Scrolling first puts the row inside the viewport, so the centre of its rectangle is a
        // point the click can hit.
        grid->scrollToItem(grid->item(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 0)).center());
    }

private slots:
    void init()
    {
        model.Rebuild();
        // Each test starts from the built-in 62A channel data, decoded into the tables.
        model.CopyDefaultImage(kProductType62A);
        model.DecodeAllParams();
        host.selected.clear();
        window = std::make_unique<QMainWindow>();
        view = new HChannelsView(ViewContext{model, state, host, ui});
        window->setCentralWidget(view);
        window->resize(860, 1200);
        window->show();
        // Waits until the window is on screen, so mouse and key events reach the grid.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void gridHasOneRowPerEnabledChannel()
    {
        view->OnViewShow({Table(kGroupUsa)});
        QCOMPARE(view->GridRowCount(), kUsaEnabledInBuiltInImage + 2);
        QCOMPARE(view->CellText(0, HChannelsView::kChannel), QStringLiteral("01A"));
        // Entry numbers sit in this hidden column, which RowOfEntry reads.
        QVERIFY(view->Grid()->isColumnHidden(HChannelsView::kIndex));

        Table(kGroupUsa)->SetField(kEntry01A, ChannelField::Enable, 0);
        Table(kGroupUsa)->SetField(kEntry06, ChannelField::Enable, 0);
        // The view follows the enable switches only when it is shown again.
        view->OnViewShow({Table(kGroupUsa)});
        QCOMPARE(view->GridRowCount(), kUsaEnabledInBuiltInImage);
        QCOMPARE(RowOfEntry(kEntry01A), -1);
        QCOMPARE(RowOfEntry(kEntry06), -1);
        // Rows come in ascending entry order, and each belongs to an enabled channel.
        int previous = -1;
        for (int row = 0; row < view->Grid()->rowCount(); ++row) {
            const int entry = view->CellText(row, HChannelsView::kIndex).toInt();
            QVERIFY(entry > previous && Table(kGroupUsa)->IsEnabled(entry));
            previous = entry;
        }
    }

    void rowsShowTheChannelTexts()
    {
        view->OnViewShow({Table(kGroupUsa)});
        // Entry 9 is simplex, so both frequencies read 156.300.
        const int simplexRow = RowOfEntry(kEntry06);
        QCOMPARE(view->CellText(simplexRow, HChannelsView::kChannel), QStringLiteral("06"));
        QCOMPARE(view->CellText(simplexRow, HChannelsView::kRxFreq), QStringLiteral("156.300"));
        QCOMPARE(view->CellText(simplexRow, HChannelsView::kTxFreq), QStringLiteral("156.300"));
        QCOMPARE(view->CellText(simplexRow, HChannelsView::kDuplex), QStringLiteral("Simplex"));
        // Entry 26 is channel 20, a duplex channel, so its receive and transmit frequencies
        // differ.
        const int duplexRow = RowOfEntry(26);
        QCOMPARE(view->CellText(duplexRow, HChannelsView::kChannel), QStringLiteral("20"));
        QCOMPARE(view->CellText(duplexRow, HChannelsView::kRxFreq), QStringLiteral("161.600"));
        QCOMPARE(view->CellText(duplexRow, HChannelsView::kTxFreq), QStringLiteral("157.000"));
        QCOMPARE(view->CellText(duplexRow, HChannelsView::kDuplex), QStringLiteral("Duplex"));
        QCOMPARE(view->Grid()->item(duplexRow, HChannelsView::kTxPower)->textAlignment(),
                 int(Qt::AlignHCenter | Qt::AlignTop));
    }

    void headerHasTwoRows()
    {
        // Seven columns with two header lines each; the last column has empty headers.
        const QStringList top = {"Channel", "RX", "TX", "TX", "Duplex", "Scan", ""};
        const QStringList bottom = {"No.", "Freq", "Freq", "Power", "On/Off", "Memory", ""};
        for (int column = 0; column < HChannelsView::kColumnCount; ++column) {
            QCOMPARE(view->HeaderText(0, column), top[column]);
            QCOMPARE(view->HeaderText(1, column), bottom[column]);
        }
    }

    void enterOpensTheSelectedChannel()
    {
        view->OnViewShow({Table(kGroupUsa)});
        ClickEntry(kEntry06);
        QCOMPARE(view->SelectedEntry(), kEntry06);

        // Return and a double-click each open the selected entry once, hence two equal pairs.
        QTest::keyClick(view->Grid(), Qt::Key_Return);
        QTest::mouseDClick(view->Grid()->viewport(), Qt::LeftButton, {},
                           view->Grid()->visualItemRect(view->Grid()->item(RowOfEntry(kEntry06), 0)).center());

        QCOMPARE(host.selected, (QList<QPair<int, int>>{{kGroupUsa, kEntry06}, {kGroupUsa, kEntry06}}));
    }

    // The selected entry outlives a change of table; it opens only where it is enabled.
    void theRememberedEntryOpensOnlyWhereEnabled()
    {
        view->OnViewShow({Table(kGroupUsa)});
        ClickEntry(kEntry01A);
        // Store keeps the selected entry, but 01A is off in INTL, so Return opens nothing there.
        view->OnViewStore();
        view->OnViewShow({Table(kGroupIntl)});
        QTest::keyClick(view->Grid(), Qt::Key_Return);
        QVERIFY(host.selected.isEmpty());

        view->OnViewStore();
        view->OnViewShow({Table(kGroupUsa)});
        ClickEntry(kEntry06);
        view->OnViewStore();
        // Entry 9 is enabled in INTL, so Return opens it under the INTL group code.
        view->OnViewShow({Table(kGroupIntl)});
        QTest::keyClick(view->Grid(), Qt::Key_Return);
        QCOMPARE(host.selected, (QList<QPair<int, int>>{{kGroupIntl, kEntry06}}));
    }

    void storeForgetsTheTable()
    {
        view->OnViewShow({Table(kGroupUsa)});
        ClickEntry(kEntry06);
        // After store the grid drops to 2 rows, and Return no longer opens the entry.
        view->OnViewStore();
        QCOMPARE(view->GridRowCount(), 2);
        QTest::keyClick(view->Grid(), Qt::Key_Return);
        QVERIFY(host.selected.isEmpty());
    }

    // A new document builds its tables anew; the one shown before must not be used again.
    void documentUpdateForgetsTheTable()
    {
        view->OnViewShow({Table(kGroupUsa)});
        ClickEntry(kEntry06);
        // Rebuild replaces the tables, so OnDocumentUpdate must drop the view's pointer to the old
        // one.
        model.Rebuild();
        view->OnDocumentUpdate();
        QCOMPARE(view->GridRowCount(), 3);
        QTest::keyClick(view->Grid(), Qt::Key_Return);
        QVERIFY(host.selected.isEmpty());
    }

    void documentUpdateIsTraced()
    {
        QStringList lines;
        // The sink gets the level and text of each trace line. It is reset afterwards so later
        // tests log as before.
        HLogPrint::SetSink([&lines](int level, int, const char*, int, const std::string& text) {
            lines.append(QStringLiteral("%1 %2").arg(level).arg(QString::fromStdString(text)));
        });
        view->OnDocumentUpdate();
        HLogPrint::SetSink({});
        // Two level 3 lines, one on entering the update and one on leaving it.
        QCOMPARE(lines, (QStringList{"3 [FUNC IN]OnUpdate", "3 [FUNC OUT]OnUpdate"}));
    }

    void gridNeverOutgrowsTheWindow()
    {
        view->OnViewShow({Table(kGroupUsa)});
        // A window with room for every row in the fonts this machine has, and some to spare.
        const int roomyHeight = (kUsaEnabledInBuiltInImage + 12) * view->Grid()->rowHeight(0) +
            HChannelsView::kFrameMargin;
        window->resize(860, roomyHeight);
        view->OnViewShow({Table(kGroupUsa)});
        const int fullHeight = view->Grid()->height();
        // Even with room to spare, the grid stays below the space offered, while still taller than
        // the enabled rows plus four.
        QVERIFY(fullHeight < roomyHeight - HChannelsView::kFrameMargin);
        QVERIFY(fullHeight > (kUsaEnabledInBuiltInImage + 4) * view->Grid()->rowHeight(0));

        window->resize(860, 400);
        view->OnViewShow({Table(kGroupUsa)});
        // In a 400-pixel window the grid fills the height less the frame margin and keeps its
        // fixed width.
        QCOMPARE(view->Grid()->height(), 400 - HChannelsView::kFrameMargin);
        QCOMPARE(view->Grid()->width(), HChannelsView::kGridWidth);
    }
};

QTEST_MAIN(ChannelsViewTest)
#include "ChannelsViewTest.moc"

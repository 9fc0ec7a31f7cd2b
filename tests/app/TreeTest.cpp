// The navigation tree: its items for the enabled groups, their labels and the kept selection.
#include <QTest>

#include "HAvailableChannelParams.h"
#include "HLeftTreeView.h"
#include "ImageModel.h"
#include "NavItems.h"
#include "TreeHost.h"

namespace {

// Records each id passed to ShowItem, in order, and the last tree registered with it.
class RecordingTreeHost : public TreeHost {
public:
    QList<int> shownItems;
    HLeftTreeView* registered = nullptr;

    void ShowItem(int navItemId) override { shownItems.append(navItemId); }
    void SetTreeView(HLeftTreeView* tree) override { registered = tree; }
};

using Field = HAvailableChannelParams::Field;

// Sets all five group enable fields of the available-channel parameters to 1 or to 0.
void EnableGroups(HImageModel& model, bool enabled)
{
    for (int field :
         {Field::kUsaEnable, Field::kIntlEnable, Field::kCanadaEnable, Field::kExpEnable, Field::kWxEnable}) {
        model.AvailableChannel().SetValue(field, enabled ? 1 : 0);
    }
}

// Returns -1 for an absent item, so it differs from an item that has no children.
int ChildCount(const HLeftTreeView& tree, int navItemId)
{
    const QTreeWidgetItem* item = tree.FindItem(navItemId);
    return item ? item->childCount() : -1;
}

// Returns an empty string for an absent item.
QString Label(const HLeftTreeView& tree, int navItemId)
{
    const QTreeWidgetItem* item = tree.FindItem(navItemId);
    return item ? item->text(0) : QString();
}

}  // namespace

class TreeTest : public QObject {
    Q_OBJECT

private:
    HImageModel model;
    RecordingTreeHost host;
    std::unique_ptr<HLeftTreeView> tree;

private slots:
    // Runs before each test. It loads a fresh default 62A image with every group on, clears the
    // host and builds and fills a new tree.
    void init()
    {
        model.Rebuild();
        model.ProductType = kProductType62A;
        model.CopyDefaultImage(kProductType62A);
        model.DecodeAllParams();
        EnableGroups(model, true);
        // Cleared before the new tree is made, so registered and shownItems reflect only this
        // test's tree.
        host = {};
        tree = std::make_unique<HLeftTreeView>(model, host);
        tree->OnDocumentUpdate();
    }

    void allGroupsEnabledGiveEveryItem()
    {
        // With every group on, there are three top-level items, and the third is the EXP branch.
        QCOMPARE(tree->topLevelItemCount(), 3);
        QCOMPARE(tree->topLevelItem(2)->text(0), QStringLiteral("EXP Channel"));
        QCOMPARE(ChildCount(*tree, NavItem::General), 3);
        QCOMPARE(ChildCount(*tree, NavItem::ProgrammableChannel), 4);
        // The USA, INTL and Canada branches hold 246 channels together. Weather has no children,
        // and EXP has 40.
        QCOMPARE(ChildCount(*tree, NavItem::Usa) + ChildCount(*tree, NavItem::Intl) +
                     ChildCount(*tree, NavItem::Canada),
                 246);
        QCOMPARE(ChildCount(*tree, NavItem::Weather), 0);
        QCOMPARE(ChildCount(*tree, NavItem::ExpChannel), 40);
        QCOMPARE(host.registered, tree.get());
        // 0 stands for no item selected.
        QCOMPARE(tree->SelectedItemId(), 0);
    }

    void itemsStandInTheirOrder()
    {
        const QTreeWidgetItem* general = tree->FindItem(NavItem::General);
        QCOMPARE(general->child(0)->text(0), QStringLiteral("Available CH Group Setup"));
        QCOMPARE(general->child(2)->text(0), QStringLiteral("ATIS Setup"));
        const QTreeWidgetItem* programmable = tree->FindItem(NavItem::ProgrammableChannel);
        QStringList groups;
        for (int i = 0; i < programmable->childCount(); ++i) {
            groups.append(programmable->child(i)->text(0));
        }
        // The group items come in this fixed order, with Weather last.
        QCOMPARE(groups, (QStringList{"USA", "INTL", "CANADA", "Weather"}));
    }

    // In the built-in image USA channel 01 is off and 01A on; only EXP channel 1 is on.
    void channelLabelsShowNumberAndEnable()
    {
        QCOMPARE(Label(*tree, NavItem::FirstUsaChannel), QStringLiteral("CH01"));
        QCOMPARE(Label(*tree, NavItem::FirstUsaChannel + 1), QStringLiteral("CH01A[Enable]"));
        QCOMPARE(Label(*tree, NavItem::FirstIntlChannel + 1), QStringLiteral("CH01A"));
        QCOMPARE(Label(*tree, NavItem::FirstExpChannel), QStringLiteral("EXP1[Enable]"));
        QCOMPARE(Label(*tree, NavItem::LastExpChannel), QStringLiteral("EXP40"));
    }

    // A 62B has no weather group, so Programmable Channel drops to three children even with every
    // group enabled.
    void noWeatherItemFor62B()
    {
        model.ProductType = kProductType62B;
        EnableGroups(model, true);
        tree->OnDocumentUpdate();
        QCOMPARE(ChildCount(*tree, NavItem::ProgrammableChannel), 3);
        QVERIFY(!tree->FindItem(NavItem::Weather));
    }

    void disabledGroupsLeaveTheirBranchesOut()
    {
        // With only Canada on, two top-level items remain, with one group of 82 channels under
        // Programmable Channel.
        EnableGroups(model, false);
        model.AvailableChannel().SetValue(Field::kCanadaEnable, 1);
        tree->OnDocumentUpdate();
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(ChildCount(*tree, NavItem::ProgrammableChannel), 1);
        QCOMPARE(ChildCount(*tree, NavItem::Canada), 82);
    }

    void selectingAnItemShowsIt()
    {
        tree->SelectItem(NavItem::FirstIntlChannel + 3);
        QCOMPARE(host.shownItems, QList<int>{NavItem::FirstIntlChannel + 3});
        QCOMPARE(tree->SelectedItemId(), NavItem::FirstIntlChannel + 3);

        // Selecting 12 leaves nothing selected; the earlier selection is not kept.
        tree->SelectItem(12);
        QCOMPARE(tree->SelectedItemId(), 0);
    }

    void rebuildKeepsTheSelectionAndShowsItAgain()
    {
        tree->SelectItem(NavItem::AvailableChGroupSetup);
        host.shownItems.clear();

        // The rebuild reselects the same id and asks the host to show it once more.
        tree->RebuildKeepingSelection();

        QCOMPARE(tree->SelectedItemId(), NavItem::AvailableChGroupSetup);
        QCOMPARE(host.shownItems, QList<int>{NavItem::AvailableChGroupSetup});
    }

    void rebuildLosesASelectionWhoseGroupWentAway()
    {
        tree->SelectItem(NavItem::FirstIntlChannel + 3);
        host.shownItems.clear();
        // Disabling INTL after selecting one of its channels means the rebuild finds no item to
        // reselect. The selection falls to 0 and nothing is shown.
        model.AvailableChannel().SetValue(Field::kIntlEnable, 0);

        tree->RebuildKeepingSelection();

        QCOMPARE(tree->SelectedItemId(), 0);
        QVERIFY(!tree->FindItem(NavItem::Intl));
        QVERIFY(host.shownItems.isEmpty());
    }

    void deletingTheItemsSwitchesNoView()
    {
        tree->SelectItem(NavItem::FirstUsaChannel + 1);
        host.shownItems.clear();
        // A document update rebuilds the items without keeping the selection, and asks the host to
        // show nothing.
        tree->OnDocumentUpdate();
        QVERIFY(host.shownItems.isEmpty());
        QCOMPARE(tree->SelectedItemId(), 0);
    }

    void relabellingAnUnknownItemChangesNothing()
    {
        tree->SetItemText(NavItem::FirstUsaChannel, QStringLiteral("CH01[Enable]"));
        // Relabelling an id with no item is ignored and creates no item.
        tree->SetItemText(10, QStringLiteral("nothing"));
        QCOMPARE(Label(*tree, NavItem::FirstUsaChannel), QStringLiteral("CH01[Enable]"));
        QVERIFY(!tree->FindItem(10));
    }
};

QTEST_MAIN(TreeTest)
#include "TreeTest.moc"

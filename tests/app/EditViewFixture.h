#pragma once

// What the tests of the editing views share: an image model holding the built-in SV62A image, a
// frame stand-in that records the views' notices, message boxes that record instead of blocking,
// and user-like clicks and typing.

#include "AppState.h"
#include "ImageModel.h"
#include "RecordingUiServices.h"
#include "views/RightHandView.h"
#include "views/ViewContext.h"
#include "views/ViewHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <functional>
#include <vector>

// True when the only message shown was "It is Illegal action." with the stop icon.
inline bool OnlyIllegalAction(const RecordingUiServices& ui)
{
    return ui.messages.size() == 1 && ui.messages[0].text == QStringLiteral("It is Illegal action.") &&
        ui.messages[0].style.icon == MessageIcon::Stop;
}

class RecordingHost : public ViewHost {
public:
    void OnTreeLabel(const ChannelNotice& notice) override { labels.push_back(notice); }
    void OnTreeSelect(int, int) override {}
    void OnTreeRebuild() override
    {
        ++rebuilds;
        if (onRebuild)
            onRebuild();
    }

    std::vector<ChannelNotice> labels;
    int rebuilds = 0;
    std::function<void()> onRebuild;  // what the frame does next, e.g. store and show the view again
};

struct EditViewFixture {
    explicit EditViewFixture(int productType = kProductType62A)
    {
        model.ProductType = productType;
        model.CopyDefaultImage(productType);
        model.DecodeAllParams();
    }

    // Image edits made before the document is (re)loaded, then the document's decode.
    void Reload() { model.DecodeAllParams(); }

    HImageModel model;
    AppState state;
    RecordingHost host;
    RecordingUiServices ui;
    ViewContext context{model, state, host, ui};
};

// A click on the check box's indicator, where a user clicks.
inline void ClickBox(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
}

// Selects all the box shows and types over it, then presses Enter.
inline void TypeAndEnter(QLineEdit* box, const QString& typed)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
}

// Moves a closed list's selection with the arrow keys to the entry with the given text.
inline void ChooseByKeys(QComboBox* list, const QString& text)
{
    const int target = list->findText(text);
    QVERIFY2(target >= 0, qPrintable(text));
    while (list->currentIndex() < target)
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > target)
        QTest::keyClick(list, Qt::Key_Up);
}

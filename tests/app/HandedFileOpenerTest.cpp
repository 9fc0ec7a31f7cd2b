// Handed-over files open one at a time, and never inside an event loop that runs in the main one
// (a transfer, a message box, a dialog, another open's save question).
#include <QEventLoop>
#include <QTimer>
#include <QtTest>

#include "HandedFileOpener.h"

class HandedFileOpenerTest : public QObject {
    Q_OBJECT

private:
    QStringList opened;
    HandedFileOpener opener{[this](const QString& path) { opened.append(path); }};

    // Runs `during` inside an event loop of its own, as a message box or a transfer does, and
    // reports what was opened by the time that loop ends. Called from the main loop.
    QStringList OpenedDuringInnerLoop(const std::function<void()>& during)
    {
        QEventLoop inner;
        QStringList openedWithin;
        QTimer::singleShot(0, [&] { during(); });
        QTimer::singleShot(600, [&] {
            openedWithin = opened;
            inner.quit();
        });
        inner.exec();
        return openedWithin;
    }

    // The program's own event loop, in which the opener may act.
    void RunMainLoop(int milliseconds)
    {
        QEventLoop main;
        QTimer::singleShot(milliseconds, &main, &QEventLoop::quit);
        main.exec();
    }

private slots:
    void init() { opened.clear(); }

    void filesOpenInTheOrderTheyCame()
    {
        opener.Add("/a.vlm");
        opener.Add("/b.vlm");
        RunMainLoop(100);
        QCOMPARE(opened, QStringList({"/a.vlm", "/b.vlm"}));
    }

    void aFileWaitsWhileAnInnerLoopRuns()
    {
        QStringList openedWithin{"(inner loop never ran)"};
        QTimer::singleShot(0, [&] { openedWithin = OpenedDuringInnerLoop([this] { opener.Add("/c.vlm"); }); });
        RunMainLoop(1200);
        QCOMPARE(openedWithin, QStringList());
        QCOMPARE(opened, QStringList({"/c.vlm"}));
    }

    // A second file that comes while the first one's open asks its question waits for the answer.
    void aFileThatComesDuringAnOpenWaitsForIt()
    {
        QStringList openedWithinFirst;
        HandedFileOpener asking([&](const QString& path) {
            opened.append(path);
            if (path == "/first.vlm") {
                openedWithinFirst = OpenedDuringInnerLoop([&] { asking.Add("/second.vlm"); });
            }
        });
        asking.Add("/first.vlm");
        RunMainLoop(1200);
        QCOMPARE(openedWithinFirst, QStringList({"/first.vlm"}));
        QCOMPARE(opened, QStringList({"/first.vlm", "/second.vlm"}));
    }
};

QTEST_MAIN(HandedFileOpenerTest)
#include "HandedFileOpenerTest.moc"

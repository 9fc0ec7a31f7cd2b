/*
 * Drives ProbeDialog through the worker-thread life of HDlgBase: creating the thread, posting
 * events and messages to it, ending it in time or terminating it when it hangs, and logging
 * through LogCapture. Each slot builds its own dialog and capture, so no state passes between
 * slots. Flags the worker raises later are awaited with TestFlag::Wait, while flags that must
 * already be raised are only read with IsRaised.
 */
#include "DlgBaseProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

class HDlgBaseTest : public QObject {
    Q_OBJECT

private slots:
    void workerThreadEndsAtOnceWhenTheDialogGoes()
    {
        LogCapture log;
        auto dialog = std::make_unique<ProbeDialog>();  // the real 10-second end wait
        QCOMPARE(dialog->CreateWorkerThread(), 0);
        // A second CreateWorkerThread while a thread runs returns 1 and logs a level-2 warning,
        // and the first thread stays in place.
        QCOMPARE(dialog->CreateWorkerThread(), 1);
        QVERIFY(log.Has(2, "すでにスレッドが存在します。"));
        TestFlag destroyed;
        QCOMPARE(dialog->PTMessage1(new TrackedEvent(3, 0, destroyed)), 0);
        QVERIFY(dialog->m_eventSeen.Wait());

        TestFlag threadEnd;
        // The dialog's own flags die with it, so the end of the thread is seen through a flag that
        // outlives the dialog.
        dialog->m_threadEndSeenOutside = &threadEnd;
        // Destroying the dialog runs ~ProbeDialog, which ends the worker while OnThreadEnd can
        // still be reached; the flag is already raised when reset returns, so it is read, not
        // waited for.
        dialog.reset();
        QVERIFY(threadEnd.IsRaised());
        QVERIFY(log.Has(3, "*****スレッド終了*****"));
        QVERIFY(log.Has(3, "*****スレッド破棄*****"));
        // The worker answered the end request in time, so the level-2 line that the hung-worker
        // tests expect on termination must not appear.
        QVERIFY(!log.Has(2, "強制的にスレッドを破棄します。"));
    }

    void hungWorkerIsTerminatedAfterTheEndWaitAndQueuedEventsAreReleased()
    {
        LogCapture log;
        ProbeDialog dialog;
        // Shortens the end wait from the default 10 seconds, so the hung worker is terminated
        // after 200 ms.
        dialog.SetThreadEndWait(200ms);
        dialog.CreateWorkerThread();
        TestFlag hungDestroyed, queuedDestroyed;
        dialog.PTMessage1(new TrackedEvent(ProbeDialog::kHangEvent, 0, hungDestroyed));
        QVERIFY(dialog.m_hanging.Wait());
        // Queued behind the hung event, so OnEvent never sees it; DestroyWorkerThread must still
        // delete it, as queuedDestroyed shows.
        dialog.PTMessage1(new TrackedEvent(4, 1, queuedDestroyed));  // never handled

        QCOMPARE(dialog.DestroyWorkerThread(), 0);
        QVERIFY(!dialog.HasWorkerThread());
        QVERIFY(log.Has(2, "強制的にスレッドを破棄します。"));
        QVERIFY(log.Has(3, "*****スレッド破棄*****"));
        // A terminated thread never reaches the end of its loop: neither the thread-end log line
        // nor OnThreadEnd runs.
        QVERIFY(!log.Has(3, "*****スレッド終了*****"));
        QVERIFY(!dialog.m_threadEnd.IsRaised());
        QVERIFY(queuedDestroyed.IsRaised());
        QCOMPARE(dialog.CreateWorkerThread(), 0);  // a new thread can follow the terminated one
    }

    void eventsAreHandledOnTheRightThreadAndDeletedWhateverTheirTag_data()
    {
        QTest::addColumn<int>("classTag");
        QTest::addColumn<bool>("posted");
        // The two named tags and 7, a tag of neither, each delivered directly and posted: six
        // rows.
        for (const int tag : {HEventData::kClassTagEventData, HEventData::kClassTagCommRequest, 7}) {
            QTest::addRow("tag %d, direct", tag) << tag << false;
            QTest::addRow("tag %d, posted", tag) << tag << true;
        }
    }
    void eventsAreHandledOnTheRightThreadAndDeletedWhateverTheirTag()
    {
        QFETCH(int, classTag);
        QFETCH(bool, posted);
        ProbeDialog dialog;
        dialog.CreateWorkerThread();
        TestFlag destroyed;
        auto* event = new TrackedEvent(42, classTag, destroyed);
        // Direct delivery calls OnEventMessage on the calling thread, while posting queues the
        // event for the worker; either way the event must be deleted after handling, whatever its
        // tag.
        if (posted)
            QCOMPARE(dialog.PTMessage1(event), 0);
        else
            QCOMPARE(dialog.OnEventMessage(event), 0);

        QVERIFY(destroyed.Wait());
        QCOMPARE(dialog.m_eventNumber.load(), 42);
        // OnEvent records its thread: the main thread for direct delivery, the worker for posted
        // events.
        const bool onMainThread = dialog.m_eventThread.load() == QCoreApplication::instance()->thread();
        QCOMPARE(onMainThread, !posted);
    }

    void postingWithoutAThreadIsRefusedAndTheEventReleased()
    {
        LogCapture log;
        ProbeDialog dialog;
        TestFlag destroyed;
        // Without a worker, PTMessage1 returns 1 and deletes the event at once instead of keeping
        // it.
        QCOMPARE(dialog.PTMessage1(new TrackedEvent(1, 1, destroyed)), 1);
        QVERIFY(destroyed.IsRaised());
        QVERIFY(log.Has(1, "存在しないスレッドへイベントを通知しようとしました。"));
        // PTMessage2 and PTMessage3 are refused the same way, each logging its own level-1 line.
        QCOMPARE(dialog.PTMessage2(TM_DLGBASE_END, 0), 1);
        QCOMPARE(dialog.PTMessage3(ProbeDialog::kClaimedMessage, 1, 2), 1);
        QVERIFY(log.Has(1, "存在しないスレッドへメッセージを通知しようとしました。"));
        QVERIFY(!dialog.m_eventSeen.IsRaised());
    }

    void logPrintPutsTheLogNameInFrontOfTheMessage()
    {
        LogCapture log;
        ProbeDialog dialog;
        QVERIFY(dialog.OnInitDialog());
        QVERIFY(dialog.m_initEvents.IsRaised());
        // LogPrint puts GetLogName's "[Probe]" before the formatted text and logs under GetLogId's
        // 7.
        dialog.LogPrint(3, __FILE__, __LINE__, "[BLOCK:%d]", 5);
        // The setters override the virtual name and id for the lines that follow.
        dialog.SetLogName("");
        dialog.SetLogId(9);
        dialog.LogPrint(1, __FILE__, __LINE__, "%s", "bare");

        const auto lines = log.Lines();
        // Returns a line with level and id -1 when the text is absent, so a missing line fails the
        // comparison.
        const auto find = [&lines](const std::string& text) {
            for (const auto& line : lines)
                if (line.text == text)
                    return line;
            return LogCapture::Line{-1, -1, {}};
        };
        QCOMPARE(find("[Probe][BLOCK:5]").logId, 7);
        QCOMPARE(find("[Probe][BLOCK:5]").level, 3);
        QCOMPARE(find("bare").logId, 9);
        QVERIFY(log.Has(6, "[Probe]FUNC_OUT"));  // OnInitDialog's exit, once the name is set
    }

    void timerTicksAndOtherMessagesReachTheirHooks()
    {
        LogCapture log;
        // An interval of 5 makes the worker call OnThreadTimer.
        ProbeDialog dialog(5);
        dialog.OnInitDialog();
        dialog.CreateWorkerThread();
        QVERIFY(dialog.m_timerTick.Wait());
        dialog.PTMessage3(ProbeDialog::kClaimedMessage, 1, 2);
        dialog.PTMessage2(0x501, 3);
        QVERIFY(dialog.m_claimed.Wait());
        dialog.DestroyWorkerThread();  // runs after the unclaimed message: the queue keeps order

        QCOMPARE(dialog.m_claimedWParam.load(), std::uintptr_t{1});
        QCOMPARE(dialog.m_claimedLParam.load(), std::intptr_t{2});
        // PTMessage3 logs the message number in decimal: 0x500 is 1280.
        QVERIFY(log.Has(4, "[Probe][PTMessage3]1280"));
        QVERIFY(log.Has(2, "[Probe][スレッド]：規定外のメッセージ受信[msg 501]"));
        // The claimed message returns 1 from OnThreadMessage, so only 0x501 is reported as
        // unexpected, in hexadecimal.
        QVERIFY(!log.Has(2, "[Probe][スレッド]：規定外のメッセージ受信[msg 500]"));
        QVERIFY(log.Has(6, "[Probe][スレッド]メッセージ受信[MSG:275]"));
        QVERIFY(log.Has(5, "[Probe]スレッドタイマ破棄"));
    }

    void profilePathIsTheIniFileInTheCurrentDirectory()
    {
        QTemporaryDir directory;
        const QString previous = QDir::currentPath();
        const std::string temporary = QDir(directory.path()).canonicalPath().toStdString();
        // From the root the path has a single slash; the temporary directory is taken in canonical
        // form so that links in its path cannot make the two strings differ.
        const std::pair<std::string, std::string> cases[] = {
            {"/", "/Velmor.ini"},
            {temporary, temporary + "/Velmor.ini"},
        };
        for (const auto& [current, expected] : cases) {
            QVERIFY(QDir::setCurrent(QString::fromStdString(current)));
            QCOMPARE(ProbeDialog().GetProfilePath(), expected);
        }
        // Restores the working directory for the slots that follow.
        QDir::setCurrent(previous);
    }
};

QTEST_MAIN(HDlgBaseTest)
#include "HDlgBaseTest.moc"

// The hung worker once more with the real end wait of 10 seconds; a slow test of its own.
#include "DlgBaseProbe.h"

#include <QTest>

class HDlgBaseDefaultWaitTest : public QObject {
    Q_OBJECT

private slots:
    void hungWorkerIsTerminatedAfterTheDefaultEndWait()
    {
        LogCapture log;
        ProbeDialog dialog;
        dialog.CreateWorkerThread();
        TestFlag destroyed;
        dialog.PTMessage1(new TrackedEvent(ProbeDialog::kHangEvent, 0, destroyed));
        QVERIFY(dialog.m_hanging.Wait());

        QCOMPARE(dialog.DestroyWorkerThread(), 0);
        QVERIFY(!dialog.HasWorkerThread());
        QVERIFY(log.Has(2, "強制的にスレッドを破棄します。"));
        QVERIFY(!dialog.m_threadEnd.IsRaised());
    }
};

QTEST_MAIN(HDlgBaseDefaultWaitTest)
#include "HDlgBaseDefaultWaitTest.moc"

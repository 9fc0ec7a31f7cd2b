// The lock that one copy of the program holds: one holder at a time, free again when the holder
// goes, and a link planted at its place is not followed.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "InstanceLock.h"

class InstanceLockTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;

private slots:
    void oneHolderAtATime()
    {
        const QString path = folder.filePath(QStringLiteral("one.lock"));
        auto holder = std::make_unique<InstanceLock>(path);
        InstanceLock later(path);
        QVERIFY(holder->TryLock());
        QVERIFY(holder->TryLock());
        QVERIFY(!later.TryLock());
        holder.reset();
        QVERIFY(later.TryLock());
        QVERIFY(QFile::exists(path));
    }

    void aLinkAtItsPlaceIsNotFollowed()
    {
        const QString target = folder.filePath(QStringLiteral("elsewhere"));
        const QString path = folder.filePath(QStringLiteral("linked.lock"));
        QVERIFY(QFile::link(target, path));
        InstanceLock lock(path);
        QVERIFY(!lock.TryLock());
        QVERIFY(!QFile::exists(target));
    }
};

QTEST_MAIN(InstanceLockTest)
#include "InstanceLockTest.moc"

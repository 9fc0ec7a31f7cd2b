// Where Velmor.ini and the default settings files live: beside a copy run from its build tree, in
// the user's data folder for an installed one, or where VELMOR_HOME says.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramDirectory.h"

class ProgramDirectoryTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir root;
    QString prefix;
    QString bin;
    QString dataHome;

private slots:
    void init()
    {
        prefix = root.filePath(QTest::currentTestFunction());
        bin = prefix + "/bin";
        dataHome = root.filePath("data-home");
        QVERIFY(QDir().mkpath(bin));
        qputenv("XDG_DATA_HOME", dataHome.toLocal8Bit());
        qunsetenv("VELMOR_HOME");
    }

    void cleanup() { qunsetenv("VELMOR_HOME"); }

    void aCopyInItsBuildTreeKeepsThemInItsOwnFolder()
    {
        QFile marker(QDir(bin).filePath(VELMOR_BUILD_TREE_MARKER));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();

        QCOMPARE(ProgramDirectoryFor(bin), bin);
    }

    // Any other folder is an install, even a writable one (a prefix in the user's home, or the
    // system's folders when root starts the program).
    void anInstalledCopyKeepsThemInTheUsersDataFolder()
    {
        const QString directory = ProgramDirectoryFor(bin);

        QVERIFY2(directory.startsWith(dataHome + "/"), qPrintable(directory));
        QVERIFY(QFileInfo(directory).isDir());
    }

    void velmorHomeWins()
    {
        const QString home = root.filePath("elsewhere/velmor");
        qputenv("VELMOR_HOME", home.toLocal8Bit());
        QCOMPARE(ProgramDirectoryFor(bin), home);
        QVERIFY(QFileInfo(home).isDir());
    }
};

QTEST_GUILESS_MAIN(ProgramDirectoryTest)
#include "ProgramDirectoryTest.moc"

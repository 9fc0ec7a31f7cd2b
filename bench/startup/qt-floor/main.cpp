// The start-up floor of any Qt 6 Widgets program on this machine: a main window with a menu bar,
// a status bar, a splitter with a 300-item tree and an empty pane, shown (and with --quit closed at once).
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    auto* file = w.menuBar()->addMenu("&File");
    for (const char* t : {"&New", "&Open...", "&Save", "Save &As...", "E&xit"})
        file->addAction(t);
    w.statusBar()->showMessage("Ready");
    auto* split = new QSplitter(&w);
    auto* tree = new QTreeWidget(split);
    for (int g = 0; g < 5; ++g) {
        auto* top = new QTreeWidgetItem(tree, {QString("Group %1").arg(g)});
        for (int c = 0; c < 60; ++c)
            new QTreeWidgetItem(top, {QString("%1 [Enable]").arg(c)});
    }
    new QWidget(split);
    w.setCentralWidget(split);
    w.resize(860, 640);
    w.show();
    if (argc > 1 && QString(argv[1]) == "--quit")
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}

// The smallest Qt widget program with a list: the yardstick the program's
// start-up is measured against. A main window the size of the program's
// first one, so both fill as many pixels; with --text it also has a menu bar
// and a status label, so that it draws text as the program's window does.
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include <cstring>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QListView(&window));
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        for (const char *menu : {"&File", "&Options", "&Help"})
            window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("E&xit"));
        window.statusBar()->addWidget(new QLabel(QStringLiteral("A label"), &window));
    }
    window.resize(745, 519);
    window.show();
    return app.exec();
}

// The smallest Qt widget program with a list: the yardstick the program's
// start-up is measured against. With --text it also has a menu bar and a
// label, so that it draws text as the program's window does.
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QListView(&window));
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto *menus = new QMenuBar(&window);
        menus->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
        layout->setMenuBar(menus);
        layout->addWidget(new QLabel(QStringLiteral("A label"), &window));
    }
    window.show();
    return app.exec();
}

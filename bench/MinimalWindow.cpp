// The smallest Qt widget program with a list: the yardstick the program's
// start-up is measured against.
#include <QApplication>
#include <QListView>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QListView(&window));
    window.show();
    return app.exec();
}

#pragma once

#include <QStringList>

#include <future>
#include <thread>

namespace pelkora {

// Qt reads an icon theme's index the first time one of its icons is asked
// for, hicolor's with some 650 folders in it, and the directory list asks for
// its folder icon while the window waits for its first paint. Read here on a
// thread of their own while the window is built, and held open, the indexes
// are found read: Qt's settings files share one read copy of a file among
// all its readers, on any thread.
class IconThemeIndexes {
public:
    struct Themes {
        QString name;
        QString fallback;
        QStringList searchPaths;
    };
    // Qt's own: the theme, its fallback and where themes are looked for.
    static Themes current();

    explicit IconThemeIndexes(Themes themes);
    ~IconThemeIndexes();

    // Lets the indexes go, once read, without waiting.
    void letGo();

    // The index files read, in the order read; waits for the reading.
    QStringList readFiles() const;

private:
    std::promise<void> release_;
    bool letGo_ = false;
    std::shared_future<QStringList> read_;
    std::thread reader_;
};

} // namespace pelkora

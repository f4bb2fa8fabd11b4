#pragma once

#include "platform/HandOver.h"
#include "ui/BackgroundRead.h"

#include <QTimer>

#include <functional>
#include <optional>

class QWidget;

namespace pelkora {

class Browser;
class DirectoryReader;

// What the running window does with the folder a later start hands over:
// it comes to the front and opens the folder as the user would, choosing
// the file that start was given. What arrives is checked off the window's
// thread; a path that is no folder is dropped without a word. While a
// dialog is open, the folder waits until it has closed.
class LaterStarts {
public:
    struct Parts {
        QWidget &mainWindow;
        Browser &browser;
        const DirectoryReader &reader;
        // Whether the program is ending: nothing opens any more.
        std::function<bool()> ending;
    };
    explicit LaterStarts(Parts parts);

    void take(const HandOver &handOver);

    // How often a folder that waits for a dialog looks again.
    static constexpr std::chrono::milliseconds kDialogRetry{250};

private:
    void openWhenNoDialog();

    Parts parts_;
    BackgroundRead check_;
    // The folder a dialog holds back; the newest replaces an older one.
    std::optional<HandOver> waiting_;
    QTimer retry_;
};

} // namespace pelkora

/*
 * Passes a handed-over folder through a background check into waiting_, and from there to the
 * browser once no modal dialog is active. While one is, retry_ calls openWhenNoDialog again and
 * again, raising the dialog each time.
 */
#include "app/LaterStarts.h"

#include "browser/Browser.h"
#include "platform/DirectoryReader.h"

#include <QApplication>
#include <QWidget>

namespace pelkora {

LaterStarts::LaterStarts(Parts parts) : parts_(std::move(parts))
{
    retry_.setInterval(kDialogRetry);
    QObject::connect(&retry_, &QTimer::timeout, &check_, [this] { openWhenNoDialog(); });
}

void LaterStarts::take(const HandOver &handOver)
{
    if (parts_.ending())
        return;
    check_.start([this, &reader = parts_.reader, handOver](const BackgroundRead::StillWanted &) -> BackgroundRead::Apply {
        if (!reader.isDirectory(handOver.folder))
            return [] {};
        return [this, handOver] {
            waiting_ = handOver;
            openWhenNoDialog();
        };
    });
}

void LaterStarts::openWhenNoDialog()
{
    // Ending is asked again here, as the program may have begun to end during the check or the
    // wait.
    if (!waiting_ || parts_.ending()) {
        retry_.stop();
        return;
    }
    QWidget &window = parts_.mainWindow;
    QWidget *dialog = QApplication::activeModalWidget();
    QWidget &front = dialog ? *dialog : window;
    if (window.isMinimized())
        window.showNormal();
    front.raise();
    front.activateWindow();
    if (dialog) {
        retry_.start();
        return;
    }
    retry_.stop();
    // Emptied before the folder opens, so a call arriving meanwhile cannot open it twice.
    const HandOver handOver = *std::exchange(waiting_, std::nullopt);
    parts_.browser.openFolder(handOver.folder, handOver.chosenName);
}

} // namespace pelkora

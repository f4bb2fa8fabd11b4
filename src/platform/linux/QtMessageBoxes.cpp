/*
 * Shows a modal Qt message box for a request and turns the pressed button into an answer. Line
 * breaks in the text are normalised first, and exec blocks in a nested event loop until the box
 * closes.
 */
#include "platform/linux/QtMessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

namespace pelkora {

QString QtMessageBoxes::displayText(const QString &text)
{
    QString shown = text;
    // The pairs must go before the lone CR, or "a\r\nb" would end with two breaks instead of one.
    shown.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

MessageAnswer QtMessageBoxes::show(const MessageRequest &request)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(request.title.isEmpty() ? QCoreApplication::translate("MessageBoxes", "Pelkora")
                                               : request.title);
    box.setText(displayText(request.text));
    switch (request.icon) {
    case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    if (request.buttons != MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // YesNo preselects Yes; any other request with two buttons preselects No, so Enter alone
        // declines.
        box.setDefaultButton(request.buttons == MessageButtons::YesNo ? QMessageBox::Yes : QMessageBox::No);
        // Leaving the box without pressing Yes, with Esc for instance, counts as No.
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

} // namespace pelkora

#include "ui/DialogButtons.h"

#include <QDialog>
#include <QPushButton>
#include <QShortcut>

namespace pelkora {

void setDialogButtons(QDialog &dialog, QPushButton &defaultButton, QPushButton *helpButton)
{
    // A focused auto-default button is the dialog's default while it has the
    // focus; the dialog hands Enter back to its default button after.
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        button->setAutoDefault(true);
    defaultButton.setDefault(true);
    if (helpButton) {
        auto *helpKey = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
        QObject::connect(helpKey, &QShortcut::activated, helpButton, &QPushButton::click);
    }
}

} // namespace pelkora

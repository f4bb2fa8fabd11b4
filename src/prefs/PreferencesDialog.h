#pragma once

#include "app/ProgramContext.h"
#include "prefs/PreferenceSnapshot.h"

#include <QObject>

namespace pelkora {

// Opening the Preferences window, and its OK, Cancel and Help.
class PreferencesDialog final : public QObject {
    Q_OBJECT
public:
    explicit PreferencesDialog(ProgramContext context);

    // Shows the window modally over the main window until OK or Cancel.
    void open();
    void ok();
    // Puts every control back to the restore point; also the close box and Esc.
    void cancel();
    void help();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ProgramContext context_;
    PreferenceSnapshot snapshot_;
};

} // namespace pelkora

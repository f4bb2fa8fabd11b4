#pragma once

class QDialog;
class QPushButton;

namespace pelkora {

// The keys every dialog of the program shares: Enter presses the focused
// button, or the default button while the focus is on a control that is not
// a button; F1 presses the Help button, when the dialog has one.
void setDialogButtons(QDialog &dialog, QPushButton &defaultButton, QPushButton *helpButton);

} // namespace pelkora

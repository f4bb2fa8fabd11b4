#pragma once

#include <QString>

namespace pelkora {

enum class MessageIcon { Exclamation, Question, None };
// Yes and No make Yes the default (Enter) button; YesNoDefaultNo makes it No.
enum class MessageButtons { Ok, YesNo, YesNoDefaultNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRequest {
    QString text;   // may hold the program's own two-character line breaks
    QString title;  // empty: the box shows "Pelkora"
    MessageIcon icon = MessageIcon::Exclamation;
    MessageButtons buttons = MessageButtons::Ok;
};

// Every message box of the program goes through here, so tests can read the
// exact text and title and script the answer.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer show(const MessageRequest &request) = 0;
};

} // namespace pelkora

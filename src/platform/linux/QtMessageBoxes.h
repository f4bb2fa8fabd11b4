#pragma once

#include "platform/MessageBoxes.h"

namespace pelkora {

class QtMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(const MessageRequest &request) override;

    // The program's texts break lines with LF CR or CR LF; a Qt box wants LF.
    static QString displayText(const QString &text);
};

} // namespace pelkora

#pragma once

#include <QtGlobal>

namespace pelkora {

// Opens the program's help at a numbered topic.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void showHelpTopic(qint32 topic) = 0;
};

} // namespace pelkora

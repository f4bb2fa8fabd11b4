#pragma once

#include "platform/HelpViewer.h"

#include <QPointer>
#include <QWidget>

class QTextBrowser;

namespace pelkora {

// The program's help, compiled in as HTML with one anchor per topic number.
// A window of its own, so the program's modal dialogs do not block it.
class HelpWindow final : public HelpViewer {
public:
    HelpWindow();
    ~HelpWindow() override;
    void showHelpTopic(qint32 topic) override;

    // The HTML of one topic, or empty when the help has no such topic.
    static QString topicHtml(qint32 topic);

private:
    QPointer<QWidget> window_;
    QTextBrowser *browser_ = nullptr;
};

} // namespace pelkora

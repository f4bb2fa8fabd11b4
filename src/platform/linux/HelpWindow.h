#pragma once

#include "platform/HelpViewer.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QPushButton;
class QTextBrowser;

namespace pelkora {

// The program's help, compiled in as HTML with one anchor per topic number.
// A window of its own, so the program's modal dialogs do not block it. It
// keeps the topics shown, for Back and Forward (Alt+Left and Alt+Right).
class HelpWindow final : public HelpViewer {
public:
    HelpWindow();
    ~HelpWindow() override;
    void showHelpTopic(qint32 topic) override;

    // The HTML of one topic, or empty when the help has no such topic.
    static QString topicHtml(qint32 topic);

private:
    void createWindow();
    // Moves through the topics shown by steps (-1 back, +1 forward).
    void go(int steps);
    void showCurrent();

    QPointer<QWidget> window_;
    QTextBrowser *browser_ = nullptr;
    QPushButton *back_ = nullptr;
    QPushButton *forward_ = nullptr;
    std::vector<qint32> history_;
    size_t position_ = 0;  // the topic shown, in history_
};

} // namespace pelkora

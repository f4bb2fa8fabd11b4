/*
 * Shows numbered help topics, cut out of one compiled-in HTML document, in a window with Back and
 * Forward. A request through showHelpTopic builds the window if there is none, records the topic
 * and hands over to showCurrent; a clicked topic link takes the same path. go only moves position_
 * within history_ and redraws. showCurrent indexes history_ unchecked, so it may run only once a
 * topic is recorded.
 */
#include "platform/linux/HelpWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

// The help lives in the static library; nothing else would pull its resource
// into the program.
static void loadHelpResource()
{
    // The macro has to be used outside any namespace, hence a global function.
    Q_INIT_RESOURCE(help);
}

namespace pelkora {
namespace {

QString helpDocument()
{
    loadHelpResource();
    QFile file(QStringLiteral(":/help/help.html"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

HelpWindow::HelpWindow() = default;

HelpWindow::~HelpWindow()
{
    // The window has no parent to delete it. Its buttons, browser and shortcuts are its children
    // and go with it; the QPointer is null if no window exists.
    delete window_.data();
}

QString HelpWindow::topicHtml(qint32 topic)
{
    // Read once, at the first call, and kept for the life of the process; a failed read is kept
    // too, as an empty document that has no topics.
    static const QString document = helpDocument();
    // The closing quote and bracket belong to the search text, so topic 100 does not match the
    // section of topic 1001.
    const QString start = QStringLiteral("<section id=\"topic-%1\">").arg(topic);
    const qsizetype from = document.indexOf(start);
    if (from < 0)
        return {};
    const qsizetype to = document.indexOf(QStringLiteral("</section>"), from);
    // 10 is the length of the closing tag, which is kept: a section from 200 with its closing tag
    // at 500 gives 310 characters. Without a closing tag, -1 takes the rest of the document.
    return document.mid(from, to < 0 ? -1 : to + 10 - from);
}

void HelpWindow::createWindow()
{
    window_ = new QWidget(nullptr, Qt::Window);
    window_->setObjectName(QStringLiteral("frmHelp"));
    window_->setWindowTitle(QCoreApplication::translate("HelpWindow", "Pelkora Help"));
    window_->resize(520, 420);
    back_ = new QPushButton(QCoreApplication::translate("HelpWindow", "Back"), window_);
    back_->setObjectName(QStringLiteral("cmdBack"));
    forward_ = new QPushButton(QCoreApplication::translate("HelpWindow", "Forward"), window_);
    forward_->setObjectName(QStringLiteral("cmdForward"));
    browser_ = new QTextBrowser(window_);
    // The browser must not follow links itself: topics are set as HTML, and each move has to go
    // through history_.
    browser_->setOpenLinks(false);
    browser_->setObjectName(QStringLiteral("txtHelp"));
    browser_->setAccessibleName(QCoreApplication::translate("HelpWindow", "Help Topic"));

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {back_, forward_}) {
        // Enter presses the focused button, as in the program's dialogs.
        button->setAutoDefault(true);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto *layout = new QVBoxLayout(window_);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    QObject::connect(back_, &QPushButton::clicked, window_, [this] { go(-1); });
    QObject::connect(forward_, &QPushButton::clicked, window_, [this] { go(1); });
    auto *backKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), window_);
    QObject::connect(backKey, &QShortcut::activated, window_, [this] { go(-1); });
    auto *forwardKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), window_);
    QObject::connect(forwardKey, &QShortcut::activated, window_, [this] { go(1); });
    QObject::connect(browser_, &QTextBrowser::anchorClicked, window_, [this](const QUrl &url) {
        static const QRegularExpression topicLink(QStringLiteral("^topic-(\\d+)$"));
        const QRegularExpressionMatch match = topicLink.match(url.fragment());
        if (match.hasMatch())
            showHelpTopic(match.captured(1).toInt());
    });
}

void HelpWindow::showHelpTopic(qint32 topic)
{
    if (!window_) {
        createWindow();
        history_.clear();
    }
    // A new topic drops the topics ahead, as a web browser does.
    if (history_.empty() || history_[position_] != topic) {
        // With topics 1, 2, 3 and position_ at 0, asking for 5 leaves 1, 5 and position_ at 1.
        // Asking again for the topic shown adds nothing.
        if (!history_.empty())
            history_.resize(position_ + 1);
        history_.push_back(topic);
        position_ = history_.size() - 1;
    }
    showCurrent();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void HelpWindow::go(int steps)
{
    // Signed, so that one step back from 0 gives -1 and is refused instead of wrapping round.
    const qsizetype to = qsizetype(position_) + steps;
    if (to < 0 || to >= qsizetype(history_.size()))
        return;
    position_ = size_t(to);
    showCurrent();
}

void HelpWindow::showCurrent()
{
    const qint32 topic = history_[position_];
    const QString html = topicHtml(topic);
    // A missing topic keeps its place in history_, so Back and Forward work from this page as
    // well.
    browser_->setHtml(html.isEmpty() ? QCoreApplication::translate("HelpWindow",
                                                                   "<h2>Topic not found</h2><p>The help has no topic %1.</p>"
                                                                   "<p><a href=\"#topic-1001\">Contents</a></p>")
                                           .arg(topic)
                                     : html);
    back_->setEnabled(position_ > 0);
    forward_->setEnabled(position_ + 1 < history_.size());
}

} // namespace pelkora

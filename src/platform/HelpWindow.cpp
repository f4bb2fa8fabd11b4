/*
 * Shows help topics, each cut out of one HTML resource, in a single window that is built at the
 * first request and used again later. A topic is found by its section id; a number without a
 * section gets a short notice with a link to the contents. The browser opens no links itself: a
 * click on a topic link comes back as a new topic request.
 */
#include "platform/HelpWindow.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

// The help lives in the static library; nothing else would pull its resource
// into the program.
static void loadHelpResource()
{
    // The macro declares a function, so it must be used outside any namespace.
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
    // The window has no parent to delete it; the browser goes with it as its child.
    delete window_.data();
}

QString HelpWindow::topicHtml(qint32 topic)
{
    // Read once; when the resource cannot be opened, the empty text is kept and no topic is found.
    static const QString document = helpDocument();
    // The closing quote in the pattern keeps topic 10 from matching topic 100.
    const QString start = QStringLiteral("<section id=\"topic-%1\">").arg(topic);
    const qsizetype from = document.indexOf(start);
    if (from < 0)
        return {};
    const qsizetype to = document.indexOf(QStringLiteral("</section>"), from);
    // 10 is the length of the end tag, which is included; without an end tag the rest of the
    // document is taken.
    return document.mid(from, to < 0 ? -1 : to + 10 - from);
}

void HelpWindow::showHelpTopic(qint32 topic)
{
    if (!window_) {
        window_ = new QWidget(nullptr, Qt::Window);
        window_->setObjectName(QStringLiteral("frmHelp"));
        window_->setWindowTitle(QStringLiteral("Pelkora Help"));
        window_->resize(520, 420);
        browser_ = new QTextBrowser(window_);
        browser_->setOpenLinks(false);
        QObject::connect(browser_, &QTextBrowser::anchorClicked, window_, [this](const QUrl &url) {
            static const QRegularExpression topicLink(QStringLiteral("^topic-(\\d+)$"));
            const QRegularExpressionMatch match = topicLink.match(url.fragment());
            if (match.hasMatch())
                showHelpTopic(match.captured(1).toInt());
        });
        auto *layout = new QVBoxLayout(window_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser_);
    }
    const QString html = topicHtml(topic);
    browser_->setHtml(html.isEmpty()
                          ? QStringLiteral("<h2>Topic not found</h2><p>The help has no topic %1.</p>"
                                           "<p><a href=\"#topic-1001\">Contents</a></p>")
                                .arg(topic)
                          : html);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace pelkora

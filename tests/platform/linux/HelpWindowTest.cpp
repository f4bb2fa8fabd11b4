/*
 * Checks the help pages as HTML first, then the window that shows them. The page tests need no
 * window: they read each topic and follow its links by number. The window tests open topics, click
 * links, step through the history and work beside a modal dialog. They find the window and its
 * browser among the application's widgets and judge the current page by its plain text.
 */
#include "platform/linux/HelpWindow.h"
#include "support/ModalDriver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <optional>

namespace pelkora {
namespace {

// Every place of the program that asks for help, by topic number.
const qint32 kTopics[] = {1001, 2004, 3001, 4001, 6001, 7001, 7002, 7003, 8001, 9001};

// Collects the topic numbers in page order, repeats included. Only links of the form `#topic-`
// plus digits are seen; any other target is left out of the checks.
QList<qint32> linkedTopics(const QString &html)
{
    static const QRegularExpression link(QStringLiteral("href=\"#topic-(\\d+)\""));
    QList<qint32> topics;
    for (const QRegularExpressionMatch &match : link.globalMatch(html))
        topics.append(match.captured(1).toInt());
    return topics;
}

TEST(HelpDocumentTest, EveryTopicHasItsPageAndEveryLinkLeadsToOne)
{
    for (qint32 topic : kTopics) {
        SCOPED_TRACE(topic);
        const QString html = HelpWindow::topicHtml(topic);
        ASSERT_FALSE(html.isEmpty());
        EXPECT_TRUE(html.contains(QStringLiteral("<h2>")));
        const QList<qint32> links = linkedTopics(html);
        EXPECT_FALSE(links.isEmpty());
        // Checked against the page source itself, not kTopics, so a link may lead to a topic that
        // no part of the program asks for directly.
        for (qint32 target : links) {
            EXPECT_FALSE(HelpWindow::topicHtml(target).isEmpty()) << "a link to " << target;
        }
    }
    // Topic 1001 is the contents page. It must link directly to the others in kTopics; reaching
    // them through a further page is not enough.
    const QList<qint32> fromContents = linkedTopics(HelpWindow::topicHtml(1001));
    for (qint32 topic : kTopics) {
        if (topic != 1001) {
            EXPECT_TRUE(fromContents.contains(topic)) << "Contents does not lead to " << topic;
        }
    }
    // An unknown number yields an empty string, which is what makes the link check above able to
    // fail.
    EXPECT_TRUE(HelpWindow::topicHtml(1234).isEmpty());
}

class HelpWindowTest : public ::testing::Test {
protected:
    // Searched anew at each call, so the result follows the window that exists now and is null as
    // long as there is none.
    QWidget *helpWindow()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("frmHelp"))
                return widget;
        }
        return nullptr;
    }

    QTextBrowser *browser()
    {
        QWidget *window = helpWindow();
        return window ? window->findChild<QTextBrowser *>() : nullptr;
    }

    QString shownText() { return browser() ? browser()->toPlainText() : QString(); }

    // Where the link to this topic sits in the help window.
    std::optional<QPoint> linkPlace(qint32 topic)
    {
        const QString href = QStringLiteral("#topic-%1").arg(topic);
        QTextBrowser *view = browser();
        // The rich text document is walked block by block and fragment by fragment, because a link
        // is stored as a character format on its text and not as an object with a position.
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.charFormat().anchorHref() != href)
                    continue;
                QTextCursor cursor(view->document());
                // One position past the fragment's start puts the cursor after the link's first
                // character, clear of the boundary with the text before it.
                cursor.setPosition(fragment.position() + 1);
                const QPoint inView = view->cursorRect(cursor).center();
                // cursorRect answers in viewport coordinates, while the click is sent to the whole
                // window, so the point has to be mapped across.
                return view->viewport()->mapTo(helpWindow(), inView);
            }
        }
        return std::nullopt;
    }

    // Clicks the link the way the window system delivers a click, so a
    // window that a modal dialog blocks never sees it.
    void clickLink(qint32 topic)
    {
        const std::optional<QPoint> place = linkPlace(topic);
        ASSERT_TRUE(place) << "no link to " << topic;
        // Sent to the QWindow and not to the browser widget: a click delivered straight to a
        // widget would skip the check for modal blocking.
        QTest::mouseClick(helpWindow()->windowHandle(), Qt::LeftButton, {}, *place);
    }

    HelpWindow help;
};

TEST_F(HelpWindowTest, OpensAtTheTopicAndFollowsLinks)
{
    help.showHelpTopic(6001);
    ASSERT_NE(helpWindow(), nullptr);
    EXPECT_TRUE(helpWindow()->isVisible());
    // Without a parent the window doesn't belong to the window that asked for help.
    EXPECT_EQ(helpWindow()->parentWidget(), nullptr);
    EXPECT_TRUE(shownText().startsWith(QStringLiteral("The File Types Dialog")));
    // Link positions and clicks need a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(helpWindow()));

    clickLink(1001);
    EXPECT_TRUE(shownText().startsWith(QStringLiteral("Pelkora Help: Contents")));

    // An unknown topic still shows a page, with the missing number and a way to the contents.
    help.showHelpTopic(1234);
    EXPECT_TRUE(shownText().contains(QStringLiteral("no topic 1234")));
    EXPECT_NE(linkPlace(1001), std::nullopt);
}

// The history grows to 6001, 1001, 7003 and is then walked with both the buttons and the Alt+arrow
// keys. Link clicks and showHelpTopic calls add to the same history.
TEST_F(HelpWindowTest, BackAndForwardStepThroughTheTopicsShown)
{
    help.showHelpTopic(6001);
    // Active, not just exposed, because key presses follow.
    ASSERT_TRUE(QTest::qWaitForWindowActive(helpWindow()));
    auto *back = helpWindow()->findChild<QPushButton *>(QStringLiteral("cmdBack"));
    auto *forward = helpWindow()->findChild<QPushButton *>(QStringLiteral("cmdForward"));
    ASSERT_TRUE(back && forward);
    EXPECT_EQ(back->text(), QStringLiteral("Back"));
    EXPECT_EQ(forward->text(), QStringLiteral("Forward"));
    EXPECT_FALSE(back->isEnabled());
    clickLink(1001);
    // Had the repeated call added a step, the first Back would land on 7003 again instead of the
    // contents.
    help.showHelpTopic(7003);
    help.showHelpTopic(7003);  // the same topic again is no new step

    const auto key = [this](Qt::Key arrow) { QTest::keyClick(browser(), arrow, Qt::AltModifier); };
    back->click();
    EXPECT_TRUE(shownText().startsWith(QStringLiteral("Pelkora Help: Contents")));
    key(Qt::Key_Left);
    EXPECT_TRUE(shownText().startsWith(QStringLiteral("The File Types Dialog")));
    EXPECT_FALSE(back->isEnabled());
    // At the oldest topic the key has to do nothing, just as the button is disabled there.
    key(Qt::Key_Left);
    EXPECT_TRUE(shownText().startsWith(QStringLiteral("The File Types Dialog")));
    key(Qt::Key_Right);
    EXPECT_TRUE(shownText().startsWith(QStringLiteral("Pelkora Help: Contents")));
    forward->click();
    EXPECT_TRUE(shownText().startsWith(QStringLiteral("Preferences: the Title Tab")));
    EXPECT_FALSE(forward->isEnabled());

    // A topic opened after going back drops the topics ahead.
    back->click();
    // The history was at 1001 with 7003 ahead; opening 8001 makes it 6001, 1001, 8001. Forward
    // therefore has nowhere to go, and Back returns to 1001.
    clickLink(8001);
    EXPECT_TRUE(shownText().startsWith(QStringLiteral("The Rename Dialog")));
    EXPECT_FALSE(forward->isEnabled());
    back->click();
    EXPECT_TRUE(shownText().startsWith(QStringLiteral("Pelkora Help: Contents")));
}

TEST_F(HelpWindowTest, StaysUsableWhileAWindowModalDialogIsOpen)
{
    QWidget mainWindow;
    mainWindow.resize(300, 200);
    QPushButton ownerButton(QStringLiteral("Owner"), &mainWindow);
    // Covers the point (50, 15) that is clicked later, so an unblocked click would certainly hit
    // the button.
    ownerButton.setGeometry(0, 0, 100, 30);
    bool ownerClicked = false;
    QObject::connect(&ownerButton, &QPushButton::clicked, [&] { ownerClicked = true; });
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    QDialog dialog(&mainWindow);
    // Window modality blocks the dialog's parent chain only; an application-modal dialog would
    // block the help window as well.
    dialog.setWindowModality(Qt::WindowModal);

    // exec() runs its own event loop and doesn't return until the dialog closes, so the checks
    // have to run from the second callback while it is open.
    testing::driveModal<QDialog>(mainWindow, [&] { dialog.exec(); }, [&](QDialog &shown) {
        EXPECT_EQ(&shown, &dialog);
        help.showHelpTopic(7003);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(helpWindow()));
        clickLink(7001);
        EXPECT_TRUE(shownText().startsWith(QStringLiteral("Preferences: the General Tab")));

        // The same kind of click on the dialog's owner is blocked, so the
        // check above would see a blocked help window.
        QTest::mouseClick(mainWindow.windowHandle(), Qt::LeftButton, {}, QPoint(50, 15));
        EXPECT_FALSE(ownerClicked);
        // Ends exec(); without it the test would not get past the modal call.
        shown.accept();
    });
}

} // namespace
} // namespace pelkora

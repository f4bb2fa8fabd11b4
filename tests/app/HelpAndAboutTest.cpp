/*
 * Checks which help topics the main window asks for, what the About box shows and how it is laid
 * out, and when the program icon gets its pictures. The About tests go through withAboutBox, whose
 * check must close the box so that the modal run can end. The icon is tested twice: once on a
 * program the fixture has already started, and once with the start made step by step in the test
 * body.
 */
#include "app/AboutBox.h"
#include "support/ModalDriver.h"
#include "support/ProgramFixture.h"
#include "ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <functional>

namespace pelkora {
namespace {

class HelpAndAboutTest : public testing::ProgramFixture {
protected:
    // Chooses Help > About and runs the check while the box is open; the
    // check closes it. Gives back whether the box is gone afterwards.
    bool withAboutBox(const std::function<void(AboutBox &)> &check)
    {
        // A QPointer turns null when its object is destroyed, which tells a deleted box from one
        // that is merely hidden.
        QPointer<AboutBox> seen;
        testing::driveModal<AboutBox>(main(), [&] { main().mnuHelpItem[0]->trigger(); }, [&](AboutBox &box) {
            seen = &box;
            EXPECT_EQ(QApplication::activeModalWidget(), &box);
            EXPECT_EQ(box.windowModality(), Qt::WindowModal);
            EXPECT_EQ(box.parentWidget(), &main());
            check(box);
        });
        return seen.isNull();
    }

    // The order must match the expected list in the text test, which compares the two as whole
    // lists.
    static QStringList texts(const AboutBox &box)
    {
        return {box.windowTitle(),       box.lblTitle->text(), box.lblPlatform->text(),
                box.lblRelease->text(),  box.lblUser->text(),  box.lblCompany->text(),
                box.cmdOK->text()};
    }
};

TEST_F(HelpAndAboutTest, MainWindowCallersOpenTheirTopics)
{
    struct Caller {
        const char *what;
        std::function<void(MainWindow &)> ask;
        qint32 topic;
    };
    const Caller callers[] = {
        {"Help > Contents", [](MainWindow &m) { m.mnuContents->trigger(); }, 1001},
        {"Help > Version History", [](MainWindow &m) { m.mnuVersion->trigger(); }, 2004},
        {"Help button", [](MainWindow &m) { m.cmdHelp->click(); }, 3001},
    };
    for (const Caller &caller : callers) {
        SCOPED_TRACE(caller.what);
        fakes.help.topics.clear();
        // Both records are reset on each pass, so a topic left by the caller before, such as 1001
        // from Contents, cannot pass for the next one's.
        state().helpContextId = 0;
        caller.ask(main());
        EXPECT_EQ(fakes.help.topics, std::vector<qint32>{caller.topic});
        EXPECT_EQ(state().helpContextId, caller.topic);
    }
}

TEST_F(HelpAndAboutTest, AboutBoxShowsTheSameTextsEachTimeAndIsGoneAfterOk)
{
    // The tags are there to be shown literally. QLabel::text() returns the same string whether or
    // not it is drawn as markup, so the text format is checked separately.
    state().ownerName = QStringLiteral("Ada <b>Lovelace</b>");
    // An empty organisation must give an empty company label, not a filler text.
    state().organisationName = QString();
    const QStringList expected{QStringLiteral("About Pelkora"),
                               QStringLiteral("Pelkora"),
                               QStringLiteral("%1-bit").arg(QSysInfo::WordSize),
                               QStringLiteral("Version 2.03 - Released 5th May 1996"),
                               QStringLiteral("Ada <b>Lovelace</b>"),
                               QString(),
                               QStringLiteral("OK")};
    // The second pass opens the box again after the first was closed, and must find the same
    // texts.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        EXPECT_TRUE(withAboutBox([&](AboutBox &box) {
            EXPECT_EQ(texts(box), expected);
            // An owner's name is shown as typed, never as markup.
            EXPECT_EQ(box.lblUser->textFormat(), Qt::PlainText);
            box.cmdOK->click();
        }));
    }
}

TEST_F(HelpAndAboutTest, AboutBoxLayout)
{
    EXPECT_TRUE(withAboutBox([](AboutBox &box) {
        // Sizes are given in twips, 1440 to the inch. At 15 twips to a pixel, 6330 by 2625 would
        // be 422 by 175.
        EXPECT_EQ(box.size(), QSize(twipsToPixels(6330), twipsToPixels(2625)));
        // Equal minimum and maximum sizes mean the user cannot resize the box.
        EXPECT_EQ(box.minimumSize(), box.maximumSize());
        EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Centring is measured on the outer frame, title bar included, and on the full screen
        // rather than the area left free by panels. The halves are whole-number divisions: an
        // outer width of 422 on a 1920 screen gives a left edge of 749.
        const QRect outer = box.frameGeometry();
        EXPECT_EQ(outer.topLeft(),
                  QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2));

        EXPECT_TRUE(box.font().bold());
        EXPECT_EQ(box.font().pointSize(), 8);
        struct Serif {
            QLabel *label;
            qreal points;
        };
        // These two labels depart from the 8 point font of the box. Their sizes have fractions, so
        // pointSizeF is read; pointSize would give an integer.
        for (const Serif &s : {Serif{box.lblTitle, 13.5}, Serif{box.lblPlatform, 14.25}}) {
            SCOPED_TRACE(s.label->objectName().toStdString());
            EXPECT_EQ(s.label->font().styleHint(), QFont::Serif);
            EXPECT_DOUBLE_EQ(s.label->font().pointSizeF(), s.points);
            EXPECT_TRUE(s.label->font().bold());
        }

        struct Place {
            QWidget *control;
            int left, top, width, height;
        };
        // Positions and sizes are in twips relative to the box, and each of the four numbers is
        // converted on its own, so rounding is not carried from one to another.
        const Place places[] = {
            {box.imgRocket, 300, 300, 735, 855},   {box.lblTitle, 1620, 180, 1935, 315},
            {box.lblPlatform, 3720, 180, 975, 315}, {box.lblRelease, 1080, 660, 3915, 255},
            {box.lblUser, 0, 1440, 6315, 195},      {box.lblCompany, 0, 1680, 6315, 195},
            {box.cmdOK, 5040, 600, 975, 495},
        };
        for (const Place &p : places) {
            SCOPED_TRACE(p.control->objectName().toStdString());
            EXPECT_EQ(p.control->geometry(), QRect(twipsToPixels(p.left), twipsToPixels(p.top),
                                                   twipsToPixels(p.width), twipsToPixels(p.height)));
        }
        // Scaled contents stretch the picture to the label, so its own size need not match the
        // place given above.
        EXPECT_TRUE(box.imgRocket->hasScaledContents());
        EXPECT_FALSE(box.imgRocket->pixmap().isNull());
        box.cmdOK->click();
    }));
}

TEST_F(HelpAndAboutTest, WindowsCarryTheProgramIcon)
{
    // The seventh picture may come after the start, so the count is polled and not read once.
    ASSERT_TRUE(testing::eventually([&] { return main().windowIcon().availableSizes().size() == 7; }));
    EXPECT_FALSE(main().windowIcon().pixmap(32).isNull());
}

// Leaves SetUp empty, since it runs before the test body and the test must see the program's state
// directly after startUp.
class ProgramIconStartTest : public testing::ProgramFixture {
protected:
    void SetUp() override {}

    // Gives the greatest width among the application icon's sizes, or 0 when it has none.
    static int largestPicture()
    {
        int largest = 0;
        for (const QSize &size : QApplication::windowIcon().availableSizes())
            largest = std::max(largest, size.width());
        return largest;
    }
};

// The window manager reads the whole icon before it shows the window.
TEST_F(ProgramIconStartTest, TheLargestPictureFollowsTheMainWindowsFirstPaint)
{
    makeTree();
    makeProgram();
    program->startUp();
    // Read straight after startUp, with no event processing by the test in between: six pictures,
    // the widest 128. The 256 one may only join them later, as the seventh.
    EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), 6);
    EXPECT_EQ(largestPicture(), 128);
    ASSERT_TRUE(testing::eventually([&] { return largestPicture() == 256; }));
    EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), 7);
    // Lets the file lists settle before the fixture is taken down.
    waitForLists();
}

} // namespace
} // namespace pelkora

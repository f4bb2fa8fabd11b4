/*
 * Checks what happens around a window's first show and paint. Results are compared as vectors, so
 * one comparison covers both how often something happened and in what state. The first test needs
 * the event loop to run; the other two check as soon as the call returns.
 */
#include "support/Eventually.h"
#include "support/ShowOrder.h"
#include "ui/FirstPaint.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

namespace pelkora {
namespace {

class CountedPaints final : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

TEST(FirstPaint, RunsOnceAfterTheWindowsFirstPaint)
{
    CountedPaints window;
    window.resize(120, 80);
    std::vector<int> paintsSeen;
    afterFirstPaint(window, [&] { paintsSeen.push_back(window.paints); });
    window.setWindowTitle(QStringLiteral("before"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(paintsSeen.empty()) << "a window never shown has not painted";
    window.show();
    ASSERT_TRUE(testing::eventually([&] { return !paintsSeen.empty(); }));
    // repaint() paints at once, update() through the event loop; a second run of the callback
    // would add an entry.
    window.repaint();
    window.update();
    QCoreApplication::processEvents();
    // The 1 is the paint count when the callback ran; 0 would mean it came before the paint.
    EXPECT_EQ(paintsSeen, std::vector<int>{1});
}

TEST(FirstPaint, AChildToBeShownIsShownOnceAfterItsWindow)
{
    QWidget window;
    QWidget child(&window);
    testing::ShowOrder order(child);
    showWindowBeforeChild(child, [&] { window.show(); });
    EXPECT_EQ(order.windowShownAtEachShow, std::vector<bool>{true});
    EXPECT_TRUE(child.isVisible());
}

TEST(FirstPaint, AHiddenChildStaysHiddenWhenItsWindowShows)
{
    QWidget window;
    QWidget child(&window);
    // Without this explicit hide, Qt would show the child along with its window.
    child.hide();
    testing::ShowOrder order(child);
    showWindowBeforeChild(child, [&] { window.show(); });
    EXPECT_TRUE(order.windowShownAtEachShow.empty());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(child.isHidden());
}

} // namespace
} // namespace pelkora

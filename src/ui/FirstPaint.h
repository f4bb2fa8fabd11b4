#pragma once

#include <functional>

class QWidget;

namespace pelkora {

// Runs then once, after window's first paint has gone to the screen: for
// work that would hold back the first picture but that nothing in it needs.
void afterFirstPaint(QWidget &window, std::function<void()> then);

// Runs showWindow with child hidden, then shows child if it was to be shown:
// child's show-time work (an item view lays out its rows and asks each for
// its icon) then follows the request for the window, beside the window
// manager's mapping of it, and still comes before the first paint.
void showWindowBeforeChild(QWidget &child, const std::function<void()> &showWindow);

} // namespace pelkora

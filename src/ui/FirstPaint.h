#pragma once

#include <functional>

class QWidget;

namespace pelkora {

// Runs then once, after window's first paint has gone to the screen: for
// work that would hold back the first picture but that nothing in it needs.
void afterFirstPaint(QWidget &window, std::function<void()> then);

} // namespace pelkora

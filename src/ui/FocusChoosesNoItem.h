#pragma once

class QAbstractItemView;

namespace pelkora {

// An item view without a current item makes its first row current when it
// gains the focus (Tab, the window activated again, a shortcut). This keeps
// gaining the focus from choosing an item: no current item comes of it, and
// the view's selection model reports no change.
void keepFocusFromChoosing(QAbstractItemView &view);

} // namespace pelkora

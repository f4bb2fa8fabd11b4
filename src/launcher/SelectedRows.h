#pragma once

class QAbstractItemView;

namespace pelkora {

// The selected marks of a list view, by row.
int selectedRowCount(const QAbstractItemView &list);
bool isRowSelected(const QAbstractItemView &list, int row);
void deselectRow(QAbstractItemView &list, int row);

} // namespace pelkora

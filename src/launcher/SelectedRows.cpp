/*
 * Wraps a view's selection model so callers can work by row number; single rows are resolved under
 * the view's root index, and a model must be set first.
 */
#include "launcher/SelectedRows.h"

#include <QAbstractItemView>

namespace pelkora {

int selectedRowCount(const QAbstractItemView &list)
{
    return int(list.selectionModel()->selectedRows().size());
}

bool isRowSelected(const QAbstractItemView &list, int row)
{
    return list.selectionModel()->isRowSelected(row, list.rootIndex());
}

void deselectRow(QAbstractItemView &list, int row)
{
    list.selectionModel()->select(list.model()->index(row, 0, list.rootIndex()), QItemSelectionModel::Deselect);
}

} // namespace pelkora

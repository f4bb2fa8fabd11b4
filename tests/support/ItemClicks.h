#pragma once

#include <QAbstractItemView>
#include <QTest>

namespace pelkora::testing {

inline QPoint rowCentre(QAbstractItemView *view, int row)
{
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    return view->visualRect(index).center();
}

// Clicks a row at its place on the screen, scrolled into view first.
inline void clickRow(QAbstractItemView *view, int row, Qt::KeyboardModifiers modifiers = {},
                     Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(view->viewport(), button, modifiers, rowCentre(view, row));
}

// A widget double-click arrives after the press and release of its first click.
inline void doubleClickRow(QAbstractItemView *view, int row, Qt::KeyboardModifiers modifiers = {},
                           Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint centre = rowCentre(view, row);
    QTest::mouseClick(view->viewport(), button, modifiers, centre);
    QTest::mouseDClick(view->viewport(), button, modifiers, centre);
}

} // namespace pelkora::testing

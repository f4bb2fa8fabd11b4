#include "platform/linux/DirectoryReader.h"
#include "support/Eventually.h"
#include "support/QtPrinters.h"
#include "support/TempTree.h"
#include "ui/FileListView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QScrollBar>
#include <QTest>

namespace pelkora {
namespace {

const PosixDirectoryReader reader;

std::vector<QByteArray> shownNames(const FileListView &list)
{
    std::vector<QByteArray> names;
    for (int row = 0; row < list.count(); ++row)
        names.push_back(list.name(row));
    return names;
}

TEST(FileListView, AParkedListHoldsNoNamesAndReadsWhenShown)
{
    testing::TempTree tree;
    for (const char *name : {"b.txt", "A.txt", "c.txt", "d.txt", "docs/inner.txt"})
        tree.file(name);
    FileListView list(FileListView::Selection::Extended, reader);
    list.setDirectoryAndFlags(tree.path(), AttributeFlags{});
    list.selectionModel()->select(list.model()->index(1, 0), QItemSelectionModel::Select);
    list.selectionModel()->select(list.model()->index(3, 0), QItemSelectionModel::Select);
    list.selectionModel()->setCurrentIndex(list.model()->index(2, 0), QItemSelectionModel::NoUpdate);
    list.hide();

    list.park();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.byteCount(), 0u);
    // Changes while parked are kept, not read; a file that comes meanwhile shows.
    list.setPatternText(QStringLiteral("*.txt"));
    tree.file("a2.txt");
    EXPECT_EQ(list.count(), 0);

    list.show();
    EXPECT_EQ(shownNames(list), (std::vector<QByteArray>{"A.txt", "a2.txt", "b.txt", "c.txt", "d.txt"}));
    EXPECT_EQ(list.selectedNames(), (std::vector<QByteArray>{"b.txt", "d.txt"}));
    EXPECT_EQ(list.currentItemName(), "c.txt");
}

TEST(FileListView, ANewDirectoryWhileParkedForgetsTheCurrentItem)
{
    testing::TempTree tree;
    tree.file("a.txt");
    tree.file("docs/a.txt");
    FileListView list(FileListView::Selection::Single, reader);
    list.setDirectoryAndFlags(tree.path(), AttributeFlags{});
    list.setCurrentIndex(list.model()->index(0, 0));
    list.hide();
    list.park();
    list.setDirectoryAndFlags(tree.path("docs"), AttributeFlags{});
    // Unparked while still hidden, as the list in use is in a layout that hides it.
    list.unpark();
    EXPECT_EQ(shownNames(list), (std::vector<QByteArray>{"a.txt"}));
    EXPECT_EQ(list.currentItemName(), QByteArray());
    EXPECT_TRUE(list.selectedNames().empty());
}

// A press on a file that moves less than the drag distance stays a click;
// only a move past it starts a drag.
TEST(FileListView, ADragStartsOnlyPastTheDragDistance)
{
    testing::TempTree tree;
    tree.file("a.txt");
    FileListView list(FileListView::Selection::Single, reader);
    list.setDirectoryAndFlags(tree.path(), AttributeFlags{});
    list.resize(200, 200);
    list.show();
    int clicks = 0;
    QObject::connect(&list, &FileListView::itemClicked, [&clicks] { ++clicks; });
    const QPoint pressed = list.visualRect(list.model()->index(0, 0)).center();
    const int distance = QApplication::startDragDistance();
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, pressed);
    for (int moved = 1; moved < distance; ++moved)
        QTest::mouseMove(list.viewport(), pressed + QPoint(moved, 0));
    EXPECT_TRUE(list.findChildren<QDrag *>().isEmpty());
    QTest::mouseMove(list.viewport(), pressed + QPoint(distance + 1, 0));
    EXPECT_EQ(list.findChildren<QDrag *>().size(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.currentItemName(), "a.txt");
}

// A list far down a folder that is laid out in small batches, as a huge
// folder is.
class ScrolledBatchedList : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 100; i < 400; ++i)
            tree.file("file " + QByteArray::number(i));
        list.setBatchSize(50);
        list.resize(200, 300);
        list.show();
        list.setDirectoryAndFlags(tree.path(), AttributeFlags{});
        list.setCurrentIndex(list.model()->index(3, 0));
        ASSERT_TRUE(testing::eventually([&] { return layoutDone(); }));
        list.verticalScrollBar()->setValue(250);
        ASSERT_EQ(topRow(), 250);
        // One file more, after the rows shown.
        tree.file("file 999");
        list.refresh();
    }

    int topRow() const { return list.indexAt(QPoint(4, 4)).row(); }
    bool layoutDone() const { return list.verticalScrollBar()->maximum() > 250; }

    testing::TempTree tree;
    FileListView list{FileListView::Selection::Single, reader};
};

// The first batches hold fewer rows than the offset: it comes back once the
// rows are laid out, and the current row stays where it was.
TEST_F(ScrolledBatchedList, ARereadKeepsItsOffsetWhileTheRowsAreLaidOut)
{
    EXPECT_TRUE(testing::eventually([&] { return topRow() == 250; }));
    EXPECT_EQ(list.currentItemName(), "file 103");
}

// Hidden, as the list in use is in the quarter layout: shown again, it does
// not scroll to its current row, laid out in one batch or in several.
TEST_F(ScrolledBatchedList, ARereadWhileHiddenShowsWhereItWas)
{
    ASSERT_TRUE(testing::eventually([&] { return topRow() == 250; }));
    for (const int batch : {1000, 50}) {
        list.setBatchSize(batch);
        list.hide();
        list.refresh();
        list.show();
        ASSERT_TRUE(testing::eventually([&] { return layoutDone(); }));
        EXPECT_EQ(topRow(), 250) << batch;
    }
}

TEST_F(ScrolledBatchedList, TheUsersScrollDuringTheLayoutStays)
{
    list.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    ASSERT_TRUE(testing::eventually([&] { return layoutDone(); }));
    EXPECT_EQ(topRow(), 0);
}

} // namespace
} // namespace pelkora

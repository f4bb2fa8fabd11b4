// The stored programs as the model lstSelection shows.
#include "state/SelectionList.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>

#include <algorithm>

namespace pelkora {
namespace {

// The path is derived from the description, so entries with different names also differ in path.
SelectionEntry entry(const char *description, qint16 count)
{
    return {QString::fromLatin1(description), QByteArray("/bin/") + description, QString(), count};
}

std::vector<QString> shownTexts(const QAbstractItemModel &model)
{
    std::vector<QString> texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.push_back(model.index(row, 0).data().toString());
    return texts;
}

// selectedRows() promises no order, so the rows are sorted before they are compared.
std::vector<int> selectedRows(const QItemSelectionModel &selection)
{
    std::vector<int> rows;
    for (const QModelIndex &index : selection.selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

TEST(SelectionList, KeepsTheModelContractThroughEveryChange)
{
    SelectionList list;
    // Any broken rule of the model ends the program here.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QItemSelectionModel selection(&list);

    for (const char *name : {"A", "B", "C", "D"})
        list.append(entry(name, 0));
    // Marks rows 1 and 3, B and D. The current index is set with Select so that it adds to the
    // selection instead of leaving D unmarked.
    selection.select(list.index(1), QItemSelectionModel::Select);
    selection.setCurrentIndex(list.index(3), QItemSelectionModel::Select);
    list.replace(2, entry("C", 7));
    list.sortByLaunchCount();
    // C, with 7 launches, trades places with A, giving C, B, A, D. Entries with equal counts
    // therefore need not keep their order: a stable sort would give C, A, B, D.
    EXPECT_EQ(shownTexts(list), (std::vector<QString>{"C", "B", "A", "D"}));

    list.removeAt(0);
    EXPECT_EQ(shownTexts(list), (std::vector<QString>{"B", "A", "D"}));
    // The marks on rows 1 and 3 move up with their entries when row 0 goes, so B and D are still
    // the marked ones.
    EXPECT_EQ(selectedRows(selection), (std::vector<int>{0, 2}));

    list.setEntries({entry("X", 1), entry("Y", 2)});
    EXPECT_EQ(shownTexts(list), (std::vector<QString>{"X", "Y"}));
    // Replacing the whole list drops the marks; otherwise they would land on unrelated entries.
    EXPECT_TRUE(selectedRows(selection).empty());
    list.sortByLaunchCount();
    list.setEntries({});
    EXPECT_EQ(list.rowCount(), 0);
}

TEST(SelectionList, RowsShowTheDescriptionsOnly)
{
    SelectionList list;
    list.append({QStringLiteral("Editor"), "/usr/bin/editor", QStringLiteral("-n"), 3});
    const QModelIndex row = list.index(0);
    EXPECT_EQ(row.data(Qt::DisplayRole).toString(), QStringLiteral("Editor"));
    EXPECT_FALSE(row.data(Qt::ToolTipRole).isValid());
    // An entry has no children: the model is a flat list, so asking for rows below a valid index
    // must give 0.
    EXPECT_EQ(list.rowCount(row), 0);
    EXPECT_EQ(list.flags(row) & Qt::ItemIsEditable, Qt::ItemFlags());
}

// Row 2 is marked while it holds "high" and still marked when it holds "low". A sort that moved
// persistent indexes along with the entries would break this.
TEST(SelectionList, TheSortMovesEntriesAndLeavesTheMarksOnTheirRows)
{
    SelectionList list;
    list.setEntries({entry("low", 1), entry("mid", 2), entry("high", 3)});
    QItemSelectionModel selection(&list);
    selection.select(list.index(2), QItemSelectionModel::Select);
    selection.setCurrentIndex(list.index(0), QItemSelectionModel::NoUpdate);
    list.sortByLaunchCount();
    EXPECT_EQ(shownTexts(list), (std::vector<QString>{"high", "mid", "low"}));
    EXPECT_EQ(selectedRows(selection), (std::vector<int>{2}));
    EXPECT_EQ(selection.currentIndex().row(), 0);
}

TEST(SelectionList, ChangesReachTheViewAsTheyHappen)
{
    SelectionList list;
    list.append(entry("A", 0));
    // No row has the number -1, so the check below fails if replace() does not emit dataChanged.
    int changedRow = -1;
    QObject::connect(&list, &QAbstractItemModel::dataChanged, &list,
                     [&](const QModelIndex &first, const QModelIndex &) { changedRow = first.row(); });
    list.append(entry("B", 0));
    list.replace(1, entry("Renamed", 4));
    EXPECT_EQ(changedRow, 1);
    EXPECT_EQ(list.index(1).data().toString(), QStringLiteral("Renamed"));
    EXPECT_EQ(list.at(1).launchCount, 4);
}

} // namespace
} // namespace pelkora

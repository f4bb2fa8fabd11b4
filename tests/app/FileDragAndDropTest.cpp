#include "state/FileUris.h"
#include "state/Paths.h"
#include "support/ProgramFixture.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QMimeData>

namespace pelkora {
namespace {

// Drags a list of URLs over a view and drops it, as another program would;
// gives whether the view took the drop.
bool drop(QAbstractItemView *view, const QByteArray &uriList, Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction)
{
    QMimeData mime;
    mime.setData(QLatin1String(kUriListType), uriList);
    const QPoint centre = view->viewport()->rect().center();
    QDragEnterEvent enter(centre, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(centre, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &dropped);
    EXPECT_EQ(dropped.dropAction(), Qt::CopyAction);
    // What a drop does runs once the drop is over.
    QCoreApplication::processEvents();
    return dropped.isAccepted();
}

class FileDragAndDropTest : public testing::ProgramFixture {
protected:
    void makeTree() override
    {
        for (const char *name : {"a b.txt", "caf\xe9.txt", "c.txt"})
            tree.file(name);
        tree.folder("docs");
    }
    std::vector<QByteArray> storedPaths()
    {
        std::vector<QByteArray> paths;
        for (const SelectionEntry &entry : state().selectionList.entries())
            paths.push_back(entry.path);
        return paths;
    }
};

// What leaves a file list: the chosen file, or the marked ones in list
// order, as file URLs of their bytes.
TEST_F(FileDragAndDropTest, ADragCarriesTheChosenFilesAsURLs)
{
    clickFile("c.txt");
    EXPECT_EQ(main().fleCurrent->dragData()->data(QLatin1String(kUriListType)), fileUriList({tree.path("c.txt")}));

    program->preferences().chkMultiSelect->setChecked(true);
    waitForLists();
    FileListView *multiple = main().fleMultipleCurrent;
    testing::clickRow(multiple, rowOf(multiple, "caf\xe9.txt"));
    testing::clickRow(multiple, rowOf(multiple, "a b.txt"), Qt::ControlModifier);
    EXPECT_EQ(multiple->dragData()->data(QLatin1String(kUriListType)),
              "file://" + tree.path("a%20b.txt") + "\r\nfile://" + tree.path("caf%E9.txt") + "\r\n");
}

TEST_F(FileDragAndDropTest, FilesDroppedOnTheStoredProgramsAreAddedAsAddDoes)
{
    const std::vector<QByteArray> paths{tree.path("caf\xe9.txt"), tree.path("docs")};
    ASSERT_TRUE(drop(main().lstSelection, fileUriList(paths)));
    EXPECT_EQ(storedPaths(), paths);
    EXPECT_EQ(state().selectionList.at(0), (SelectionEntry{displayPath(paths[0]), paths[0], QString(), 0}));
    EXPECT_EQ(state().lastListClicked, QStringLiteral("Selection"));
    EXPECT_TRUE(shown().empty());

    // Up to the limit; the limit's message once.
    std::vector<SelectionEntry> entries(99, SelectionEntry{QStringLiteral("stored"), "/bin/stored", QString(), 0});
    state().selectionList.setEntries(entries);
    ASSERT_TRUE(drop(main().lstSelection, fileUriList({tree.path("a b.txt"), tree.path("c.txt")})));
    EXPECT_EQ(state().selectionList.count(), 100);
    EXPECT_EQ(state().selectionList.at(99).path, tree.path("a b.txt"));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, QStringLiteral("Maximum Number of Applications\n\r    have already been entered"));
}

// Only a copy of this machine's files is taken: the files stay where they are.
TEST_F(FileDragAndDropTest, OtherDropsAreRefused)
{
    const struct {
        const char *what;
        QByteArray list;
        Qt::DropActions actions;
    } cases[] = {
        {"web address", "http://example.com/a.txt\r\n", Qt::CopyAction},
        {"move only", fileUriList({tree.path("c.txt")}), Qt::MoveAction},
    };
    for (const auto &c : cases) {
        EXPECT_FALSE(drop(main().lstSelection, c.list, c.actions)) << c.what;
        EXPECT_FALSE(drop(main().dirCurrent, c.list, c.actions)) << c.what;
    }
    EXPECT_EQ(state().selectionList.count(), 0);
    EXPECT_EQ(main().dirCurrent->path(), tree.path());
}

// The first folder dropped opens as a double-click on it would; a file
// dropped alone changes nothing.
TEST_F(FileDragAndDropTest, AFolderDroppedOnTheDirectoryListOpens)
{
    ASSERT_TRUE(drop(main().dirCurrent, fileUriList({tree.path("c.txt")})));
    waitForLists();
    EXPECT_EQ(main().dirCurrent->path(), tree.path());

    ASSERT_TRUE(drop(main().dirCurrent, fileUriList({tree.path("c.txt"), tree.path("docs"), tree.path()})));
    waitForLists();
    EXPECT_EQ(main().dirCurrent->path(), tree.path("docs"));
    EXPECT_EQ(main().fleCurrent->directory(), tree.path("docs"));
    EXPECT_EQ(state().currentFilePath, tree.path("docs"));
}

} // namespace
} // namespace pelkora

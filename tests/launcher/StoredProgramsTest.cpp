// The stored programs on their own: the launcher's widgets, the shared values
// and fake services, without the rest of the program.
#include "platform/linux/DirectoryReader.h"
#include "launcher/LaunchSteps.h"
#include "launcher/StoredPrograms.h"
#include "state/Options.h"
#include "state/ProgramState.h"
#include "support/FakeServices.h"
#include "support/QtPrinters.h"
#include "ui/CommandQueue.h"
#include "ui/FileListView.h"
#include "ui/PathPanel.h"

#include <gtest/gtest.h>

#include <QListView>

namespace pelkora {
namespace {

// Gives the same answers in every test, so no saved setting can affect a result. Confirming
// deletions is the only switch that is on.
class FixedOptions final : public Options {
public:
    bool multipleSelection() const override { return false; }
    bool highBitFilter() const override { return false; }
    bool confirmDeletions() const override { return true; }
    bool moveToTrash() const override { return false; }
    bool minimiseOnLaunch() const override { return false; }
    bool displayExecutableFiles() const override { return false; }
    FileDisplayOptions fileDisplay() const override { return {}; }
    QString fileEditor() const override { return {}; }
    QString fileTypes() const override { return {}; }
};

// Wires the class under test to real widgets and shared state, with fakes for the outside
// services.
class StoredProgramsTest : public ::testing::Test {
protected:
    // Reads the widget's model rather than the shared state, so a list that failed to follow a
    // change would be noticed.
    std::vector<QString> shownTexts() const
    {
        std::vector<QString> texts;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            texts.push_back(list->model()->index(row, 0).data().toString());
        return texts;
    }

    // The order of these members matters. Each is built from ones above it, and destruction runs
    // in reverse, so the programs and steps go before the widgets, state and queue they were
    // given. The window owns the three widgets made with new and deletes them.
    PosixDirectoryReader reader;
    QWidget window;
    QListView *list = new QListView(&window);
    FileListView *files = new FileListView(FileListView::Selection::Extended, reader, &window);
    PathPanel *path = new PathPanel(&window);
    ProgramState state;
    FixedOptions options;
    testing::FakeServices fakes;
    CommandQueue queue;
    LaunchSteps steps{{&window, options, fakes.messages, fakes.currentDirectory, fakes.files, queue}};
    StoredPrograms programs{{list, files, path, state, fakes.shell, fakes.commands, fakes.messages, fakes.help, steps}};
};

// No refresh is requested between a change and the check; the list has to follow replacing,
// sorting and appending by itself.
TEST_F(StoredProgramsTest, TheListShowsEveryChangeOfTheStoredPrograms)
{
    state.selectionList.setEntries({{QStringLiteral("low"), "/low", QString(), 1},
                                    {QStringLiteral("high"), "/high", QString(), 4}});
    EXPECT_EQ(shownTexts(), (std::vector<QString>{"low", "high"}));
    programs.sortSelectionList();
    EXPECT_EQ(shownTexts(), (std::vector<QString>{"high", "low"}));
    state.selectionList.append({QStringLiteral("new"), "/new", QString(), 0});
    EXPECT_EQ(shownTexts(), (std::vector<QString>{"high", "low", "new"}));
}

// Removing the current row makes Qt pick another current row, which looks like the user moving to
// it.
TEST_F(StoredProgramsTest, ClearMovingTheCurrentRowIsNoClick)
{
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    state.selectionList.setEntries({{QStringLiteral("A"), "/a", QString(), 0},
                                    {QStringLiteral("B"), "/b", QString(), 0},
                                    {QStringLiteral("C"), "/c", QString(), 0}});
    // Makes B both current and selected, so clear() removes exactly the current row. The two
    // assertions after it confirm that such a change normally counts as a choice.
    list->selectionModel()->setCurrentIndex(list->model()->index(1, 0), QItemSelectionModel::Select);
    ASSERT_EQ(state.lastListClicked, QStringLiteral("Selection"));
    ASSERT_EQ(path->caption(), QStringLiteral("/b"));
    // Both values are set to something the list would not write itself, so any handling of the
    // move as a click would overwrite them visibly.
    state.lastListClicked = QStringLiteral("Single");
    path->setCaption(QStringLiteral("/chosen/file"));

    programs.clear();
    EXPECT_EQ(shownTexts(), (std::vector<QString>{"A", "C"}));
    EXPECT_EQ(state.lastListClicked, QStringLiteral("Single"));
    EXPECT_EQ(path->caption(), QStringLiteral("/chosen/file"));
}

} // namespace
} // namespace pelkora

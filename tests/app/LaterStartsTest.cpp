/*
 * Hands the running program a folder and a file name as a later start would, through a fake
 * session channel, and checks what the window then shows. The first fixture sets the program up
 * and only then lets it listen to the channel; its tests hand over a path and poll until the
 * folder, the list or the preview has caught up. The second fixture gives a file name at the
 * program's own start and expects the same choice and preview.
 */
#include "app/LaterStarts.h"
#include "support/FakeSessionChannel.h"
#include "support/ProgramFixture.h"

#include <QDialog>
#include <QPlainTextEdit>

namespace pelkora {
namespace {

using testing::eventually;

class LaterStartsTest : public testing::ProgramFixture {
protected:
    void makeTree() override
    {
        tree.file("here.txt");
        tree.file("other/b.txt", "bee\n");
        tree.file("other/c.txt");
    }

    void SetUp() override
    {
        ProgramFixture::SetUp();
        program->listenForLaterStarts(channel);
    }

    // Hands over and waits for the reads it starts.
    void handOver(const HandOver &handOver)
    {
        channel.handOver(handOver);
        // Keeps the event loop running for a moment, so that a read which begins only after the
        // hand-over can start before the lists are waited for.
        QTest::qWait(50);
        waitForLists();
    }

    testing::FakeSessionChannel channel;
};

TEST_F(LaterStartsTest, TheFolderOpensAsTheUserOpensIt)
{
    main().showMinimized();
    handOver({tree.path("other"), ""});
    EXPECT_TRUE(eventually([&] { return main().dirCurrent->path() == tree.path("other"); }));
    waitForLists();
    EXPECT_EQ(names(main().fleCurrent), (std::vector<QByteArray>{"b.txt", "c.txt"}));
    EXPECT_EQ(state().currentFilePath, tree.path("other"));
    EXPECT_FALSE(main().isMinimized());
    EXPECT_TRUE(shown().empty());
}

TEST_F(LaterStartsTest, TheFileThatStartWasGivenIsChosenAndShown)
{
    handOver({tree.path("other"), "b.txt"});
    EXPECT_TRUE(eventually([&] { return state().currentFilePath == tree.path("other/b.txt"); }));
    EXPECT_EQ(main().fleCurrent->currentItemName(), "b.txt");
    EXPECT_TRUE(eventually([&] { return main().txtDisplay3->toPlainText() == QStringLiteral("bee\n"); }));
}

TEST_F(LaterStartsTest, WhatIsNoFolderChangesNothingAndSaysNothing)
{
    // One path names an existing file and the other names nothing at all.
    for (const QByteArray &path : {tree.path("other/b.txt"), tree.path("gone")}) {
        handOver({path, ""});
        QTest::qWait(100);
        EXPECT_EQ(main().dirCurrent->path(), tree.path()) << path.constData();
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(LaterStartsTest, AFolderWaitsUntilTheOpenDialogCloses)
{
    QDialog dialog(&main());
    dialog.setModal(true);
    dialog.show();
    handOver({tree.path("other"), ""});
    // Two retry intervals let a retry come due while the dialog is still open, so an unchanged
    // folder means the hand-over was held back, not merely not tried yet.
    QTest::qWait(int(LaterStarts::kDialogRetry.count()) * 2);
    EXPECT_EQ(main().dirCurrent->path(), tree.path());
    dialog.close();
    EXPECT_TRUE(eventually([&] { return main().dirCurrent->path() == tree.path("other"); }));
}

class StartChoiceTest : public testing::ProgramFixture {
protected:
    void makeTree() override { tree.file("notes.txt", "noted\n"); }
    void SetUp() override
    {
        // The base SetUp is not called, because the file name has to go into makeProgram. The tree
        // comes first so that notes.txt exists when startUp looks for it.
        makeTree();
        makeProgram("notes.txt");
        program->startUp();
        waitForLists();
    }
};

TEST_F(StartChoiceTest, TheFileGivenAtStartIsChosenAndShown)
{
    EXPECT_TRUE(eventually([&] { return state().currentFilePath == tree.path("notes.txt"); }));
    EXPECT_EQ(main().fleCurrent->currentItemName(), "notes.txt");
    EXPECT_TRUE(eventually([&] { return main().txtDisplay3->toPlainText() == QStringLiteral("noted\n"); }));
}

} // namespace
} // namespace pelkora

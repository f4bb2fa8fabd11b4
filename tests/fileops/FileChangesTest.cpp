/*
 * Runs the functions that delete, trash, rename and create files on real files in a temporary
 * tree, and checks both what they return and what is left on disk. Each change takes the object
 * that makes the file calls and a callback asked whether the change is still wanted; when it
 * answers false, nothing may change. Renames and creations report an errno value, with 0 for
 * success. The checks of typed names and of directory parts work on text alone. The last test
 * swaps a folder while a rename is held up in a second thread.
 */
#include "fileops/FileChanges.h"
#include "fileops/TypedName.h"
#include "platform/linux/PosixFileCalls.h"
#include "support/FakeServices.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cerrno>
#include <chrono>
#include <thread>
#include <sys/stat.h>

namespace pelkora {
namespace {

// Uses lstat so that a link counts by itself: a dangling link exists here, while stat would report
// it as missing.
bool exists(const QByteArray &path)
{
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0;
}

// Gives a marker text when the file can't be opened, so a missing file can't pass for an empty
// one.
QByteArray contentOf(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

const StillWanted kWanted = [] { return true; };

TEST(FileChangesTest, DeleteRemovesOnlyWhatItMay)
{
    testing::TempTree tree;
    PosixFileCalls files;
    tree.file("plain.txt", "x");
    tree.file("locked.txt", "keep");
    tree.chmod("locked.txt", 0444);
    tree.folder("folder");
    tree.file("target.txt", "target");
    tree.link("to-file", "target.txt");
    tree.link("to-folder", "folder");
    tree.link("to-locked", "locked.txt");
    tree.link("dangling", "nowhere");
    // A FIFO may only be checked with exists(): opening it for reading would wait for a writer and
    // hang the test.
    tree.fifo("pipe");

    struct Case {
        const char *name;
        bool deleted;
    };
    const Case cases[] = {
        {"plain.txt", true},
        {"locked.txt", false},  // read-only, though root could unlink it
        {"folder", false},
        {"folder/", false},
        {"to-file", true},
        {"to-folder", false},  // reached as a directory
        {"to-locked", false},  // a link shows its target's attributes
        {"dangling", true},
        {"pipe", true},
        {"missing", false},
        {"plain.txt/", false},
    };
    for (const Case &c : cases) {
        const QByteArray path = tree.path(c.name);
        // Taken before the call because some names, such as "missing", are not there to begin
        // with. For "locked.txt" this is true and deleted is false, so the path must still exist;
        // for "plain.txt" both are true, so it must be gone.
        const bool existed = exists(path);
        EXPECT_EQ(deleteFileIfAllowed(files, path, kWanted), c.deleted) << c.name;
        EXPECT_EQ(exists(path), existed && !c.deleted) << c.name;
    }
    EXPECT_EQ(contentOf(tree.path("target.txt")), "target");
    EXPECT_EQ(contentOf(tree.path("locked.txt")), "keep");
    EXPECT_TRUE(exists(tree.path("folder")));
    EXPECT_FALSE(deleteFileIfAllowed(files, QByteArray(), kWanted));
}

TEST(FileChangesTest, RenameNeverReplaces)
{
    testing::TempTree tree;
    PosixFileCalls files;
    tree.file("a.txt", "A");
    tree.file("b.txt", "B");
    tree.link("dangling", "nowhere");

    EXPECT_EQ(renameToTyped(files, tree.path("a.txt"), "b.txt", kWanted).error, EEXIST);
    // A dangling link has no target but still occupies its name, so it blocks the rename as a file
    // does.
    EXPECT_EQ(renameToTyped(files, tree.path("a.txt"), "dangling", kWanted).error, EEXIST);
    EXPECT_EQ(contentOf(tree.path("a.txt")), "A");
    EXPECT_EQ(contentOf(tree.path("b.txt")), "B");

    EXPECT_EQ(renameToTyped(files, tree.path("a.txt"), "c.txt", kWanted).error, 0);
    EXPECT_FALSE(exists(tree.path("a.txt")));
    EXPECT_EQ(contentOf(tree.path("c.txt")), "A");
    EXPECT_EQ(renameToTyped(files, tree.path("a.txt"), "d.txt", kWanted).error, ENOENT);
}

TEST(FileChangesTest, CreateIsExclusive)
{
    testing::TempTree tree;
    PosixFileCalls files;
    tree.file("kept.txt", "contents");
    tree.file("target.txt", "target");
    tree.link("to-target", "target.txt");
    // The link's target is an absolute path inside the tree, so a creation that followed the link
    // would leave a file the test can look for.
    tree.link("dangling", tree.path("made-through-link"));
    const auto create = [&](const char *name) { return createEmptyFile(files, tree.path(name), kWanted).error; };

    EXPECT_EQ(create("kept.txt"), EEXIST);
    EXPECT_EQ(contentOf(tree.path("kept.txt")), "contents");
    EXPECT_EQ(create("to-target"), EEXIST);
    EXPECT_EQ(contentOf(tree.path("target.txt")), "target");
    // A dangling link is never followed to make its target.
    EXPECT_EQ(create("dangling"), EEXIST);
    EXPECT_FALSE(exists(tree.path("made-through-link")));
    EXPECT_EQ(create("kept.txt/inner"), ENOTDIR);

    EXPECT_EQ(create("new.txt"), 0);
    EXPECT_EQ(contentOf(tree.path("new.txt")), "");
}

// The user quit while a call before the change hung: the change is not made.
TEST(FileChangesTest, NoChangeOnceNoLongerWanted)
{
    testing::TempTree tree;
    PosixFileCalls files;
    tree.file("a.txt", "A");
    const StillWanted quit = [] { return false; };
    EXPECT_FALSE(deleteFileIfAllowed(files, tree.path("a.txt"), quit));
    testing::FakeTrash trash;
    EXPECT_EQ(trashFileIfAllowed(files, trash, tree.path("a.txt"), quit), TrashOutcome::Failed);
    EXPECT_TRUE(trash.asked.empty());
    EXPECT_NE(renameToTyped(files, tree.path("a.txt"), "b.txt", quit).error, 0);
    EXPECT_NE(createEmptyFile(files, tree.path("c.txt"), quit).error, 0);
    EXPECT_EQ(contentOf(tree.path("a.txt")), "A");
    EXPECT_FALSE(exists(tree.path("b.txt")));
    EXPECT_FALSE(exists(tree.path("c.txt")));
}

// The cut comes after the last slash, so a name can be appended directly. For "/letter.txt" that
// leaves "/", the root, and text without a slash gives an empty part.
TEST(FileChangesTest, DirectoryPartKeepsTheLastSlash)
{
    EXPECT_EQ(directoryPart("/docs/letter.txt"), "/docs/");
    EXPECT_EQ(directoryPart("/letter.txt"), "/");
    EXPECT_EQ(directoryPart("/docs/"), "/docs/");
    EXPECT_EQ(directoryPart("letter.txt"), "");
}

TEST(TypedNameTest, RefusesOnlyWhatCannotNameAFile)
{
    // The explicit lengths keep the zero bytes in the text; without them "a\0b" would end at the
    // zero byte and become the acceptable name "a". The failure text is in hex for the same
    // reason.
    for (const QByteArray &typed : {QByteArray(), QByteArray("."), QByteArray(".."), QByteArray("sub/"),
                                    QByteArray("sub/.."), QByteArray("a\0b", 3), QByteArray("sub\0/x", 7)})
        EXPECT_FALSE(typedNameProblem(typed).isEmpty()) << typed.toHex().constData();
    // Only the shape of the text is judged, not where it leads, so "../b.txt" and an absolute path
    // pass. Three dots, a leading dash and spaces at the ends are ordinary file names.
    for (const QByteArray &typed :
         {QByteArray("a.txt"), QByteArray("..."), QByteArray(" lead and trail "), QByteArray(".hidden"),
          QByteArray("-rf"), QByteArray("sub/x.txt"), QByteArray("../b.txt"), QByteArray("/etc/passwd")})
        EXPECT_TRUE(typedNameProblem(typed).isEmpty()) << typed.constData();
    EXPECT_EQ(typedNameBytes(QStringLiteral("caf\u00e9")), "caf\xc3\xa9");
    EXPECT_EQ(missingFolderProblem("docs/missing/deeper//x.txt"),
              QStringLiteral("There is no Folder \"docs/missing/deeper\" in the File's Directory"));
    EXPECT_EQ(missingFolderProblem("/x.txt"), QStringLiteral("There is no Folder \"/\" in the File's Directory"));
}

// The text is joined to the file's directory as typed; links and ".." on
// the way are the file system's to follow.
TEST(FileChangesTest, RenameJoinsTheTextAsTyped)
{
    testing::TempTree tree;
    PosixFileCalls files;
    tree.folder("work/docs");
    tree.file("work/plain.txt");
    tree.folder("work2");
    tree.folder("elsewhere");
    tree.link("work/inner", "docs");
    tree.link("work/up", "..");
    tree.link("work/out", tree.path("elsewhere"));
    tree.link("work/sibling", "../work2");  // a sibling whose name starts like the folder's

    struct Case {
        QByteArray typed;
        const char *landsAt;  // below the tree; empty when refused
        int error = 0;
        bool folderMissing = false;
    };
    // Rows differ in whether the folder can be reached, not in how the text looks.
    // "docs/../n5.txt" works because docs is there, while " lead/../x" fails: the ".." does not
    // cancel a folder that is missing.
    const Case cases[] = {
        {"new.txt", "work/new.txt"},
        {"docs/n2.txt", "work/docs/n2.txt"},
        {"docs//n3.txt", "work/docs/n3.txt"},
        {"./docs/n4.txt", "work/docs/n4.txt"},
        {"docs/../n5.txt", "work/n5.txt"},
        {"inner/n6.txt", "work/docs/n6.txt"},
        {"../n7.txt", "n7.txt"},
        {"docs/../../n8.txt", "n8.txt"},
        {"/docs/n9.txt", "work/docs/n9.txt"},  // a path below the directory, as the join makes it
        {"out/n10.txt", "elsewhere/n10.txt"},
        {"up/n11.txt", "n11.txt"},
        {"sibling/n12.txt", "work2/n12.txt"},
        {"../work2/n13.txt", "work2/n13.txt"},
        {"plain.txt", "", EEXIST},
        {"missing/x.txt", "", ENOENT, true},
        {"plain.txt/x.txt", "", ENOTDIR, true},
        {" lead/../x", "", ENOENT, true},
        {"docs/missing/deeper//x.txt", "", ENOENT, true},
        {"/etc/x.txt", "", ENOENT, true},
    };
    for (const Case &c : cases) {
        // Each row writes its own typed text into the file, so the content found afterwards shows
        // that this row's file arrived and not one from an earlier row.
        const QByteArray from = tree.file("work/from.txt", c.typed);
        const NameChange change = renameToTyped(files, from, c.typed, kWanted);
        EXPECT_EQ(change.error, c.error) << c.typed.constData();
        EXPECT_EQ(change.folderMissing, c.folderMissing) << c.typed.constData();
        if (*c.landsAt != '\0') {
            EXPECT_EQ(contentOf(tree.path(c.landsAt)), c.typed) << c.typed.constData();
            EXPECT_FALSE(exists(from)) << c.typed.constData();
        } else {
            EXPECT_EQ(contentOf(from), c.typed) << c.typed.constData();
        }
    }
    EXPECT_FALSE(exists(tree.path("work/docs/x.txt")));
}

// The folders are opened once, before the rename: a folder swapped for a
// link while the rename waits cannot send the file elsewhere.
TEST(FileChangesTest, RenameGoesIntoTheFolderOpenedFirst)
{
    testing::TempTree tree;
    testing::FakeFileCalls files;
    const QByteArray from = tree.file("work/a.txt", "A");
    tree.folder("work/docs");
    tree.folder("elsewhere");
    files.calls.block("a.txt");  // the rename itself, after both folders are open
    NameChange change{-1};
    // The rename blocks, so it runs in a second thread while this one swaps the folders.
    std::thread renaming([&] { change = renameToTyped(files, from, "docs/b.txt", kWanted); });
    // The two folders opened and the rename begun: three calls.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (files.calls.seen() < 3 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    // The thread has to be released and joined before FAIL returns from the test, because
    // destroying a std::thread that is still joinable ends the program.
    if (files.calls.seen() < 3) {
        files.calls.release();
        renaming.join();
        FAIL() << "the rename went by another way than the folders opened";
    }
    // The opened folder moves to work/kept, and its old name becomes a link to elsewhere. A rename
    // by path would now follow the link; one through the opened folder still reaches work/kept.
    ASSERT_EQ(::rename(tree.path("work/docs").constData(), tree.path("work/kept").constData()), 0);
    tree.link("work/docs", tree.path("elsewhere"));
    files.calls.release();
    renaming.join();
    EXPECT_EQ(change.error, 0);
    EXPECT_EQ(contentOf(tree.path("work/kept/b.txt")), "A");
    EXPECT_FALSE(exists(tree.path("elsewhere/b.txt")));
}

} // namespace
} // namespace pelkora

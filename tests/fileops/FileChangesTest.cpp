#include "fileops/FileChanges.h"
#include "fileops/TypedName.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace pelkora {
namespace {

bool exists(const QByteArray &path)
{
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0;
}

QByteArray contentOf(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST(FileChangesTest, DeleteRemovesOnlyWhatItMay)
{
    testing::TempTree tree;
    tree.file("plain.txt", "x");
    tree.file("locked.txt", "keep");
    tree.chmod("locked.txt", 0444);
    tree.folder("folder");
    tree.file("target.txt", "target");
    tree.link("to-file", "target.txt");
    tree.link("to-folder", "folder");
    tree.link("to-locked", "locked.txt");
    tree.link("dangling", "nowhere");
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
        const bool existed = exists(path);
        EXPECT_EQ(deleteFileIfAllowed(path), c.deleted) << c.name;
        EXPECT_EQ(exists(path), existed && !c.deleted) << c.name;
    }
    EXPECT_EQ(contentOf(tree.path("target.txt")), "target");
    EXPECT_EQ(contentOf(tree.path("locked.txt")), "keep");
    EXPECT_TRUE(exists(tree.path("folder")));
    EXPECT_FALSE(deleteFileIfAllowed(QByteArray()));
}

TEST(FileChangesTest, RenameNeverReplaces)
{
    testing::TempTree tree;
    tree.file("a.txt", "A");
    tree.file("b.txt", "B");
    tree.link("dangling", "nowhere");

    EXPECT_EQ(renameWithoutReplacing(tree.path("a.txt"), tree.path("b.txt")), EEXIST);
    EXPECT_EQ(renameWithoutReplacing(tree.path("a.txt"), tree.path("dangling")), EEXIST);
    EXPECT_EQ(contentOf(tree.path("a.txt")), "A");
    EXPECT_EQ(contentOf(tree.path("b.txt")), "B");

    EXPECT_EQ(renameWithoutReplacing(tree.path("a.txt"), tree.path("c.txt")), 0);
    EXPECT_FALSE(exists(tree.path("a.txt")));
    EXPECT_EQ(contentOf(tree.path("c.txt")), "A");
    EXPECT_EQ(renameWithoutReplacing(tree.path("a.txt"), tree.path("d.txt")), ENOENT);
}

TEST(FileChangesTest, CreateIsExclusive)
{
    testing::TempTree tree;
    tree.file("kept.txt", "contents");
    tree.file("target.txt", "target");
    tree.link("to-target", "target.txt");
    tree.link("dangling", tree.path("made-through-link"));

    EXPECT_EQ(createEmptyFile(tree.path("kept.txt")), EEXIST);
    EXPECT_EQ(contentOf(tree.path("kept.txt")), "contents");
    EXPECT_EQ(createEmptyFile(tree.path("to-target")), EEXIST);
    EXPECT_EQ(contentOf(tree.path("target.txt")), "target");
    // A dangling link is never followed to make its target.
    EXPECT_EQ(createEmptyFile(tree.path("dangling")), EEXIST);
    EXPECT_FALSE(exists(tree.path("made-through-link")));
    EXPECT_EQ(createEmptyFile(tree.path("kept.txt/inner")), ENOTDIR);

    EXPECT_EQ(createEmptyFile(tree.path("new.txt")), 0);
    EXPECT_EQ(contentOf(tree.path("new.txt")), "");
}

TEST(FileChangesTest, DirectoryPartKeepsTheLastSlash)
{
    EXPECT_EQ(directoryPart("/docs/letter.txt"), "/docs/");
    EXPECT_EQ(directoryPart("/letter.txt"), "/");
    EXPECT_EQ(directoryPart("/docs/"), "/docs/");
    EXPECT_EQ(directoryPart("letter.txt"), "");
}

TEST(TypedNameTest, RefusesNamesThatLeaveTheDirectory)
{
    for (const QByteArray &name : {QByteArray(), QByteArray("."), QByteArray(".."), QByteArray("sub/x.txt"),
                                   QByteArray("/etc/passwd"), QByteArray("a\0b", 3)})
        EXPECT_FALSE(typedNameProblem(name).isEmpty()) << name.toHex().constData();
    for (const QByteArray &name : {QByteArray("a.txt"), QByteArray("..."), QByteArray(" lead and trail "),
                                   QByteArray(".hidden"), QByteArray("-rf")})
        EXPECT_TRUE(typedNameProblem(name).isEmpty()) << name.constData();
    EXPECT_EQ(typedNameBytes(QStringLiteral("caf\u00e9")), "caf\xc3\xa9");
}

TEST(TypedNameTest, RenameStaysAtOrBelowTheFilesDirectory)
{
    testing::TempTree tree;
    tree.folder("work/docs");
    tree.file("work/plain.txt");
    tree.folder("elsewhere");
    tree.link("work/inner", "docs");
    tree.link("work/up", "..");
    tree.link("work/out", tree.path("elsewhere"));
    const QByteArray directory = tree.path("work/");

    struct Case {
        QByteArray typed;
        const char *problem;  // part of the reason; empty when the name is taken
    };
    const Case cases[] = {
        {"new.txt", ""},
        {"docs/new.txt", ""},
        {"docs//new.txt", ""},
        {"./docs/new.txt", ""},
        {"docs/../new.txt", ""},
        {"inner/new.txt", ""},  // a link to a folder below
        {" lead/../x ", "There is no Folder \" lead/..\" in the File's Directory"},
        {"", "Please Enter a Name"},
        {"docs/", "Please Enter a Name"},
        {"docs/..", "are not File Names"},
        {"../x.txt", "leads out of the File's Directory"},
        {"docs/../../x.txt", "leads out"},
        {"/etc/x.txt", "leads out"},
        {tree.path("work/docs/x.txt"), "leads out"},
        {"out/x.txt", "leads out"},
        {"up/x.txt", "leads out"},
        {"missing/x.txt", "There is no Folder \"missing\" in the File's Directory"},
        {"plain.txt/x.txt", "There is no Folder \"plain.txt\""},
        {"docs/missing/deeper//x.txt", "There is no Folder \"docs/missing/deeper\""},
        {QByteArray("docs\0/x", 7), "null character"},
    };
    for (const Case &c : cases) {
        const QString problem = typedRenameProblem(directory, c.typed);
        if (*c.problem == '\0')
            EXPECT_EQ(problem, QString()) << c.typed.constData();
        else
            EXPECT_TRUE(problem.contains(QLatin1String(c.problem))) << c.typed.constData() << ": " << problem.toStdString();
    }
    EXPECT_FALSE(typedRenameProblem(tree.path("gone/"), "x.txt").isEmpty());
}

} // namespace
} // namespace pelkora

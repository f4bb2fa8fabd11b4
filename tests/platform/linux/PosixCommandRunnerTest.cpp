/*
 * Starts real programs through PosixCommandRunner and reads account names through
 * AccountOwnerNames. A started program is detached and cannot be waited for, so it writes what it
 * saw into a temporary folder and the test polls for that file. The last file appears by a rename,
 * which makes its presence the signal that the results are complete.
 */
#include "platform/CommandLine.h"
#include "platform/linux/AccountOwnerNames.h"
#include "platform/linux/PosixCommandRunner.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QThread>

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

namespace pelkora {
namespace {

bool waitForFile(const QByteArray &path)
{
    // Gives up after 500 tries of 10 ms, about five seconds plus the checks.
    for (int i = 0; i < 500; ++i) {
        if (QFile::exists(QFile::decodeName(path)))
            return true;
        QThread::msleep(10);
    }
    return false;
}

TEST(PosixCommandRunner, StartsDetachedInTheWorkingDirectory)
{
    testing::TempTree tree;
    PosixCommandRunner runner;
    // After the script text, "sh" becomes $0 and "a b;c" becomes $1. Field 6 of /proc/PID/stat is
    // the session id; cutting at blanks works because the process name "(sh)" has none.
    const auto pid = runner.start(
        // The last file is written under another name and renamed, so it is whole once it is there.
        {"sh", "-c", "pwd > out; cut -d' ' -f6 /proc/$$/stat > session; echo \"$1\" > arg.part; mv arg.part arg", "sh",
         "a b;c"},
        tree.path());
    ASSERT_TRUE(pid.has_value());
    EXPECT_GT(*pid, 0);
    ASSERT_TRUE(waitForFile(tree.path("arg")));
    QFile out(QFile::decodeName(tree.path("out")));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll().trimmed(), tree.path());
    QFile arg(QFile::decodeName(tree.path("arg")));
    ASSERT_TRUE(arg.open(QIODevice::ReadOnly));
    EXPECT_EQ(arg.readAll().trimmed(), "a b;c");
    // The program runs in a session of its own.
    QFile session(QFile::decodeName(tree.path("session")));
    ASSERT_TRUE(session.open(QIODevice::ReadOnly));
    const QByteArray sessionId = session.readAll().trimmed();
    // Without this check an empty file would read as 0 and pass the comparison below.
    EXPECT_FALSE(sessionId.isEmpty());
    EXPECT_NE(sessionId.toLongLong(), qint64(::getsid(0)));
    // The intermediate process was reaped and the program is no child of ours.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    // ECHILD means no child is left, neither running nor dead and uncollected. A running one would
    // have made waitpid() return 0.
    EXPECT_EQ(errno, ECHILD);
}

TEST(PosixCommandRunner, QuotedWordsReachTheProgramAsOneArgument)
{
    testing::TempTree tree;
    const QByteArray script = tree.file("print-argv", "#!/bin/sh\n"
                                                      "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > argv.part\n"
                                                      "mv argv.part argv\n");
    tree.chmod("print-argv", 0755);
    PosixCommandRunner runner;
    // The quotes group words and are removed, while quotes of the other kind inside them stay.
    // $HOME arrives as typed because no shell expands it, and the path in braces is added as one
    // last argument.
    ASSERT_TRUE(runCommandLine(runner, script + " one 'two words' \"three 'and' four\" 'five \"six\"' $HOME",
                               {"/a path/with 'quotes'"}, tree.path())
                    .has_value());
    ASSERT_TRUE(waitForFile(tree.path("argv")));
    QFile argv(QFile::decodeName(tree.path("argv")));
    ASSERT_TRUE(argv.open(QIODevice::ReadOnly));
    EXPECT_EQ(argv.readAll(), "one\ntwo words\nthree 'and' four\nfive \"six\"\n$HOME\n/a path/with 'quotes'\n");
}

TEST(PosixCommandRunner, FailsWhenTheProgramCannotStart)
{
    testing::TempTree tree;
    tree.file("not-executable", "#!/bin/sh\n");
    PosixCommandRunner runner;
    // The four causes are an unknown program, a file without execute permission, a missing working
    // folder and an empty argument list. Each has to reach the caller as a missing pid, although
    // the program would run detached.
    EXPECT_FALSE(runner.start({"pelkora-no-such-program"}, "/").has_value());
    EXPECT_FALSE(runner.start({tree.path("not-executable")}, "/").has_value());
    EXPECT_FALSE(runner.start({"sh"}, tree.path("missing-folder")).has_value());
    EXPECT_FALSE(runner.start({}, "/").has_value());
}

TEST(AccountOwnerNames, FullNameIsTheFirstCommaField)
{
    EXPECT_EQ(AccountOwnerNames::fullNameFromComment("Ada Lovelace,Room 1,555,"), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(AccountOwnerNames::fullNameFromComment(""), QString());
    EXPECT_TRUE(AccountOwnerNames().read().has_value());
}

TEST(AccountOwnerNames, FullNameLosesOnlyTrailingBlanks)
{
    // Only the space character is trimmed, and only at the end: " \tAda\n " loses one space and
    // keeps its newline. A name of nothing but spaces becomes empty.
    const std::pair<QByteArray, QString> cases[] = {
        {"Ada Lovelace   ,Room 1", QStringLiteral("Ada Lovelace")},
        {"  Ada  Lovelace ", QStringLiteral("  Ada  Lovelace")},
        {"Ada\t", QStringLiteral("Ada\t")},
        {" \tAda\n ", QStringLiteral(" \tAda\n")},
        {"    ,Room 1", QString()},
    };
    for (const auto &[comment, name] : cases)
        EXPECT_EQ(AccountOwnerNames::fullNameFromComment(comment), name) << comment.constData();
}

} // namespace
} // namespace pelkora

/*
 * Feeds argument lists to parseStartArguments and checks the action and path it returns for paths,
 * options and misuse.
 */
#include "app/StartArguments.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace pelkora {
namespace {

using Action = StartArguments::Action;

TEST(StartArguments, ParsesTheCommandLine)
{
    // A lone "-" is a path, and after "--" even "--help" is one. Options count after a path too.
    // An empty argument is bad usage, unlike no argument, which runs the program without a path.
    const struct {
        QList<QByteArray> arguments;
        Action action;
        QByteArray path;
    } cases[] = {
        {{}, Action::Run, {}},
        {{"/home/docs"}, Action::Run, "/home/docs"},
        {{"notes.txt"}, Action::Run, "notes.txt"},
        {{"-"}, Action::Run, "-"},
        {{"--", "-rf notes.txt"}, Action::Run, "-rf notes.txt"},
        {{"--", "--help"}, Action::Run, "--help"},
        {{"--help"}, Action::Help, {}},
        {{"-h", "/x"}, Action::Help, {}},
        {{"/x", "--version"}, Action::Version, {}},
        {{"-V"}, Action::Version, {}},
        {{"--verbose"}, Action::BadUsage, {}},
        {{"-rf notes.txt"}, Action::BadUsage, {}},
        {{"/a", "/b"}, Action::BadUsage, {}},
        {{"--", "/a", "/b"}, Action::BadUsage, {}},
        {{""}, Action::BadUsage, {}},
    };
    for (const auto &c : cases) {
        const StartArguments parsed = parseStartArguments(c.arguments);
        // Joined so that a failure names its row.
        const QByteArray shown = c.arguments.join(' ');
        EXPECT_EQ(parsed.action, c.action) << shown.constData();
        EXPECT_EQ(parsed.path, c.path) << shown.constData();
    }
}

} // namespace
} // namespace pelkora

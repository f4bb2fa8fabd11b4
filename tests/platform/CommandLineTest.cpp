/*
 * Checks how command lines are split into words, joined back, taken from desktop-entry Exec
 * strings and run with extra arguments. Splitting is the base the others lean on: joined lines are
 * judged by splitting them again, and running a line splits it before the extra arguments are
 * appended. A fake runner records what would be started, so the tests look at the argument list
 * itself.
 */
#include "platform/CommandLine.h"
#include "support/FakeServices.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace pelkora {
namespace {

// The words are the exact expected result, so an empty word and no words at all differ: `""` gives
// one empty word, while an empty line gives none.
struct SplitCase {
    const char *line;
    ProgramArguments words;
};

class SplitCommandLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLineTest, Splits)
{
    EXPECT_EQ(splitCommandLine(GetParam().line), GetParam().words) << GetParam().line;
}

// Quotes group characters without ending a word: `a"b c"d` yields the single word `ab cd`. A quote
// left open runs to the end of the line.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCommandLineTest,
    ::testing::Values(SplitCase{"gedit", {"gedit"}}, SplitCase{"  gedit   -s  ", {"gedit", "-s"}},
                      SplitCase{"\"/opt/my editor/run\" --new", {"/opt/my editor/run", "--new"}},
                      SplitCase{"a\"b c\"d", {"ab cd"}}, SplitCase{"\"\"", {""}}, SplitCase{"", {}},
                      // A tab separates words as a blank does, except between quotes.
                      SplitCase{"gedit\t-s", {"gedit", "-s"}}, SplitCase{"\t gedit \t-s\t", {"gedit", "-s"}},
                      SplitCase{"'a\tb' \"c\td\"", {"a\tb", "c\td"}},
                      // Single quotes group too; each kind is plain inside the other.
                      SplitCase{"one 'two words'", {"one", "two words"}}, SplitCase{"a'b c'd", {"ab cd"}},
                      SplitCase{"''", {""}}, SplitCase{"'say \"hi\"' \"it's\"", {"say \"hi\"", "it's"}},
                      SplitCase{"'open to the end", {"open to the end"}},
                      // Nothing else is special: no variables, globs or separators.
                      SplitCase{"echo $HOME *;rm x|y", {"echo", "$HOME", "*;rm", "x|y"}}));

TEST(JoinCommandLine, SplitsBackIntoTheSameWords)
{
    const ProgramArguments cases[] = {
        {"gedit"},
        {"/opt/my editor/run"},
        {"flatpak", "run", "--command=editor", "org.x.Y"},
        {"kate", "-b"},
        {"ed", "it's", "a b", "", "last word"},
    };
    for (const ProgramArguments &words : cases) {
        const std::optional<QByteArray> line = joinCommandLine(words);
        // Stops here on failure, since the next line dereferences the optional.
        ASSERT_TRUE(line) << words[0].constData();
        EXPECT_EQ(splitCommandLine(*line), words) << line->constData();
    }
    EXPECT_EQ(joinCommandLine({"gedit"}), "gedit");
    EXPECT_EQ(joinCommandLine({"flatpak", "run", "org.x.Y"}), "\"flatpak\" run \"org.x.Y\"");
    // A word holding a double quote makes the join give no line at all, so callers must be ready
    // for an empty optional.
    EXPECT_FALSE(joinCommandLine({"ed", "say \"hi\""}));
}

// A code is cut out of its word and a word made only of codes disappears: `--icon %i` leaves
// `--icon`, and `--file=%f` leaves `--file=`. An explicit `""` still counts as an empty argument,
// and `%%` becomes one percent sign.
TEST(DesktopExecArguments, DropsTheFieldCodesAndKeepsTheRest)
{
    const struct {
        const char *exec;
        ProgramArguments arguments;
    } cases[] = {
        {"gedit %U", {"gedit"}},
        {"flatpak run --command=editor org.x.Y %f", {"flatpak", "run", "--command=editor", "org.x.Y"}},
        {"kwrite --icon %i --name %c %k -- %F", {"kwrite", "--icon", "--name", "--"}},
        {"ed --file=%f --done 100%%", {"ed", "--file=", "--done", "100%"}},
        {"\"/opt/my editor/ed\" \"a \\\"quoted\\\" \\$word\" %u", {"/opt/my editor/ed", "a \"quoted\" $word"}},
        {"ed \"\" %d%D%n%N%v%m", {"ed", ""}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(desktopExecArguments(c.exec), c.arguments) << c.exec;
}

TEST(RunCommandLine, ExtraArgumentsAreNeverSplit)
{
    testing::FakeCommandRunner runner;
    const auto pid = runCommandLine(runner, "\"my editor\" -x", {"/tmp/a b \"c\".txt"}, "/tmp");
    ASSERT_TRUE(pid.has_value());
    ASSERT_EQ(runner.started.size(), 1u);
    // The line gives two words; the extra argument stays one, its blanks and quotes untouched.
    EXPECT_EQ(runner.started[0].arguments, (ProgramArguments{"my editor", "-x", "/tmp/a b \"c\".txt"}));
    EXPECT_EQ(runner.started[0].workingDirectory, "/tmp");
    // A blank line names no program, and the extra argument must not take its place.
    EXPECT_FALSE(runCommandLine(runner, "   ", {"x"}, "/").has_value());
}

} // namespace
} // namespace pelkora

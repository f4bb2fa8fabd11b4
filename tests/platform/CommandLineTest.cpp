#include "platform/CommandLine.h"
#include "support/FakeServices.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace pelkora {
namespace {

struct SplitCase {
    const char *line;
    ProgramArguments words;
};

class SplitCommandLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLineTest, Splits)
{
    EXPECT_EQ(splitCommandLine(GetParam().line), GetParam().words) << GetParam().line;
}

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

TEST(RunCommandLine, ExtraArgumentsAreNeverSplit)
{
    testing::FakeCommandRunner runner;
    const auto pid = runCommandLine(runner, "\"my editor\" -x", {"/tmp/a b \"c\".txt"}, "/tmp");
    ASSERT_TRUE(pid.has_value());
    ASSERT_EQ(runner.started.size(), 1u);
    EXPECT_EQ(runner.started[0].arguments, (ProgramArguments{"my editor", "-x", "/tmp/a b \"c\".txt"}));
    EXPECT_EQ(runner.started[0].workingDirectory, "/tmp");
    EXPECT_FALSE(runCommandLine(runner, "   ", {"x"}, "/").has_value());
}

} // namespace
} // namespace pelkora

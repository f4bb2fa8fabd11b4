#include "state/FilePatterns.h"

#include <gtest/gtest.h>

namespace pelkora {
namespace {

struct PatternCase {
    const char *patterns;
    const char *name;
    bool matches;
};

class FilePatternsTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(FilePatternsTest, Matches)
{
    const PatternCase &c = GetParam();
    EXPECT_EQ(FilePatterns(QString::fromUtf8(c.patterns)).matches(QByteArray(c.name)), c.matches)
        << c.patterns << " vs " << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilePatternsTest,
    ::testing::Values(
        // "*.*" matches every name, also one without a dot.
        PatternCase{"*.*", "letter.txt", true}, PatternCase{"*.*", "Makefile", true},
        PatternCase{"*.*", ".bashrc", true},
        // Letters match regardless of case.
        PatternCase{"*.txt", "LETTER.TXT", true}, PatternCase{"*.TXT", "letter.txt", true},
        PatternCase{"*.txt", "letter.txt.bak", false}, PatternCase{"*.txt", "txt", false},
        // Several patterns: any one is enough; blanks around them do not count.
        PatternCase{"*.doc;*.txt", "a.txt", true}, PatternCase{"*.doc; *.txt ", "a.txt", true},
        PatternCase{"*.doc;*.txt", "a.bmp", false}, PatternCase{";;", "a.txt", false},
        // "?" is one character; a trailing ".*" also takes names without a dot.
        PatternCase{"a?c", "abc", true}, PatternCase{"a?c", "ac", false},
        PatternCase{"read*.*", "readme", true}, PatternCase{"read*.*", "notes", false},
        PatternCase{"*a*b*c*", "xxaxxbxxcxx", true}, PatternCase{"*a*b*c*", "xxaxxcxxbxx", false},
        // Names that are not ASCII, or not even UTF-8.
        PatternCase{"*.TXT", "\xc3\xa9t\xc3\xa9.txt", true}, PatternCase{"\xc3\x89T\xc3\x89*", "\xc3\xa9t\xc3\xa9.txt", true},
        PatternCase{"*.txt", "bad\xff.txt", true}, PatternCase{"*.doc", "bad\xff.txt", false}));

TEST(WildcardMatch, LongNamesStayFast)
{
    // Many stars against a long name that almost matches must not blow up.
    const std::string name(5000, 'a');
    EXPECT_FALSE(wildcardMatch("*a*a*a*a*a*a*a*a*b", name));
}

} // namespace
} // namespace pelkora

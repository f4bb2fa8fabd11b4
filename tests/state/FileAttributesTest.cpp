/*
 * Checks whether a file with given attributes is listed under given flags. The constants supply
 * the files, flags() builds the settings, and a table of cases feeds both to one parameterised
 * test; a default AttributeFlags stands for the initial settings. With normal set, a hidden or
 * system file needs its own flag while a read-only one does not. With normal off, a file is listed
 * if it has an attribute and none of its attributes is left unflagged.
 */
#include "state/FileAttributes.h"

#include <gtest/gtest.h>

namespace pelkora {
namespace {

constexpr FileAttributes plain{};
// The values are positional: read-only, hidden, system, then a fourth that stays false here.
// Reordering the members of FileAttributes would silently change what these constants mean.
constexpr FileAttributes readOnly{true, false, false, false};
constexpr FileAttributes hidden{false, true, false, false};
constexpr FileAttributes system{false, false, true, false};
constexpr FileAttributes hiddenReadOnly{true, true, false, false};

// Archive is fixed at false, so no case built here depends on it.
AttributeFlags flags(bool normal, bool ro, bool hid, bool sys)
{
    AttributeFlags f;
    f.normal = normal;
    f.readOnly = ro;
    f.archive = false;
    f.hidden = hid;
    f.system = sys;
    return f;
}

struct FilterCase {
    const char *what;
    FileAttributes attributes;
    AttributeFlags flags;
    bool listed;
};

class AttributeFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(AttributeFilterTest, Lists)
{
    EXPECT_EQ(isListed(GetParam().attributes, GetParam().flags), GetParam().listed) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AttributeFilterTest,
    ::testing::Values(
        FilterCase{"initial flags list a plain file", plain, AttributeFlags{}, true},
        FilterCase{"initial flags list a read-only file", readOnly, AttributeFlags{}, true},
        FilterCase{"initial flags leave out hidden files", hidden, AttributeFlags{}, false},
        FilterCase{"initial flags leave out system files", system, AttributeFlags{}, false},
        FilterCase{"all options off still list read-only files", readOnly, flags(true, false, false, false), true},
        FilterCase{"hidden flag lists hidden files", hidden, flags(true, false, true, false), true},
        FilterCase{"system flag lists system files", system, flags(true, false, false, true), true},
        FilterCase{"exclusive leaves out plain files", plain, flags(false, true, true, true), false},
        FilterCase{"exclusive read-only lists read-only files", readOnly, flags(false, true, false, false), true},
        FilterCase{"exclusive read-only leaves out hidden ones", hiddenReadOnly, flags(false, true, false, false), false},
        FilterCase{"exclusive with both flags lists them", hiddenReadOnly, flags(false, true, true, false), true},
        FilterCase{"exclusive hidden leaves out a read-only hidden file", hiddenReadOnly, flags(false, false, true, false), false},
        FilterCase{"exclusive with no flag lists nothing", readOnly, flags(false, false, false, false), false}));

TEST(AttributeFilter, ReadOnlyNeededOnlyWhenExclusive)
{
    // Initial flags list read-only files anyway, so the attribute cannot change the result; with
    // normal off it decides it.
    EXPECT_FALSE(needsReadOnlyAttribute(AttributeFlags{}));
    EXPECT_TRUE(needsReadOnlyAttribute(flags(false, true, false, false)));
}

} // namespace
} // namespace pelkora

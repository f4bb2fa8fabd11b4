/*
 * Checks the table that ties an option's main window box, menu item, Preferences control and
 * stored key together. Both windows are really built and searched for their controls, and what the
 * search finds is held against the bindings, so a control added without a binding fails here.
 */
#include "app/MainWindow.h"
#include "app/OptionBindings.h"
#include "prefs/PreferencesWindow.h"
#include "support/FakeServices.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelkora {
namespace {

class OptionBindingsTest : public ::testing::Test {
protected:
    testing::FakeVolumes volumes;
    testing::FakeDirectoryReader reader;
    MainWindow main{volumes, reader};
    PreferencesWindow preferences{QStringLiteral("editor")};
    // Declared last because it is made from both windows; it is also destroyed before them.
    OptionBindings bindings{main, preferences};
};

// A control added to the Preferences window without a binding would keep
// what the user changed after Cancel.
TEST_F(OptionBindingsTest, CancelPutsBackEveryPreferencesControlOnce)
{
    QList<QWidget *> restored;
    for (const OptionBinding &b : bindings.cancelOrder()) {
        // A binding may hold a box, a group of radio buttons or a text field, so all three are
        // gathered.
        if (b.preferences)
            restored.append(b.preferences);
        for (QRadioButton *button : b.group)
            restored.append(button);
        if (b.text)
            restored.append(b.text);
    }
    QList<QWidget *> controls;
    for (QWidget *control : preferences.findChildren<QWidget *>()) {
        // The hidden save flag goes back with the file types.
        if (control != preferences.chkFileTypesSave
            && (qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control)
                || qobject_cast<QLineEdit *>(control)))
            controls.append(control);
    }
    // Sorting the pointers makes the order of the bindings irrelevant and puts a control restored
    // twice next to itself.
    std::ranges::sort(restored);
    std::ranges::sort(controls);
    EXPECT_EQ(std::ranges::adjacent_find(restored), restored.end()) << "a control is put back twice";
    EXPECT_EQ(restored, controls);
}

TEST_F(OptionBindingsTest, EveryMainWindowBoxHasItsMenuItemAndPreferencesBox)
{
    const QList<QCheckBox *> boxes = main.findChildren<QCheckBox *>();
    // With no boxes found, the loop below would pass without checking anything.
    ASSERT_FALSE(boxes.isEmpty());
    for (QCheckBox *box : boxes) {
        const auto bound = std::ranges::count_if(bindings.all(), [box](const BoundOption &option) {
            return option.binding.main == box && option.binding.menu && option.binding.preferences;
        });
        EXPECT_EQ(bound, 1) << box->objectName().toStdString();
    }
}

TEST_F(OptionBindingsTest, StoredKeysAreDistinct)
{
    QStringList keys;
    for (const BoundOption &option : bindings.all()) {
        // Options without a key are left out, since several empty keys would count as duplicates.
        if (!option.binding.key.isEmpty())
            keys.append(option.binding.key);
    }
    keys.sort();
    EXPECT_EQ(std::ranges::adjacent_find(keys), keys.end()) << "a key is stored twice";
}

} // namespace
} // namespace pelkora

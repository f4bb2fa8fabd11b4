/*
 * Works the program's windows as a user would and checks that an option stays the same in the main
 * window, its menu and the Preferences window. Changes take effect at once, even while Preferences
 * is open; OK makes them the new restore point and Cancel goes back to the last one. The file
 * types follow a similar pattern in a dialog of their own, which opens from the menu or over
 * Preferences. Modal windows block their caller, so the helpers take the steps as a callback:
 * checks inside see the window open, checks after see what closing it left. Message boxes and help
 * are fakes that record what was asked of them.
 */
#include "app/Configuration.h"
#include "browser/FileTypesDialog.h"
#include "prefs/PreferencesDialog.h"
#include "prefs/TitleClock.h"
#include "state/ListingFormat.h"
#include "support/ModalDriver.h"
#include "support/ProgramFixture.h"
#include "ui/FileListView.h"
#include "ui/PathPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>

namespace pelkora {
namespace {

// Compared as a whole, so text, title, icon and buttons all have to match.
const MessageRequest kInvalidTypesBox{QStringLiteral("The File Types Entered are Invalid"),
                                      QStringLiteral("Pelkora - File Types"), MessageIcon::Exclamation,
                                      MessageButtons::Ok};

class OptionsUiTest : public testing::ProgramFixture {
protected:
    void makeTree() override
    {
        // The literal is split because "c" is a hex digit and would otherwise be read as part of
        // \xe9. The tab and the byte above 127 give the high-bit filter something to remove.
        tree.file("notes.txt", "a\tb\xe9" "c\n");
        tree.file("tool.exe", "tool\n");
        tree.file(".hidden.txt", "secret\n");
        tree.file("docs/inner.txt", "inside\n");
    }

    PreferencesWindow &prefs() { return program->preferences(); }

    // Runs the action while the Preferences window is open; it must close it.
    void withPreferencesOpen(const std::function<void()> &action)
    {
        // The trigger does not return until the window closes, so the action runs from inside
        // driveModal. An action that leaves the window open breaks the rule that the check after
        // it tests.
        testing::driveModal<PreferencesWindow>(main(), [&] { main().mnuPreferences->trigger(); },
                                               [&](PreferencesWindow &window) {
                                                   EXPECT_EQ(&window, &prefs());
                                                   // The flag holds while the window is open; the tests
                                                   // expect it to be false again after either OK or
                                                   // Cancel.
                                                   EXPECT_TRUE(state().fromPreferences);
                                                   action();
                                               });
        EXPECT_FALSE(prefs().isVisible());
    }

    bool listed(const QByteArray &name)
    {
        // Asks whichever list is active, so the answer stays right after a switch between single
        // and multiple selection.
        const std::vector<QByteArray> shown = names(browser().activeFileList());
        return std::find(shown.begin(), shown.end(), name) != shown.end();
    }

    // The three places of an option: main box, menu mark, Preferences box.
    struct Places {
        bool main, menu, preferences;
        // Lets a test compare the three places in one check, so an option that reached only two of
        // them fails.
        bool operator==(const Places &) const = default;
    };
    static Places places(QCheckBox *main, QAction *menu, QCheckBox *preferences)
    {
        return {main->isChecked(), menu->isChecked(), preferences->isChecked()};
    }
    Places deletions() { return places(main().chkDeletions, main().mnuConfirmDeletions, prefs().chkConfirmDeletionsTab); }
    Places hidden()
    {
        // Index 4 is the box for hidden files among the file display options.
        return places(main().chkFileDisplayOptions[4], main().mnuHiddenFiles, prefs().chkHiddenFilesTab);
    }
};

TEST_F(OptionsUiTest, ConfirmDeletionsFollowsFromEachPlace)
{
    const Places on{true, true, true}, off{false, false, false};
    // The option starts switched on, so one click turns it off in all three places.
    main().chkDeletions->click();
    EXPECT_EQ(deletions(), off);
    EXPECT_FALSE(state().fromPreferences);

    main().mnuConfirmDeletions->trigger();
    EXPECT_EQ(deletions(), on);
    // Two triggers, off and on again, must end where they began with the three places still in
    // step.
    main().mnuConfirmDeletions->trigger();
    main().mnuConfirmDeletions->trigger();
    EXPECT_EQ(deletions(), on);
    EXPECT_FALSE(state().fromPreferences);

    withPreferencesOpen([&] {
        // The click reaches the main window at once, before OK. Cancel then has to undo a change
        // that has already taken effect.
        prefs().chkConfirmDeletionsTab->click();
        EXPECT_EQ(deletions(), off);
        EXPECT_TRUE(state().fromPreferences);
        prefs().cmdCancelTab->click();
    });
    EXPECT_EQ(deletions(), on);
    EXPECT_FALSE(state().fromPreferences);
}

TEST_F(OptionsUiTest, MinimiseOnLaunchUncheckedAndCancelled)
{
    withPreferencesOpen([&] {
        // The option starts checked, so this click turns it off, and Cancel has to bring back the
        // mark in all three places.
        prefs().chkMinimiseOnLaunchTab->click();
        EXPECT_FALSE(main().chkMinimise->isChecked());
        EXPECT_FALSE(main().mnuMinimiseOnLaunch->isChecked());
        prefs().cmdCancelTab->click();
    });
    EXPECT_TRUE(main().chkMinimise->isChecked());
    EXPECT_TRUE(main().mnuMinimiseOnLaunch->isChecked());
    EXPECT_TRUE(prefs().chkMinimiseOnLaunchTab->isChecked());
}

TEST_F(OptionsUiTest, HiddenFilesFromPreferencesListAtOnceAndCancelUndoes)
{
    EXPECT_FALSE(listed(".hidden.txt"));
    withPreferencesOpen([&] {
        prefs().chkHiddenFilesTab->click();
        EXPECT_EQ(hidden(), (Places{true, true, true}));
        // The list was read again while Preferences was still open; the checks after Cancel show
        // that it is read once more for the undo.
        EXPECT_TRUE(listed(".hidden.txt"));
        prefs().cmdCancelTab->click();
    });
    EXPECT_EQ(hidden(), (Places{false, false, false}));
    EXPECT_FALSE(listed(".hidden.txt"));
}

TEST_F(OptionsUiTest, FileDisplayFromMainAndMenuMirrorsAndResyncs)
{
    // A file has to be chosen first, because the test compares what happens to the current path
    // and to the panel's caption when the list is read again.
    clickFile("notes.txt");
    main().chkFileDisplayOptions[4]->click();
    EXPECT_EQ(hidden(), (Places{true, true, true}));
    EXPECT_TRUE(listed(".hidden.txt"));
    // The list was pointed at the directory again; the panel keeps the file.
    EXPECT_EQ(state().currentFilePath, tree.path());
    EXPECT_EQ(main().pnlPath->caption(), QFile::decodeName(tree.path("notes.txt")));

    main().mnuHiddenFiles->trigger();
    EXPECT_EQ(hidden(), (Places{false, false, false}));
    EXPECT_FALSE(listed(".hidden.txt"));
    EXPECT_FALSE(state().fromPreferences);
}

TEST_F(OptionsUiTest, HighBitFilterReshowsTheFile)
{
    clickFile("notes.txt");
    // The byte 0xe9 is shown as U+00E9, one character for one byte.
    EXPECT_EQ(main().txtDisplay3->toPlainText(), QStringLiteral(u"a\tb\u00e9" "c\n"));
    main().mnuHighBitFilter->trigger();
    EXPECT_TRUE(main().chkHighBitFilter->isChecked());
    EXPECT_TRUE(prefs().chkHighBitFilterTab->isChecked());
    // The filter drops the tab and the accented letter but keeps the line end. The file was shown
    // again without another click on it.
    EXPECT_EQ(main().txtDisplay3->toPlainText(), QStringLiteral("abc\n"));
    EXPECT_EQ(state().lastListClicked, QStringLiteral("Single"));
    // The Preferences window is closed here, yet its box still drives the other two places.
    prefs().chkHighBitFilterTab->click();
    EXPECT_FALSE(main().chkHighBitFilter->isChecked());
    EXPECT_FALSE(main().mnuHighBitFilter->isChecked());
}

TEST_F(OptionsUiTest, ExecutablesOffEmptiesThePane)
{
    // Displaying executables starts switched off, so this click turns it on and the file's text
    // can appear.
    main().chkExecutable->click();
    clickFile("tool.exe");
    EXPECT_EQ(main().txtDisplay3->toPlainText(), QStringLiteral("tool\n"));
    main().mnuDisplayExecutableFiles->trigger();
    EXPECT_FALSE(prefs().chkDisplayExecutableFilesTab->isChecked());
    // Switching the option off clears text that is already on show; it does not wait for the next
    // file.
    EXPECT_EQ(main().txtDisplay3->toPlainText(), QString());
}

TEST_F(OptionsUiTest, WordWrapSwitchesPanes)
{
    clickFile("notes.txt");
    main().mnuWordWrap->trigger();
    EXPECT_TRUE(prefs().chkWordWrap->isChecked());
    EXPECT_TRUE(main().mnuWordWrap->isChecked());
    // The state holds the opposite of the menu mark: wrapping on means wordWrapOff is false.
    EXPECT_FALSE(state().wordWrapOff);
    // There is one pane for wrapped text and one for unwrapped. A switch shows one, hides the
    // other and has to carry the text across.
    EXPECT_TRUE(main().txtDisplay2->isVisible());
    EXPECT_FALSE(main().txtDisplay3->isVisible());
    EXPECT_EQ(main().txtDisplay2->toPlainText(), QStringLiteral(u"a\tb\u00e9" "c\n"));
    main().mnuWordWrap->trigger();
    EXPECT_TRUE(main().txtDisplay3->isVisible());
    EXPECT_FALSE(main().txtDisplay2->isVisible());
}

TEST_F(OptionsUiTest, MultiSelectTwiceReturnsToTheSameList)
{
    // Hidden files are switched on first, so that the round trip has a setting other than the
    // default to lose.
    main().chkFileDisplayOptions[4]->click();
    main().mnuMultiSelect->trigger();
    EXPECT_TRUE(prefs().chkMultiSelect->isChecked());
    EXPECT_TRUE(main().fleMultipleCurrent->isVisible());
    main().mnuMultiSelect->trigger();
    EXPECT_FALSE(main().mnuMultiSelect->isChecked());
    EXPECT_TRUE(main().fleCurrent->isVisible());
    EXPECT_FALSE(main().fleMultipleCurrent->isVisible());
    // The single list must come back with its directory, its pattern and the hidden flag set
    // above.
    EXPECT_EQ(main().fleCurrent->directory(), tree.path());
    EXPECT_EQ(main().fleCurrent->patterns().text(), QStringLiteral("*.*"));
    EXPECT_TRUE(main().fleCurrent->flags().hidden);
}

TEST_F(OptionsUiTest, SaveSettingsOnExitPair)
{
    // Saving on exit starts switched on, so the trigger turns it off. The closed Preferences
    // window follows, and a click on its box then turns the menu mark on again.
    main().mnuSaveSettings->trigger();
    EXPECT_FALSE(prefs().chkSaveSettings->isChecked());
    EXPECT_FALSE(main().mnuSaveSettings->isChecked());
    prefs().chkSaveSettings->click();
    EXPECT_TRUE(main().mnuSaveSettings->isChecked());
}

TEST_F(OptionsUiTest, OkKeepsValuesAndMovesTheRestorePoint)
{
    withPreferencesOpen([&] {
        prefs().txtFileEditor->setText(QStringLiteral("/opt/my editor/run"));
        prefs().chkConfirmDeletionsTab->click();
        prefs().tabTitle->setCurrentIndex(2);
        prefs().cmdOKTab->click();
    });
    // The path holds a blank and has gained quotes by the time the window has closed, so that it
    // stays one word in a command line.
    EXPECT_EQ(prefs().txtFileEditor->text(), QStringLiteral("\"/opt/my editor/run\""));
    EXPECT_FALSE(main().chkDeletions->isChecked());
    EXPECT_FALSE(state().fromPreferences);

    withPreferencesOpen([&] {
        // Opening the window again must not go back to the first tab.
        EXPECT_EQ(prefs().tabTitle->currentIndex(), 2);  // the tab shown last
        prefs().chkConfirmDeletionsTab->click();
        prefs().reject();  // the close box and Esc act as Cancel
    });
    // Cancel returns to the values of the last OK, not to those of the program's start: the box
    // was off after OK, was clicked on, and is off again.
    EXPECT_FALSE(main().chkDeletions->isChecked());
    EXPECT_EQ(prefs().txtFileEditor->text(), QStringLiteral("\"/opt/my editor/run\""));
    EXPECT_FALSE(state().fromPreferences);
}

TEST_F(OptionsUiTest, CancelRestoresTitleChoicesAndCaption)
{
    const QString before = state().titleText;
    withPreferencesOpen([&] {
        // With the program's name and the date switched off, only the time is left in the caption.
        prefs().chkDisplayTitleTab->click();
        prefs().chkTitleDate->click();
        prefs().optTitleTimeFormat[0]->click();
        // The tick is called directly instead of waiting for a timer. The test clock stands at
        // 14:05:09, which this format shows as "2:05 PM".
        program->titleClock().tick();
        EXPECT_EQ(main().windowTitle(), QStringLiteral("2:05 PM"));
        prefs().cmdCancelTab->click();
    });
    // What has to return is the caption text as well as the buttons; index 2 is the time format
    // that was chosen at the start.
    EXPECT_EQ(state().titleText, before);
    EXPECT_TRUE(prefs().chkDisplayTitleTab->isChecked());
    EXPECT_TRUE(prefs().optTitleTimeFormat[2]->isChecked());
}

TEST_F(OptionsUiTest, HelpOpensTheTopicOfTheTabShown)
{
    withPreferencesOpen([&] {
        for (int tab : {0, 1, 2}) {
            prefs().tabTitle->setCurrentIndex(tab);
            prefs().cmdHelp->click();
        }
        prefs().cmdCancelTab->click();
    });
    // Each tab has its own topic, 7001 plus the tab's index, and the state keeps the one asked for
    // last.
    EXPECT_EQ(fakes.help.topics, (std::vector<qint32>{7001, 7002, 7003}));
    EXPECT_EQ(state().helpContextId, 7003);
}

TEST_F(OptionsUiTest, TitleClockGreysChoicesAndRecordsThePosition)
{
    // Switching the date off greys the day, month and display choices at the next tick, while the
    // weekday and time choices stay usable.
    prefs().chkTitleDate->click();
    program->titleClock().tick();
    EXPECT_FALSE(prefs().optTitleDay[0]->isEnabled());
    EXPECT_FALSE(prefs().optTitleMonth[2]->isEnabled());
    EXPECT_FALSE(prefs().optTitleDisplay[1]->isEnabled());
    EXPECT_TRUE(prefs().optTitleWeekDay[1]->isEnabled());
    EXPECT_TRUE(prefs().optTitleTimeFormat[0]->isEnabled());
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Pelkora - 14:05:09"));

    struct Move {
        QPoint to;
        float left;
        qint16 top;
    };
    // Positions are recorded in twips, 15 to the pixel: (100, 200) becomes 1500 and 3000. The rows
    // depend on their order, because a kept edge has the value of the row before: in the second,
    // 3000 pixels make 45,000, so the left edge stays 1500. In the third, 2500 pixels make 37,500,
    // which is cut to 32,767.
    const Move moves[] = {
        {{100, 200}, 1500, 3000},
        {{3000, 100}, 1500, 1500},   // 45,000 twips to the right: the left edge is kept
        {{-10, 2500}, -150, 32767},  // beyond 16 bits yet below 45,000: limited
        {{20, 3000}, 300, 32767},    // 45,000 twips down: the top edge is kept
    };
    for (const Move &m : moves) {
        main().move(m.to);
        program->titleClock().tick();
        EXPECT_EQ(state().lastLeft, m.left) << m.to.x();
        EXPECT_EQ(state().lastTop, m.top) << m.to.y();
    }
    main().showMinimized();
    // Fifty pixels would be 750 twips. The recorded 300 stays because the position of a minimised
    // window is not taken.
    main().move(50, 50);
    program->titleClock().tick();
    EXPECT_EQ(state().lastLeft, 300);
}

// The File Types dialog, opened from the File menu.
class FileTypesUiTest : public OptionsUiTest {
protected:
    void makeTree() override
    {
        // Adds to the base tree, whose files the inherited tests and checks rely on.
        OptionsUiTest::makeTree();
        tree.file("letter.doc");
        tree.file("picture.bmp");
    }

    void withFileTypesOpen(const std::function<void(FileTypesDialog &)> &action)
    {
        testing::driveModal<FileTypesDialog>(main(), [&] { main().mnuFileOpen->trigger(); },
                                             [&](FileTypesDialog &dialog) {
                                                 action(dialog);
                                                 // An action may close the dialog itself. If it did
                                                 // not, it is cancelled here, since the menu trigger
                                                 // returns only when the dialog has closed. A test
                                                 // that leaves the dialog open therefore ends with
                                                 // Cancel.
                                                 if (dialog.isVisible())
                                                     dialog.cmdFileOpenCancel->click();
                                             });
    }
};

TEST_F(FileTypesUiTest, OkAppliesPatternsToTheActiveListAndPreferences)
{
    withFileTypesOpen([&](FileTypesDialog &d) {
        EXPECT_EQ(d.txtFileOpen->text(), QStringLiteral("*.*"));
        d.txtFileOpen->setText(QStringLiteral("*.txt;*.doc"));
        d.chkSaveFileTypes->click();
        d.cmdFileOpenOK->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(listed("notes.txt"));
    EXPECT_TRUE(listed("letter.doc"));
    EXPECT_FALSE(listed("picture.bmp"));
    EXPECT_EQ(prefs().txtFileTypes->text(), QStringLiteral("*.txt;*.doc"));
    EXPECT_TRUE(prefs().chkFileTypesSave->isChecked());
    EXPECT_TRUE(state().saveFileTypes);
    // The other list takes the pattern when it is shown.
    EXPECT_EQ(main().fleMultipleCurrent->patterns().text(), QStringLiteral("*.*"));
    main().mnuMultiSelect->trigger();
    EXPECT_EQ(main().fleMultipleCurrent->patterns().text(), QStringLiteral("*.txt;*.doc"));
}

TEST_F(FileTypesUiTest, InvalidTextIsRefusedAtOk)
{
    // The texts carry a blank, a question mark, a hyphen and an accented letter.
    for (const char *text : {"*.t t", "a?c", "*-x", "\xc3\xa9.txt"}) {
        // The record is emptied for every text, so that the count of one below belongs to this
        // round.
        fakes.messages.shown.clear();
        withFileTypesOpen([&](FileTypesDialog &d) {
            d.txtFileOpen->setText(QString::fromUtf8(text));
            d.cmdFileOpenOK->click();
            EXPECT_TRUE(d.isVisible()) << text;
        });
        ASSERT_EQ(fakes.messages.shown.size(), 1u) << text;
        EXPECT_EQ(fakes.messages.shown[0], kInvalidTypesBox) << text;
        // The dialog was cancelled after the refusal, and the list still has its old pattern.
        EXPECT_EQ(main().fleCurrent->patterns().text(), QStringLiteral("*.*"));
    }
}

TEST_F(FileTypesUiTest, EmptyTextIsAcceptedAndListsNothing)
{
    withFileTypesOpen([&](FileTypesDialog &d) {
        d.txtFileOpen->clear();
        d.cmdFileOpenOK->click();
    });
    // An empty pattern is valid and matches no file; it is not taken to mean every file.
    EXPECT_EQ(main().fleCurrent->patterns().text(), QString());
    EXPECT_EQ(main().fleCurrent->count(), 0);
}

TEST_F(FileTypesUiTest, InvalidKeyWarnsAndStillTypes)
{
    withFileTypesOpen([&](FileTypesDialog &d) {
        d.txtFileOpen->setFocus();
        d.txtFileOpen->setText(QStringLiteral("*."));
        // Puts the cursor at the end without selecting, so that the keys below add to "*." instead
        // of replacing it.
        d.txtFileOpen->end(false);
        // Of these three keys only the blank warns, and it is still typed: the text becomes "*.t
        // x". Backspace then takes the "x" away without a second warning.
        QTest::keyClicks(d.txtFileOpen, QStringLiteral("t x"));
        QTest::keyClick(d.txtFileOpen, Qt::Key_Backspace);
        EXPECT_EQ(d.txtFileOpen->text(), QStringLiteral("*.t "));
    });
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0], (MessageRequest{QStringLiteral("Invalid File Type Character"),
                                                       QStringLiteral("Pelkora - File Types"), MessageIcon::Exclamation,
                                                       MessageButtons::Ok}));
}

TEST_F(FileTypesUiTest, OpensSelectingFromTheThirdCharacterAndKeepsTheTypingWhenActiveAgain)
{
    // The warning box and another window take the activation; when the
    // dialog is active again, what was typed stays and the key that brought
    // the warning has taken its effect.
    QWidget other;
    other.resize(100, 100);
    const auto activate = [](QWidget &window) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    };
    withFileTypesOpen([&](FileTypesDialog &d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(d.txtFileOpen->text(), QStringLiteral("*.*"));
        // The selection starts at the third character of "*.*", so typing an extension replaces
        // the last star and keeps "*.".
        EXPECT_EQ(d.txtFileOpen->selectedText(), QStringLiteral("*"));
        // Takes the activation away and gives it back while the warning is up, as a real message
        // box would. The text must not be reset by this.
        fakes.messages.onShow = [&](const MessageRequest &) {
            activate(other);
            other.hide();
            activate(d);
        };
        // The "t" replaces the selected star, then the blank warns and is typed after the warning,
        // which gives "*.t ".
        QTest::keyClicks(d.txtFileOpen, QStringLiteral("t "));
        ASSERT_EQ(d.txtFileOpen->text(), QStringLiteral("*.t "));
        // Cleared so that the refusal at OK below does not move the activation about again.
        fakes.messages.onShow = nullptr;
        activate(other);
        activate(d);
        // The letter lands at the end, which shows that the cursor was kept along with the text
        // and nothing was selected anew.
        QTest::keyClick(d.txtFileOpen, Qt::Key_X);
        EXPECT_EQ(d.txtFileOpen->text(), QStringLiteral("*.t x"));
        d.cmdFileOpenOK->click();
        EXPECT_TRUE(d.isVisible());
    });
    // One warning came from the blank and one from OK; the "x" and the change of windows added
    // none.
    ASSERT_EQ(fakes.messages.shown.size(), 2u);
    EXPECT_EQ(fakes.messages.shown[1], kInvalidTypesBox);
    EXPECT_EQ(main().fleCurrent->patterns().text(), QStringLiteral("*.*"));
}

TEST_F(FileTypesUiTest, FocusBackFromAnotherControlStartsTheBoxAfresh)
{
    // The click that comes back places the cursor where it lands, after the
    // selection is made.
    const struct {
        // Each way is a pair of steps, leaving the box and coming back, so that the same checks
        // run for keyboard and mouse.
        const char *way;
        std::function<void(FileTypesDialog &)> leave, comeBack;
        bool keepsSelection;
    } ways[] = {
        {"Tab round", [](FileTypesDialog &d) { QTest::keyClick(d.txtFileOpen, Qt::Key_Tab); },
         [](FileTypesDialog &) {
             // One Tab left the box and four more bring it back. Each goes to the control that has
             // the focus at that moment, since the focus moves with every key.
             for (int i = 0; i < 4; ++i)
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         },
         true},
        {"Shift+Tab back", [](FileTypesDialog &d) { QTest::keyClick(d.txtFileOpen, Qt::Key_Tab); },
         [](FileTypesDialog &) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); },
         true},
        {"clicks", [](FileTypesDialog &d) { QTest::mouseClick(d.chkSaveFileTypes, Qt::LeftButton); },
         [](FileTypesDialog &d) { QTest::mouseClick(d.txtFileOpen, Qt::LeftButton); }, false},
    };
    for (const auto &way : ways) {
        // The round before ends with this switched on, so it has to be reset.
        state().saveFileTypes = false;
        withFileTypesOpen([&](FileTypesDialog &d) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            QTest::keyClicks(d.txtFileOpen, QStringLiteral("doc"));
            ASSERT_EQ(d.txtFileOpen->text(), QStringLiteral("*.doc"));
            way.leave(d);
            EXPECT_NE(QApplication::focusWidget(), d.txtFileOpen) << way.way;
            // Changed while the focus is elsewhere, so the return to the box finds a value that
            // differs from the one at opening.
            d.chkSaveFileTypes->setChecked(true);
            way.comeBack(d);
            ASSERT_EQ(QApplication::focusWidget(), d.txtFileOpen) << way.way;
            // Coming back from another control drops the typed "*.doc" and shows the pattern in
            // force. Activating the window again, as in the test above, does not do that.
            EXPECT_EQ(d.txtFileOpen->text(), QStringLiteral("*.*")) << way.way;
            if (way.keepsSelection) {
                EXPECT_EQ(d.txtFileOpen->selectedText(), QStringLiteral("*")) << way.way;
            }
            // Cancel goes back to the values of the return.
            d.txtFileOpen->setText(QStringLiteral("*.txt"));
            // Cancel must undo this to "on", the value at the return, not to "off", the value when
            // the dialog opened.
            d.chkSaveFileTypes->setChecked(false);
            d.cmdFileOpenCancel->click();
        });
        EXPECT_TRUE(state().saveFileTypes) << way.way;
        EXPECT_EQ(main().fleCurrent->patterns().text(), QStringLiteral("*.*")) << way.way;
    }
    // The "*.doc" that was typed and the changes of focus are all valid, so no warning may have
    // come up.
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(FileTypesUiTest, ControlCharactersWarnThenTakeEffectAndKeysWithoutACharacterDoNot)
{
    // Each with the text an X server gives the key; the offscreen platform
    // gives no text for Ctrl with a letter.
    const struct {
        // The rows show that the text alone does not decide: Backspace and Delete carry a control
        // character and do not warn, while Ctrl+Z warns even without text.
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *text;
        bool warns;
    } keys[] = {
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "\x01", true},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "\x03", true},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, "\x18", true},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "\x1a", true},
        {"Ctrl+Z without text", Qt::Key_Z, Qt::ControlModifier, "", true},
        {"Backspace", Qt::Key_Backspace, {}, "\b", false},
        {"Delete", Qt::Key_Delete, {}, "\x7f", false},
        {"Left", Qt::Key_Left, {}, "", false},
        {"Right", Qt::Key_Right, {}, "", false},
        {"Up", Qt::Key_Up, {}, "", false},
        {"Down", Qt::Key_Down, {}, "", false},
        {"Home", Qt::Key_Home, {}, "", false},
        {"End", Qt::Key_End, {}, "", false},
        {"Shift", Qt::Key_Shift, Qt::ShiftModifier, "", false},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, "", false},
    };
    const auto press = [](QWidget *box, Qt::Key key, Qt::KeyboardModifiers modifiers, const char *text) {
        // sendKeyEvent takes the key's text from the caller, which lets the table supply what the
        // platform in use would leave out.
        QTest::sendKeyEvent(QTest::Press, box, key, QString::fromLatin1(text), modifiers);
        QTest::sendKeyEvent(QTest::Release, box, key, QString::fromLatin1(text), modifiers);
    };
    withFileTypesOpen([&](FileTypesDialog &d) {
        d.txtFileOpen->setFocus();
        for (const auto &k : keys) {
            fakes.messages.shown.clear();
            press(d.txtFileOpen, k.key, k.modifiers, k.text);
            EXPECT_EQ(fakes.messages.shown.size(), k.warns ? 1u : 0u) << k.what;
        }
        // A paste warns, and after the box it pastes, valid text or not.
        for (const char *text : {"*.doc", "a b"}) {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
            d.txtFileOpen->clear();
            fakes.messages.shown.clear();
            std::vector<QString> textAtMessage;
            // Records what the box holds at the moment of the warning. An empty string there and
            // the full text afterwards prove that the paste waits for the message.
            fakes.messages.onShow = [&](const MessageRequest &) { textAtMessage.push_back(d.txtFileOpen->text()); };
            press(d.txtFileOpen, Qt::Key_V, Qt::ControlModifier, "\x16");
            EXPECT_EQ(textAtMessage, std::vector<QString>{QString()}) << text;
            // Even "a b" is pasted, since the warning does not block the key; refusing invalid
            // text is left to OK.
            EXPECT_EQ(d.txtFileOpen->text(), QString::fromLatin1(text));
            ASSERT_EQ(fakes.messages.shown.size(), 1u) << text;
            EXPECT_EQ(fakes.messages.shown[0].text, QStringLiteral("Invalid File Type Character"));
        }
        // The callback refers to the dialog and to a vector that is already gone, so it must not
        // stay set.
        fakes.messages.onShow = nullptr;
    });
}

TEST_F(FileTypesUiTest, OkWithTheSamePatternReadsTheListAgain)
{
    // Made after the list was read, so the list does not know it yet. OK has to read the folder
    // again even though the pattern has not changed.
    tree.file("late.txt");
    EXPECT_FALSE(listed("late.txt"));
    withFileTypesOpen([&](FileTypesDialog &d) { d.cmdFileOpenOK->click(); });
    EXPECT_TRUE(listed("late.txt"));
}

TEST_F(FileTypesUiTest, CancelLeavesSaveFileTypesAndPatternAlone)
{
    withFileTypesOpen([&](FileTypesDialog &d) {
        // The focus event is sent by hand, so the test does not depend on the window being active.
        // Gaining the focus is when the box notes the values that Cancel goes back to.
        QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(d.txtFileOpen, &focus);
        d.chkSaveFileTypes->click();
        // The tick reaches the state at once, so Cancel has to undo it actively. The pattern in
        // the box, by contrast, does not touch the list before OK.
        EXPECT_TRUE(state().saveFileTypes);
        d.txtFileOpen->setText(QStringLiteral("*.txt"));
        d.cmdHelp->click();
        d.cmdFileOpenCancel->click();
    });
    EXPECT_FALSE(state().saveFileTypes);
    EXPECT_EQ(main().fleCurrent->patterns().text(), QStringLiteral("*.*"));
    EXPECT_EQ(fakes.help.topics, (std::vector<qint32>{6001}));
}

TEST_F(OptionsUiTest, CancelRestoresWhileTheWindowStillShows)
{
    // Typed straight into the Preferences box, unchecked: the restore refuses it.
    prefs().txtFileTypes->setText(QStringLiteral("a b"));
    std::vector<bool> visibleAtMessage;
    fakes.messages.onShow = [&](const MessageRequest &) { visibleAtMessage.push_back(prefs().isVisible()); };
    // The invalid text was in the box before the window opened, so it is part of what Cancel puts
    // back, and it is checked on the way.
    withPreferencesOpen([&] { prefs().cmdCancelTab->click(); });
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0], kInvalidTypesBox);
    // One entry, true: the message came while the window was still on screen, so the restore runs
    // before the window is hidden.
    EXPECT_EQ(visibleAtMessage, std::vector<bool>{true});
    EXPECT_FALSE(state().fromPreferences);
}

TEST_F(FileTypesUiTest, OpensOverPreferencesAndPreferencesCancelPutsPatternsBack)
{
    withPreferencesOpen([&] {
        // The file types box sits on this tab, which must be in front for the mouse click to reach
        // it.
        prefs().tabTitle->setCurrentIndex(1);
        // A second modal window runs inside the first, with Preferences as its parent. Its OK
        // changes the list at once, and the Cancel of the outer window then has to undo that.
        testing::driveModal<FileTypesDialog>(prefs(), [&] { QTest::mouseClick(prefs().txtFileTypes, Qt::LeftButton); },
                                             [](FileTypesDialog &dialog) {
                                                 dialog.txtFileOpen->setText(QStringLiteral("*.doc"));
                                                 dialog.cmdFileOpenOK->click();
                                             });
        EXPECT_EQ(prefs().txtFileTypes->text(), QStringLiteral("*.doc"));
        EXPECT_FALSE(listed("notes.txt"));
        prefs().cmdCancelTab->click();
    });
    EXPECT_EQ(prefs().txtFileTypes->text(), QStringLiteral("*.*"));
    EXPECT_EQ(main().fleCurrent->patterns().text(), QStringLiteral("*.*"));
    EXPECT_TRUE(listed("notes.txt"));
}

// Preferences Cancel puts back whether the file types are saved, so a choice
// made there and cancelled never decides what the quit stores.
TEST_F(FileTypesUiTest, PreferencesCancelPutsBackWhetherTheFileTypesAreSaved)
{
    const QString settingsPath = Configuration::settingsFilePath(fakes.config.path());
    for (const bool savedBefore : {false, true}) {
        // Removes what the round before stored, so the new program starts without saved file
        // types.
        QFile::remove(settingsPath);
        makeProgram();
        program->startUp();
        if (savedBefore) {
            // Turns saving on before Preferences is opened, which makes it the value that Cancel
            // must return to.
            withFileTypesOpen([](FileTypesDialog &d) {
                d.chkSaveFileTypes->click();
                d.cmdFileOpenOK->click();
            });
        }
        ASSERT_EQ(state().saveFileTypes, savedBefore);
        withPreferencesOpen([&] {
            prefs().tabTitle->setCurrentIndex(1);
            testing::driveModal<FileTypesDialog>(prefs(), [&] { QTest::mouseClick(prefs().txtFileTypes, Qt::LeftButton); },
                                                 [](FileTypesDialog &d) {
                                                     d.chkSaveFileTypes->click();
                                                     d.cmdFileOpenOK->click();
                                                 });
            // Proves that the inner dialog really flipped the choice; without it the check after
            // Cancel could pass with nothing undone.
            EXPECT_NE(state().saveFileTypes, savedBefore);
            prefs().cmdCancelTab->click();
        });
        EXPECT_EQ(state().saveFileTypes, savedBefore);
        program->quitProgram();
        // The key must be in the file exactly when saving was on before Preferences opened, so
        // this checks what quitting stores and not just the state in memory.
        EXPECT_EQ(QSettings(settingsPath, QSettings::IniFormat).contains(QStringLiteral("Settings/File Types")),
                  savedBefore);
    }
}

// File types stored by an earlier run.
class StoredFileTypesUiTest : public FileTypesUiTest {
protected:
    void makeTree() override
    {
        // The stored files are written along with the tree, so that the program finds them when it
        // loads its settings.
        FileTypesUiTest::makeTree();
        QFile listing(Configuration::listingFilePath(fakes.config.path()));
        ASSERT_TRUE(listing.open(QIODevice::WriteOnly));
        listing.write(freshListingBytes());
        // The temporary QSettings writes its value to the file when it is destroyed at the end of
        // this statement.
        QSettings(Configuration::settingsFilePath(fakes.config.path()), QSettings::IniFormat)
            .setValue(QStringLiteral("Settings/File Types"), QStringLiteral("*.doc"));
    }
};

// The load turns saving on but leaves the hidden Preferences box alone, so
// Preferences Cancel turns saving off again.
TEST_F(StoredFileTypesUiTest, LoadLeavesThePreferencesCopyOfTheSaveChoice)
{
    EXPECT_EQ(main().fleCurrent->patterns().text(), QStringLiteral("*.doc"));
    EXPECT_TRUE(state().saveFileTypes);
    // The state and the box disagree here. The box is what Preferences Cancel goes back to, so the
    // Cancel below switches saving off.
    EXPECT_FALSE(prefs().chkFileTypesSave->isChecked());
    withFileTypesOpen([](FileTypesDialog &d) { EXPECT_TRUE(d.chkSaveFileTypes->isChecked()); });
    withPreferencesOpen([&] { prefs().cmdCancelTab->click(); });
    EXPECT_FALSE(state().saveFileTypes);
    withFileTypesOpen([](FileTypesDialog &d) {
        // Only the choice to save is undone; the loaded pattern stays in force.
        EXPECT_EQ(d.txtFileOpen->text(), QStringLiteral("*.doc"));
        EXPECT_FALSE(d.chkSaveFileTypes->isChecked());
    });
}

} // namespace
} // namespace pelkora

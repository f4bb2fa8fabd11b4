/*
 * Checks the name and role that Qt's accessibility layer reports for the controls of the main
 * window, the preferences, the dialogs and the help window. Each test builds or opens a window and
 * hands it to expectSpoken with a table of rows. The comparison runs both ways: a focusable
 * control without a row fails, and so does a row without a control. Adding, renaming or removing a
 * control therefore means changing its table too. The fixture supplies the program, and its fakes
 * stand in for the dialogs' services.
 */
#include "app/AboutBox.h"
#include "browser/FileTypesDialog.h"
#include "fileops/NewFileDialog.h"
#include "fileops/RenameDialog.h"
#include "launcher/SelectionEditDialog.h"
#include "platform/linux/HelpWindow.h"
#include "support/ProgramFixture.h"
#include "ui/CommandQueue.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

#include <vector>

namespace pelkora {
namespace {

// What a screen reader says of a control: its name and its kind.
struct Spoken {
    // The key that ties a row to its control, so it must match the object name exactly, including
    // an index such as "(0)".
    const char *objectName;
    const char *name;
    QAccessible::Role role;
};

// Every control the keyboard can reach in the window (not in the windows it
// holds) has its row, and every row's control says what its row says.
void expectSpoken(QWidget &window, const std::vector<Spoken> &rows)
{
    SCOPED_TRACE(window.objectName().toStdString());
    // findChildren also descends into dialogs that have this window as their parent. Without this
    // filter the main window would have to answer for their controls, and a shared name such as
    // cmdHelp would match in several windows.
    const auto own = [&window](const QWidget *control) { return control->window() == &window; };
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        // Only controls that accept focus need a row, so labels and frames may be left out. A row
        // may still name a control that takes no focus, and the second loop checks it all the
        // same.
        if (own(control) && control->focusPolicy() != Qt::NoFocus
            && std::ranges::none_of(rows, [control](const Spoken &row) {
                   return control->objectName() == QLatin1String(row.objectName);
               }))
            ADD_FAILURE() << "no row for " << control->metaObject()->className() << " \""
                          << control->objectName().toStdString() << '"';
    }
    for (const Spoken &row : rows) {
        SCOPED_TRACE(row.objectName);
        const QList<QWidget *> controls = window.findChildren<QWidget *>(QLatin1String(row.objectName));
        // Looks for a match within this window; one found only in a child window does not count.
        EXPECT_TRUE(std::ranges::any_of(controls, own)) << "no such control";
        for (QWidget *control : controls) {
            if (!own(control))
                continue;
            QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(control);
            // Ends this function only, not the calling test, which goes on to its next window.
            ASSERT_NE(spoken, nullptr);
            EXPECT_EQ(spoken->text(QAccessible::Name), QLatin1String(row.name));
            EXPECT_EQ(spoken->role(), row.role);
        }
    }
}

using enum QAccessible::Role;

// Adds nothing to the fixture; it only groups these tests under a name of their own.
class AccessibleNamesTest : public testing::ProgramFixture {};

// findChildren returns hidden widgets too, so both file lists need a row although only one of them
// is in use at a time. The same holds for the panes that share the preview area.
TEST_F(AccessibleNamesTest, TheMainWindowsControls)
{
    // Must come before the check: the table has rows for the text panes, and a row whose control
    // does not exist yet is a failure.
    main().txtDisplay2.get();  // the text panes are made when first used
    expectSpoken(main(), {
        {"drvCurrent", "Drives", ComboBox},
        {"dirCurrent", "Directories", List},
        {"fleCurrent", "Files", List},
        {"fleMultipleCurrent", "Files", List},
        {"lstSelection", "Stored Programs", List},
        {"picDisplay", "Picture Preview", Client},
        {"txtDisplay2", "File Preview", EditableText},
        {"txtDisplay3", "File Preview", EditableText},
        {"chkHighBitFilter", "High Bit Filter", CheckBox},
        {"chkDeletions", "Confirm Deletions", CheckBox},
        {"chkMinimise", "Minimise on Launch", CheckBox},
        {"chkExecutable", "Display Executable Files", CheckBox},
        {"chkFileDisplayOptions(0)", "Exclusive Display", CheckBox},
        {"chkFileDisplayOptions(1)", "Read Only Files", CheckBox},
        {"chkFileDisplayOptions(2)", "Archive Files", CheckBox},
        {"chkFileDisplayOptions(3)", "System Files", CheckBox},
        {"chkFileDisplayOptions(4)", "Hidden Files", CheckBox},
        {"cmdAdd", "Add", PushButton},
        {"cmdEdit", "Edit", PushButton},
        {"cmdClear", "Clear", PushButton},
        {"cmdHelp", "Help", PushButton},
        {"cmdQuit", "Quit", PushButton},
    });
}

TEST_F(AccessibleNamesTest, ThePreferencesControls)
{
    // As a screen reader meets it: shown, with its pages in their tab control.
    program->preferences().show();
    // The tab bar is a child that Qt makes and names itself, and it is found like the program's
    // own controls. Its expected name is that of the page in front, so the row holds while
    // "General" is the current page.
    expectSpoken(program->preferences(), {
        {"tabTitle", "Option Pages", Client},
        {"qt_tabwidget_tabbar", "General", PageTabList},
        {"ScrollLeftButton", "Scroll Left", PushButton},
        {"ScrollRightButton", "Scroll Right", PushButton},
        {"chkHighBitFilterTab", "High Bit Filter", CheckBox},
        {"chkConfirmDeletionsTab", "Confirm File Deletions", CheckBox},
        {"chkMinimiseOnLaunchTab", "Minimise on Program Launch", CheckBox},
        {"chkDisplayExecutableFilesTab", "Display Executable Files", CheckBox},
        {"chkWordWrap", "Word Wrap Displayed Data", CheckBox},
        {"chkMultiSelect", "Allow Multiple File Selections", CheckBox},
        {"chkSaveSettings", "Save Setting on Program Closure", CheckBox},
        {"txtFileEditor", "File Editor Name", EditableText},
        {"chkMoveToTrash", "Move Deleted Files to the Trash", CheckBox},
        {"chkExclusiveDisplayTab", "Select Exclusive Files for Display", CheckBox},
        {"chkReadOnlyFilesTab", "Read Only Files", CheckBox},
        {"chkArchiveFilesTab", "Archive Files", CheckBox},
        {"chkSystemFilesTab", "System Files", CheckBox},
        {"chkHiddenFilesTab", "Hidden Files", CheckBox},
        {"txtFileTypes", "File Types Displayed", EditableText},
        {"chkDisplayTitleTab", "Display Pelkora in the Title", CheckBox},
        {"chkTitleDate", "Display the Date in the Title", CheckBox},
        {"optTitleDay(0)", "Date as 1", RadioButton},
        {"optTitleDay(1)", "Date as 01", RadioButton},
        {"optTitleMonth(0)", "Month as 1", RadioButton},
        {"optTitleMonth(1)", "Month as Jan", RadioButton},
        {"optTitleMonth(2)", "Month as January", RadioButton},
        {"optTitleYear(0)", "Year as 96", RadioButton},
        {"optTitleYear(1)", "Year as 1996", RadioButton},
        {"optTitleWeekDay(0)", "No Day", RadioButton},
        {"optTitleWeekDay(1)", "Day as Mon", RadioButton},
        {"optTitleWeekDay(2)", "Day as Monday", RadioButton},
        {"optTitleDateFormat(0)", "Format as Day, Date Month Year", RadioButton},
        {"optTitleDateFormat(1)", "Format as Day, Month Day, Year", RadioButton},
        {"chkTitleTime", "Display the Time in the Title", CheckBox},
        {"optTitleTimeFormat(0)", "9:01 AM/PM", RadioButton},
        {"optTitleTimeFormat(1)", "9:01:22", RadioButton},
        {"optTitleTimeFormat(2)", "09:01:22", RadioButton},
        {"optTitleDisplay(0)", "Display as Name - Date - Time", RadioButton},
        {"optTitleDisplay(1)", "Display as Name - Time - Date", RadioButton},
        {"cmdOKTab", "OK", PushButton},
        {"cmdCancelTab", "Cancel", PushButton},
        {"cmdHelp", "Help", PushButton},
    });
    // The preferences window belongs to the program, so it is hidden again rather than destroyed
    // here.
    program->preferences().hide();
}

// The dialogs are built but not shown, since their names and roles can be asked for without that.
// Each has the main window as its parent and lives on the stack, so it leaves the parent when the
// test ends.
TEST_F(AccessibleNamesTest, TheDialogsControls)
{
    PreferencesWindow &p = program->preferences();
    FileTypesDialog fileTypes({{browser(), p.txtFileTypes, p.chkFileTypesSave, fakes.messages}, state(), fakes.help},
                              &main());
    expectSpoken(fileTypes, {
        {"txtFileOpen", "Enter the file type(s) to be displayed", EditableText},
        {"chkSaveFileTypes", "Save these file types in the INI file", CheckBox},
        {"cmdFileOpenOK", "OK", PushButton},
        {"cmdFileOpenCancel", "Cancel", PushButton},
        {"cmdHelp", "Help", PushButton},
    });
    // Declared before the dialogs that are given it, so that it is destroyed after them.
    CommandQueue commands;
    const FileOperationServices services{state(), fakes.messages, fakes.help, fakes.files, fakes.trash, commands};
    RenameDialog rename(tree.path("a.txt"), services, &main());
    expectSpoken(rename, {
        {"txtReName", "Enter the New Name for the File", EditableText},
        {"cmdReName", "Rename", PushButton},
        {"cmdCancel", "Cancel", PushButton},
        {"mnuHelp", "Help", PushButton},
    });
    // The callback can be empty because the test never presses Create.
    NewFileDialog newFile(services, [] {}, &main());
    expectSpoken(newFile, {
        {"txtNewFile", "Enter the Name for the New File", EditableText},
        {"cmdCreate", "Create", PushButton},
        {"cmdCancel", "Cancel", PushButton},
        {"mnuHelp", "Help", PushButton},
    });
    // A blank entry is enough: the rows compare the names of the fields, not the text in them.
    SelectionEntry entry;
    SelectionEditDialog edit({state(), fakes.help}, entry, &main());
    expectSpoken(edit, {
        {"txtDescription", "Description", EditableText},
        {"txtFilePath", "Path", EditableText},
        {"txtParameters", "Parameters", EditableText},
        {"txtLaunches", "No. of Launches", EditableText},
        {"cmdOK", "OK", PushButton},
        {"cmdCancel", "Cancel", PushButton},
        {"cmdHelp", "Help", PushButton},
    });
    AboutBox about(state(), &main());
    expectSpoken(about, {{"cmdOK", "OK", PushButton}});
}

TEST_F(AccessibleNamesTest, TheHelpWindowsControls)
{
    HelpWindow help;
    help.showHelpTopic(7001);
    // The window is looked up by object name among the application's top-level widgets, after the
    // topic has been asked for.
    QWidget *window = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("frmHelp"))
            window = top;
    }
    // Stops the test here, because the next statement dereferences the pointer.
    ASSERT_NE(window, nullptr);
    expectSpoken(*window, {
        {"cmdBack", "Back", PushButton},
        {"cmdForward", "Forward", PushButton},
        {"txtHelp", "Help Topic", StaticText},
    });
}

} // namespace
} // namespace pelkora

/*
 * Drives the edit dialogs through the real launcher window. A test stores entries, selects some
 * rows and queues one step per expected dialog; runEdit() clicks Edit, and each step fills in,
 * inspects or closes the dialog it is given. Afterwards the tests compare the shared selection
 * list, and in places the visible list, with what OK or Cancel should have left. Sorting by launch
 * count happens after the dialogs, so the expected order can differ from the order of editing.
 */
#include "launcher/LauncherFixture.h"
#include "launcher/SelectionEditDialog.h"
#include "support/ModalDriver.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <functional>

namespace pelkora {
namespace {

using DialogStep = testing::ModalDriver<SelectionEditDialog>::Step;

// Keeps the dialog handling in one place, so a test only says what happens inside each dialog.
class SelectionEditUiTest : public testing::LauncherFixture {
protected:
    // Clicks Edit and runs one step in each dialog that opens, in turn; a
    // dialog beyond the steps is cancelled. Gives the number of dialogs.
    int runEdit(std::deque<DialogStep> steps)
    {
        // The driver has to exist before the click, because the click is what opens the dialogs.
        // Reading opened() straight afterwards relies on click() returning only when the last
        // dialog is done.
        testing::ModalDriver<SelectionEditDialog> driver(main(), std::move(steps));
        main().cmdEdit->click();
        return driver.opened();
    }

    static DialogStep setFields(const char *description, const char *path, const char *parameters,
                                const char *launches)
    {
        // The lambda copies the pointers, not the characters, and runs later, so callers must pass
        // text that outlives the step, such as string literals.
        return [=](SelectionEditDialog &dialog) {
            dialog.txtDescription->setText(QString::fromUtf8(description));
            dialog.txtFilePath->setText(QString::fromUtf8(path));
            dialog.txtParameters->setText(QString::fromUtf8(parameters));
            dialog.txtLaunches->setText(QString::fromUtf8(launches));
            dialog.cmdOK->click();
        };
    }

    static DialogStep cancel()
    {
        return [](SelectionEditDialog &dialog) { dialog.cmdCancel->click(); };
    }
};

// Parameters come last with a default because most entries have none. The path is handed over as
// raw bytes while the two texts are converted.
SelectionEntry entry(const char *description, const QByteArray &path, qint16 count, const char *parameters = "")
{
    return {QString::fromLatin1(description), path, QString::fromLatin1(parameters), count};
}

// Row 2 is left unselected to show that it is skipped, and the middle dialog is cancelled to show
// that this does not stop the one after it.
TEST_F(SelectionEditUiTest, OpensOnceForEverySelectedEntryFilledWithIt)
{
    storeEntries({entry("A", "/bin/a", 9, "-a"), entry("B", "/bin/b", 5), entry("C", "/bin/c", 4),
                  entry("D", "/bin/d", -3)});
    selectStored({0, 1, 3});
    std::vector<std::vector<QString>> filled;
    // Has to run before the step clicks a button, while the dialog is still open with its original
    // contents.
    const auto record = [&](SelectionEditDialog &dialog) {
        filled.push_back({dialog.txtDescription->text(), dialog.txtFilePath->text(), dialog.txtParameters->text(),
                          dialog.txtLaunches->text()});
    };
    const int opened = runEdit({[&](SelectionEditDialog &d) { record(d); d.cmdOK->click(); },
                                [&](SelectionEditDialog &d) { record(d); d.cmdCancel->click(); },
                                [&](SelectionEditDialog &d) { record(d); d.cmdOK->click(); }});
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(filled, (std::vector<std::vector<QString>>{
                          {"A", "/bin/a", "-a", "9"}, {"B", "/bin/b", "", "5"}, {"D", "/bin/d", "", "-3"}}));
    EXPECT_TRUE(selectedStored().empty());
    EXPECT_EQ(storedTexts(), (std::vector<QString>{"A", "B", "C", "D"}));
}

// An empty step list means that a dialog opening by mistake would be cancelled and counted, so the
// 0 below would fail instead of the test hanging.
TEST_F(SelectionEditUiTest, WithNothingSelectedOpensNoDialogButStillSorts)
{
    // Put in place unsorted: only the sort orders them.
    state().selectionList.setEntries({entry("low", "/low", 1), entry("high", "/high", 7)});
    EXPECT_EQ(runEdit({}), 0);
    EXPECT_EQ(storedTexts(), (std::vector<QString>{"high", "low"}));
}

TEST_F(SelectionEditUiTest, OkStoresTheFieldsAsTyped)
{
    struct Case {
        DialogStep step;
        const char *launchBox;  // the box's text when the dialog closed
    };
    // One slot for each case below; a ninth case would need a larger array, since seen is not
    // checked against its size.
    QString boxes[8];
    int seen = 0;
    const auto keepBox = [&](DialogStep step) {
        // The step is copied into the new one, while boxes and seen are shared by reference and
        // must outlive runEdit().
        return [&, step](SelectionEditDialog &dialog) {
            // Connected before the step runs, because the step's click on OK closes the dialog and
            // emits finished. A later connection would miss it, and the box text with it.
            QObject::connect(&dialog, &QDialog::finished, [&] { boxes[seen++] = dialog.txtLaunches->text(); });
            step(dialog);
        };
    };
    // The box and the stored count can differ: "many" is replaced by 0 in the box, while 99999
    // stays visible although 32767 is stored. A description of two quotes is empty once they are
    // removed, so that entry takes its path, /usr/bin/tool, as description.
    const Case cases[] = {
        {setFields("Half \"down\"", "/bin/\"x\"", "-a \"b\"", "2.5"), "2.5"},
        {setFields("Up", "/bin/x", "", "3.5"), "3.5"},
        {setFields("Below", "/bin/x", "", "-1"), "-1"},
        {setFields("Letters", "/bin/x", "", "many"), "0"},
        {setFields("Empty", "/bin/x", "", ""), "0"},
        {setFields("Huge", "/bin/x", "", "99999"), "99999"},
        {setFields("\"\"", "/usr/bin/\"tool\"", "", "1"), "1"},
        {setFields("", "", "", "0"), "0"},
    };
    std::vector<SelectionEntry> entries;
    std::deque<DialogStep> steps;
    for (const Case &c : cases) {
        entries.push_back(entry("old", "/old", 0));
        steps.push_back(keepBox(c.step));
    }
    // All counts are 0 here, so this sort leaves the rows as they are and dialog i edits the entry
    // meant for case i.
    state().selectionList.setEntries(entries);
    launcher().sortSelectionList();
    for (int row = 0; row < int(entries.size()); ++row)
        selectStored({row});
    // Fatal on a mismatch, because the comparisons below need every dialog to have run.
    ASSERT_EQ(runEdit(steps), int(std::size(cases)));

    // Stored as typed, quotes gone, a count rounded and limited to 16 bits, an
    // empty description the path; then sorted by launch count once all the
    // dialogs have run, the three of 0 in the order the sort leaves them.
    EXPECT_EQ(state().selectionList.entries(),
              (std::vector<SelectionEntry>{entry("Huge", "/bin/x", 32767), entry("Up", "/bin/x", 4),
                                           entry("Half down", "/bin/x", 2, "-a b"),
                                           entry("/usr/bin/tool", "/usr/bin/tool", 1), entry("Letters", "/bin/x", 0),
                                           entry("Empty", "/bin/x", 0), entry("", "", 0),
                                           entry("Below", "/bin/x", -1)}));
    // The dialogs ran in row order, so slot i belongs to case i even though the entries have been
    // sorted since.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(boxes[i], QString::fromLatin1(cases[i].launchBox)) << i;
    EXPECT_EQ(main().lstSelection->model()->index(0, 0).data().toString(), QStringLiteral("Huge"));
}

// Every dialog is changed before it is closed, so unchanged entries prove that the typed text was
// dropped and not just that nothing was typed.
TEST_F(SelectionEditUiTest, CancelEscapeAndTheCloseBoxLeaveTheEntry)
{
    storeEntries({entry("A", "/a", 1), entry("B", "/b", 1), entry("C", "/c", 1)});
    selectStored({0, 1, 2});
    // Taking a std::function lets three lambdas of different types share one wrapper. It is copied
    // into the step, as the parameter is gone by the time the dialog opens.
    const auto changeThen = [](std::function<void(SelectionEditDialog &)> close) {
        return [close](SelectionEditDialog &dialog) {
            dialog.txtDescription->setText(QStringLiteral("changed"));
            dialog.txtLaunches->setText(QStringLiteral("50"));
            close(dialog);
        };
    };
    EXPECT_EQ(runEdit({changeThen([](SelectionEditDialog &d) { d.cmdCancel->click(); }),
                       changeThen([](SelectionEditDialog &d) { QTest::keyClick(d.txtFilePath, Qt::Key_Escape); }),
                       changeThen([](SelectionEditDialog &d) { d.close(); })}),
              3);
    EXPECT_EQ(storedTexts(), (std::vector<QString>{"A", "B", "C"}));
    EXPECT_EQ(state().selectionList.at(0).launchCount, 1);
}

// Return is pressed in a text box, not on the button, so it has to reach the default button. B
// goes from 3 to 6 and so passes A with 5.
TEST_F(SelectionEditUiTest, EnterIsOkAndARaisedCountMovesTheEntryToTheTop)
{
    storeEntries({entry("A", "/a", 5), entry("B", "/b", 3)});
    selectStored({1});
    EXPECT_EQ(runEdit({[](SelectionEditDialog &d) {
                  d.txtLaunches->setText(QStringLiteral("6"));
                  QTest::keyClick(d.txtDescription, Qt::Key_Return);
              }}),
              1);
    EXPECT_EQ(storedTexts(), (std::vector<QString>{"B", "A"}));
}

TEST_F(SelectionEditUiTest, DialogLooksAndBehavesAsFrmEdit)
{
    storeEntries({entry("Desc", "/bin/tool", 12, "-p")});
    selectStored({0});
    // The checks sit inside the step because the dialog exists only while it runs.
    runEdit({[&](SelectionEditDialog &d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("frmEdit"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Selection Edit"));
        EXPECT_EQ(d.size(), QSize(twipsToPixels(4500), twipsToPixels(3150)));
        // Equal limits mean the user cannot resize the dialog.
        EXPECT_EQ(d.minimumSize(), d.maximumSize());
        EXPECT_EQ(d.windowModality(), Qt::WindowModal);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect outer = d.frameGeometry();
        // Centred on the whole primary screen, counting the window frame; the integer division
        // matters when the difference is odd.
        EXPECT_EQ(outer.topLeft(),
                  QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2));
        EXPECT_EQ(d.lblLaunches->text(), QStringLiteral("No. of Launches"));
        EXPECT_TRUE(d.cmdOK->isDefault());
        EXPECT_EQ(d.cmdOK->text(), QStringLiteral("&OK"));

        // Entering a box selects all of it.
        for (QLineEdit *box : {d.txtFilePath, d.txtLaunches, d.txtParameters, d.txtDescription}) {
            // Clearing the selection first ensures that what is found below came from gaining the
            // focus, not from an earlier selection.
            box->deselect();
            box->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            EXPECT_EQ(box->selectedText(), box->text()) << box->objectName().toStdString();
        }
        // So does a click into it; a second click then places the cursor.
        d.activateWindow();
        // Keyboard focus is only held in the active window, so hasFocus() below would fail before
        // activation.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        for (QLineEdit *box : {d.txtFilePath, d.txtLaunches, d.txtParameters, d.txtDescription}) {
            // Puts the focus elsewhere first: a box that already had it would get no focus event,
            // and the first click would act like the second.
            d.cmdOK->setFocus(Qt::TabFocusReason);
            box->deselect();
            const QPoint inside(box->width() / 2, box->height() / 2);
            QTest::mouseClick(box, Qt::LeftButton, {}, inside);
            EXPECT_TRUE(box->hasFocus()) << box->objectName().toStdString();
            EXPECT_EQ(box->selectedText(), box->text()) << box->objectName().toStdString();
            QTest::mouseClick(box, Qt::LeftButton, {}, inside);
            EXPECT_FALSE(box->hasSelectedText()) << box->objectName().toStdString();
        }

        // Help must leave the dialog open, so the step still has to end it with Cancel.
        d.cmdHelp->click();
        EXPECT_EQ(fakes.help.topics, (std::vector<qint32>{4001}));
        EXPECT_EQ(state().helpContextId, 4001);
        EXPECT_TRUE(d.isVisible());
        d.cmdCancel->click();
    }});
}

} // namespace
} // namespace pelkora

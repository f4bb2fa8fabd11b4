/*
 * Sends real key presses to five dialogs and to the main window and checks what F1 and Enter do
 * there. One table drives a single loop: each row opens its dialog through withDialog, which runs
 * the same check whether the dialog is modal or modeless. The fake help object records every topic
 * asked for, so it must be emptied before each row.
 */
#include "app/MainWindow.h"
#include "launcher/Launcher.h"
#include "support/ModalDriver.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <functional>

namespace pelkora {
namespace {

class DialogKeysTest : public testing::ProgramFixture {
protected:
    void makeTree() override { tree.file("a.txt", "A"); }

    // Runs the check on the dialog the action opens: a modal one while it
    // runs, a modeless one right after. Gives back whether the check ran.
    bool withDialog(const std::function<void()> &open, const std::function<void(QDialog &)> &check)
    {
        bool checked = false;
        // Both routes below share this. A fatal assertion in the check returns only from the
        // check, so a dialog still visible is rejected here and cannot keep a modal open()
        // waiting.
        const auto run = [&](QDialog &dialog) {
            checked = true;
            check(dialog);
            if (dialog.isVisible())
                dialog.reject();
        };
        {
            // The inner braces end the driver's life before the search for a modeless dialog
            // begins.
            testing::ModalDriver<QDialog> driver(main(), {run});
            open();
        }
        if (!checked) {
            // Reached only if no modal dialog ran the check. This one name is looked up, so
            // another modeless dialog would give false.
            auto *dialog = main().findChild<QDialog *>(QStringLiteral("frmNewFile"));
            if (dialog && dialog->isVisible())
                run(*dialog);
        }
        return checked;
    }

    // Names are tried in order and the first match wins; null if none matches, so callers assert
    // on the result.
    static QPushButton *button(QDialog &dialog, std::initializer_list<const char *> names)
    {
        for (const char *name : names) {
            if (auto *found = dialog.findChild<QPushButton *>(QLatin1String(name)))
                return found;
        }
        return nullptr;
    }
};

TEST_F(DialogKeysTest, EnterPressesTheFocusedButtonAndF1TheHelpButton)
{
    struct Case {
        const char *dialog;
        std::function<void(MainWindow &)> open;
        const char *cancel;
        qint32 topic;
    };
    const Case cases[] = {
        {"frmReName", [](MainWindow &m) { m.mnuReName->trigger(); }, "cmdCancel", 8001},
        {"frmNewFile", [](MainWindow &m) { m.mnuNewFile->trigger(); }, "cmdCancel", 9001},
        {"frmFileOpen", [](MainWindow &m) { m.mnuFileOpen->trigger(); }, "cmdFileOpenCancel", 6001},
        {"frmEdit", [](MainWindow &m) { m.cmdEdit->click(); }, "cmdCancel", 4001},
        {"frmPreferences", [](MainWindow &m) { m.mnuPreferences->trigger(); }, "cmdCancelTab", 7001},
    };
    // The stored entry gives the loop a row 0 to select, and its description is compared again at
    // the end.
    state().selectionList.setEntries({{QStringLiteral("Tool"), "/bin/tool", QString(), 0}});
    program->launcher().sortSelectionList();
    main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    clickFile("a.txt");

    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialog);
        fakes.help.topics.clear();
        main().lstSelection->selectionModel()->select(main().lstSelection->model()->index(0, 0),
                                                      QItemSelectionModel::Select);
        const bool checked = withDialog([&] { c.open(main()); }, [&](QDialog &dialog) {
            EXPECT_EQ(dialog.objectName(), QLatin1String(c.dialog));
            dialog.activateWindow();
            // Keyboard focus follows the active window, so the keys wait for the dialog to have
            // it.
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
            bool accepted = false;
            bool rejected = false;
            QObject::connect(&dialog, &QDialog::accepted, [&] { accepted = true; });
            QObject::connect(&dialog, &QDialog::rejected, [&] { rejected = true; });

            // A name typed first, as in Rename: Tab to Cancel, Enter.
            QWidget *focused = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
            // With another kind of widget focused, the cast gives null and nothing is typed.
            if (qobject_cast<QLineEdit *>(focused))
                QTest::keyClicks(focused, QStringLiteral("x.txt"));
            QTest::keyClick(focused, Qt::Key_F1);
            EXPECT_EQ(fakes.help.topics, (std::vector<qint32>{c.topic}));

            QPushButton *help = button(dialog, {"cmdHelp", "mnuHelp"});
            ASSERT_NE(help, nullptr);
            help->setFocus(Qt::TabFocusReason);
            QTest::keyClick(help, Qt::Key_Return);
            // The button adds a second, equal topic to the one from F1: 8001, 8001 for frmReName.
            // The dialog must stay open and unaccepted, so Enter pressed Help and not a default
            // button.
            EXPECT_EQ(fakes.help.topics, (std::vector<qint32>{c.topic, c.topic}));
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_FALSE(accepted);

            QPushButton *cancel = button(dialog, {c.cancel});
            ASSERT_NE(cancel, nullptr);
            cancel->setFocus(Qt::TabFocusReason);
            QTest::keyClick(cancel, Qt::Key_Return);
            EXPECT_TRUE(rejected);
            EXPECT_FALSE(accepted);
        });
        EXPECT_TRUE(checked);
        QApplication::processEvents();
    }
    // The name typed above was cancelled, so a.txt keeps its name and no x.txt appears.
    EXPECT_TRUE(QFile::exists(QFile::decodeName(tree.path("a.txt"))));
    EXPECT_FALSE(QFile::exists(QFile::decodeName(tree.path("x.txt"))));
    EXPECT_EQ(state().selectionList.at(0).description, QStringLiteral("Tool"));
}

TEST_F(DialogKeysTest, F1OnTheMainWindowOpensContents)
{
    main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    clickFile("a.txt");
    // The key goes to the file list, not to the window itself.
    QTest::keyClick(main().fleCurrent, Qt::Key_F1);
    EXPECT_EQ(fakes.help.topics, (std::vector<qint32>{1001}));
}

} // namespace
} // namespace pelkora

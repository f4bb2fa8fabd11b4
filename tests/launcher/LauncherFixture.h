/*
 * Gives the launcher tests a running program, a log of the main window's state and short ways to
 * mark files or stored programs and read the marks back. ProgramFixture starts the program, then
 * the log is attached to its window. The selection helpers work on the list models by row, without
 * mouse events, so they cannot launch anything by themselves. The box functions build the expected
 * message requests, which tests compare with the ones the message fake recorded.
 */
#pragma once

#include "app/MainWindow.h"
#include "launcher/Launcher.h"
#include "support/ProgramFixture.h"
#include "ui/FileListView.h"

#include <QCheckBox>
#include <QEvent>
#include <QListView>

#include <vector>

namespace pelkora::testing {

// Records every change of the main window between minimised and normal.
class WindowStateLog final : public QObject {
public:
    // Keeps only a reference and listens as an event filter, so the window must exist before the
    // log is made.
    explicit WindowStateLog(QWidget &window) : window_(window) { window.installEventFilter(this); }
    std::vector<QString> changes;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends this event after the state has changed, so isMinimized() already gives the new
        // state. Anything that is not minimised is logged as normal.
        if (watched == &window_ && event->type() == QEvent::WindowStateChange)
            changes.push_back(window_.isMinimized() ? QStringLiteral("minimised") : QStringLiteral("normal"));
        // The event is only observed; returning true would keep it from the window.
        return false;
    }

private:
    QWidget &window_;
};

class LauncherFixture : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // The window exists only after the base SetUp, so state changes during the program's start
        // are not in the log.
        windowLog = std::make_unique<WindowStateLog>(main());
    }

    Launcher &launcher() { return program->launcher(); }

    void useMultipleSelection()
    {
        // Goes through the preference, as a user would, and then makes sure the multiple list has
        // really appeared.
        program->preferences().chkMultiSelect->setChecked(true);
        ASSERT_TRUE(main().fleMultipleCurrent->isVisible());
    }

    // Adds to the marks already there, since Select does not clear. Call clearSelection() on the
    // list first to start afresh.
    void selectFiles(std::initializer_list<QByteArray> names)
    {
        FileListView *list = main().fleMultipleCurrent;
        for (const QByteArray &name : names)
            list->selectionModel()->select(list->model()->index(rowOf(list, name), 0), QItemSelectionModel::Select);
    }

    std::vector<QByteArray> selectedFiles() { return main().fleMultipleCurrent->selectedNames(); }

    // Stored programs put in place as the listing file would, then sorted.
    void storeEntries(std::vector<SelectionEntry> entries)
    {
        // Replaces all earlier entries. Because sorting follows, a row number means the sorted
        // place, not the place in the argument.
        state().selectionList.setEntries(std::move(entries));
        launcher().sortSelectionList();
    }

    void selectStored(std::initializer_list<int> rows)
    {
        QListView *list = main().lstSelection;
        for (int row : rows)
            list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select);
    }

    std::vector<int> selectedStored()
    {
        QListView *list = main().lstSelection;
        std::vector<int> rows;
        // Walks the rows from the top, so the result is in rising order however the rows were
        // marked.
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            if (list->selectionModel()->isRowSelected(row))
                rows.push_back(row);
        }
        return rows;
    }

    std::vector<QString> storedTexts()
    {
        const QAbstractItemModel *model = main().lstSelection->model();
        std::vector<QString> texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts.push_back(model->index(row, 0).data().toString());
        return texts;
    }

    static QString text(const QByteArray &path) { return QFile::decodeName(path); }

    std::unique_ptr<WindowStateLog> windowLog;
};

// The boxes the launch actions show.
inline MessageRequest noApplicationBox()
{
    return {QStringLiteral("Unable to Locate an Application for this File Type"),
            QStringLiteral("Pelkora - Application Launcher"), MessageIcon::Exclamation, MessageButtons::Ok};
}

// The code is put into the text, so errorCodeBox(2) ends in "Error code = 2".
inline MessageRequest errorCodeBox(int code)
{
    return {QStringLiteral("Unable to Start this Application - \n\rError code = %1").arg(code),
            QStringLiteral("Pelkora"), MessageIcon::Exclamation, MessageButtons::Ok};
}

inline MessageRequest executeFailureBox(const char *title = "Pelkora - Application Execution")
{
    return {QStringLiteral("Unable to Execute this Application"), QString::fromLatin1(title), MessageIcon::Exclamation,
            MessageButtons::Ok};
}

inline MessageRequest questionBox(const QString &text, const char *title = "Pelkora - Application Launcher")
{
    return {text, QString::fromLatin1(title), MessageIcon::Question, MessageButtons::YesNo};
}

} // namespace pelkora::testing

#pragma once

#include "app/ProgramContext.h"
#include "launcher/EditorLaunch.h"
#include "launcher/FileLaunch.h"
#include "launcher/StoredPrograms.h"

#include <QObject>

namespace pelkora {

// Opening files through the shell, the stored programs and the editor, wired
// to the main window's lists, buttons and File menu.
class Launcher final : public QObject {
    Q_OBJECT
public:
    explicit Launcher(ProgramContext context);

    // Sorts the stored programs by launch count and shows their descriptions.
    void sortSelectionList();

    // File > Execute: the stored programs after a click on their list, else
    // the file list in use.
    void execute();
    // File > Edit: the editor for the file list in use, as the right button.
    void edit();

    EditorLaunch &editorLaunch() { return editorLaunch_; }

protected:
    // Keeps the double-clicks of other buttons than the left one from the
    // stored-program list.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool multipleSelection() const;

    ProgramContext context_;
    FileLaunch fileLaunch_;
    StoredPrograms storedPrograms_;
    EditorLaunch editorLaunch_;
};

} // namespace pelkora

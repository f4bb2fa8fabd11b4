#pragma once

#include "app/ProgramContext.h"

#include <QByteArray>

namespace pelkora {

// Opening files in the editor named in the Preferences window.
class EditorLaunch {
public:
    explicit EditorLaunch(ProgramContext context) : context_(context) {}

    // A mouse button on fleCurrent (1 left, 2 right): the right button opens
    // the current file path, asking first when the file is read-only.
    void singleFileEditor(int button);
    // A mouse button on fleMultipleCurrent: the right button opens every
    // selected file in its own editor, after one question when there are
    // several; the first that fails ends the run.
    void multipleFileEditor(int button);

private:
    bool startEditor(const QByteArray &path);
    void showEditorFailure();

    ProgramContext context_;
};

} // namespace pelkora

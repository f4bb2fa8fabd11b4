#pragma once

#include "app/ProgramContext.h"

#include <QByteArray>

namespace pelkora {

// Opening the files of the two file lists through the shell.
class FileLaunch {
public:
    explicit FileLaunch(ProgramContext context) : context_(context) {}

    // A double-click on fleCurrent: its file, from the directory list's path.
    void singleFileLaunch();
    // A double-click on fleMultipleCurrent: every selected file in list order,
    // after one question when there are several; nothing stays selected.
    void multipleFileLaunch();

private:
    // Shows the path, opens it, minimises and reports the shell's result.
    void launchFile(const QByteArray &path);

    ProgramContext context_;
};

} // namespace pelkora

#pragma once

#include "state/SelectionList.h"

#include <QByteArray>
#include <QString>

namespace pelkora {

// The values both windows and every subsystem share for the whole run.
struct ProgramState {
    QString platformText;
    QString releaseText;
    QString titleText;
    bool fromPreferences = false;
    bool wordWrapOff = true;
    QString listingFilePath;
    // A directory after a drive or directory change, the chosen file's full
    // path after a file is selected; never cleared.
    QByteArray currentFilePath;
    // "Single", "Multiple" or "Selection": the list clicked last.
    QString lastListClicked;
    SelectionList selectionList;
    float lastLeft = 0;
    qint16 lastTop = 0;
    qint32 helpContextId = 0;
    bool saveFileTypes = false;
    QString ownerName;
    QString organisationName;
};

} // namespace pelkora

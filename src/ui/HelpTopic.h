#pragma once

#include "platform/HelpViewer.h"
#include "state/ProgramState.h"

namespace pelkora {

// The help file's context numbers, one per place that opens help.
enum class HelpTopic : qint32 {
    Contents = 1001,
    VersionHistory = 2004,
    MainWindow = 3001,
    SelectionEdit = 4001,
    FileTypes = 6001,
    PreferencesGeneral = 7001,
    PreferencesFileDisplay = 7002,
    PreferencesTitle = 7003,
    Rename = 8001,
    NewFile = 9001,
};

// Every caller of help sets the topic number first, then opens it.
inline void showHelpTopic(ProgramState &state, HelpViewer &help, HelpTopic topic)
{
    state.helpContextId = static_cast<qint32>(topic);
    help.showHelpTopic(state.helpContextId);
}

} // namespace pelkora

#pragma once

#include "state/ProgramState.h"
#include "platform/HelpViewer.h"

namespace pelkora {

// Every caller of help sets the topic number first, then opens it.
inline void showHelpTopic(ProgramState &state, HelpViewer &help, qint32 topic)
{
    state.helpContextId = topic;
    help.showHelpTopic(state.helpContextId);
}

} // namespace pelkora

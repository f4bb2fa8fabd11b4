/*
 * Holds one of each platform service as a member and hands them out together as one bundle. The
 * members' order matters, because the shell launcher keeps a reference to the command runner.
 */
#pragma once

#include "platform/AccountOwnerNames.h"
#include "platform/Clock.h"
#include "platform/ConfigFolder.h"
#include "platform/FileCalls.h"
#include "platform/GioShellLauncher.h"
#include "platform/HelpWindow.h"
#include "platform/PosixCommandRunner.h"
#include "platform/ProcVolumes.h"
#include "platform/QtMessageBoxes.h"
#include "platform/Services.h"

namespace pelkora {

// Owns the program's real platform services.
class LinuxServices {
public:
    LinuxServices() : shell_(commands_) {}
    Services services()
    {
        return {messages_, shell_, commands_, help_, owner_, clock_, config_, volumes_, files_};
    }

private:
    QtMessageBoxes messages_;
    // Declared before shell_, so it is constructed first and destroyed last.
    PosixCommandRunner commands_;
    GioShellLauncher shell_;
    HelpWindow help_;
    AccountOwnerNames owner_;
    SystemClock clock_;
    XdgConfigFolder config_;
    ProcVolumes volumes_;
    PosixFileCalls files_;
};

} // namespace pelkora

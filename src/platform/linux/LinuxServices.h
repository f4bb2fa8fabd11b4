/*
 * Builds the Linux implementation of each platform service as a member of one object and hands
 * them out together as a Services value. The members live exactly as long as this object.
 */
#pragma once

#include "platform/Services.h"
#include "platform/linux/AccountOwnerNames.h"
#include "platform/linux/DirectoryReader.h"
#include "platform/linux/GioShellLauncher.h"
#include "platform/linux/GioTrash.h"
#include "platform/linux/HelpWindow.h"
#include "platform/linux/InotifyFolderWatch.h"
#include "platform/linux/PosixCommandRunner.h"
#include "platform/linux/PosixCurrentDirectory.h"
#include "platform/linux/PosixFileCalls.h"
#include "platform/linux/ProcVolumes.h"
#include "platform/linux/QtMessageBoxes.h"
#include "platform/linux/RegularFileReader.h"
#include "platform/linux/SystemClock.h"
#include "platform/linux/XdgConfigFolder.h"

namespace pelkora {

// Owns the program's real platform services.
class LinuxServices {
public:
    // shell_ keeps a reference to commands_, so commands_ must stay declared before it: members
    // are built in that order and destroyed in reverse.
    LinuxServices() : shell_(commands_) {}
    Services services()
    {
        // Matched by position: the order is the one Services expects, not that of the members
        // below.
        return {messages_, shell_, commands_, help_, owner_, clock_, config_, volumes_, files_, currentDirectory_, fileReader_, directoryReader_, folderWatch_, trash_};
    }

private:
    QtMessageBoxes messages_;
    PosixCommandRunner commands_;
    GioShellLauncher shell_;
    HelpWindow help_;
    AccountOwnerNames owner_;
    SystemClock clock_;
    XdgConfigFolder config_;
    ProcVolumes volumes_;
    PosixFileCalls files_;
    PosixCurrentDirectory currentDirectory_;
    RegularFileReader fileReader_;
    PosixDirectoryReader directoryReader_;
    InotifyFolderWatch folderWatch_;
    GioTrash trash_;
};

} // namespace pelkora

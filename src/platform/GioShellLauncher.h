#pragma once

#include "platform/ShellLauncher.h"

namespace pelkora {

class CommandRunner;

// Opens files through the desktop's default applications (GIO); a program the
// user may execute is started directly.
class GioShellLauncher final : public ShellLauncher {
public:
    explicit GioShellLauncher(CommandRunner &runner);
    int shellLaunch(const QByteArray &path) override;

private:
    CommandRunner &runner_;
};

} // namespace pelkora

#pragma once

#include "platform/ShellLauncher.h"

#include <QString>

#include <future>

namespace pelkora {

class CommandRunner;

// Opens files through the desktop's default applications (GIO); a program the
// user may execute is started directly.
class GioShellLauncher final : public ShellLauncher {
public:
    explicit GioShellLauncher(CommandRunner &runner);
    int shellLaunch(const QByteArray &path) override;
    // The whole command of the default application for text/plain, without
    // its field codes, when it needs no terminal; else the first of a few
    // common graphical editors found on PATH. The first answer is looked
    // for from construction on, on a thread of its own.
    QString defaultTextEditor() override;

private:
    CommandRunner &runner_;
    std::future<QString> firstEditor_;
};

} // namespace pelkora

#pragma once

#include <QByteArray>
#include <QString>

namespace pelkora {

// Results as the Windows shell gives them, so callers keep their rules:
// above 32 is success.
namespace ShellResult {
inline constexpr int Success = 42;
inline constexpr int NoAssociation = 31;
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int AccessDenied = 5;
inline constexpr int OtherFailure = 0;
} // namespace ShellResult

// Opens a file the way a file manager's "Open" does, and knows the desktop's
// default applications.
class ShellLauncher {
public:
    virtual ~ShellLauncher() = default;
    virtual int shellLaunch(const QByteArray &path) = 0;
    // The command of the desktop's graphical text editor.
    virtual QString defaultTextEditor() = 0;
};

} // namespace pelkora

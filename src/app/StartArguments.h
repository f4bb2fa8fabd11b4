#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <variant>

namespace pelkora {

class Translations;

// What the command line asks for: `pelkora [FOLDER | FILE]`, or one of the
// usual --help and --version.
struct StartArguments {
    enum class Action { Run, Help, Version, BadUsage };
    Action action = Action::Run;
    // The folder or file to open, as given; empty for the working directory.
    QByteArray path;
};

// The arguments after the program's name. "--" ends the options, so a path
// may start with "-"; an unknown option or a second path is bad usage.
StartArguments parseStartArguments(const QList<QByteArray> &arguments);

// The exit statuses the command line documents.
namespace ExitStatus {
inline constexpr int Success = 0;
inline constexpr int CannotOpen = 1;  // a missing path, no display
inline constexpr int BadUsage = 2;
} // namespace ExitStatus

// Where the window starts: the folder to open, and the file to choose there.
struct StartPlace {
    QByteArray folder;
    QByteArray chosenName;
};

// What the command line asks for, before any window: help, the version and
// bad usage are printed, a path that is not there is reported, and each
// ends with its exit status; otherwise the place the window starts at.
std::variant<int, StartPlace> startPlaceOrExit(const QList<QByteArray> &arguments,
                                               const QByteArray &workingDirectory, std::FILE *out, std::FILE *err);

// The whole command-line step of main(), before any window: the texts in
// the user's language (translations, read before), then startPlaceOrExit,
// then one clear line and CannotOpen when no display answers.
std::variant<int, StartPlace> commandLineStart(int argc, char **argv, const Translations &translations);

QString usageText();
// "Pelkora" and the project's version.
QString versionText();

} // namespace pelkora

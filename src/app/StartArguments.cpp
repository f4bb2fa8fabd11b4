/*
 * Turns the command line into either an exit status or the folder and file the window starts at.
 * commandLineStart collects the arguments and hands them to startPlaceOrExit, which has
 * parseStartArguments sort them, prints to the streams it is given and resolves the path against
 * the working directory. The display is checked last, so help, the version and a path that is not
 * there get their answer without one. An int in the returned variant means the process ends with
 * that status.
 */
#include "app/StartArguments.h"

#include "platform/linux/FileStatus.h"
#include "platform/linux/PosixCurrentDirectory.h"
#include "platform/linux/Translations.h"
#include "platform/linux/WindowSystem.h"
#include "state/Paths.h"

#include <QCoreApplication>

namespace pelkora {

// The first argument that settles the matter wins: "-h a b" asks for help, but "a b -h" is bad
// usage, because the second path is met before the option.
StartArguments parseStartArguments(const QList<QByteArray> &arguments)
{
    StartArguments parsed;
    bool options = true;
    bool havePath = false;
    for (const QByteArray &argument : arguments) {
        // Only the first "--" is taken out. With options now false a second one is an ordinary
        // name, so "-- --" gives the path "--".
        if (options && argument == "--") {
            options = false;
            continue;
        }
        if (options && (argument == "-h" || argument == "--help"))
            return {StartArguments::Action::Help, {}};
        if (options && (argument == "-V" || argument == "--version"))
            return {StartArguments::Action::Version, {}};
        // A lone "-" is a name, as it is for most tools.
        if ((options && argument.startsWith('-') && argument != "-") || havePath || argument.isEmpty())
            return {StartArguments::Action::BadUsage, {}};
        // Never empty here, as an empty argument was turned away above; an empty path in the
        // result therefore means that none was given.
        parsed.path = argument;
        havePath = true;
    }
    return parsed;
}

namespace {

void print(std::FILE *to, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
    std::fflush(to);
}

} // namespace

std::variant<int, StartPlace> startPlaceOrExit(const QList<QByteArray> &arguments,
                                               const QByteArray &workingDirectory, std::FILE *out, std::FILE *err)
{
    const StartArguments parsed = parseStartArguments(arguments);
    switch (parsed.action) {
    case StartArguments::Action::Help:
        print(out, usageText());
        return ExitStatus::Success;
    case StartArguments::Action::Version:
        print(out, versionText() + QLatin1Char('\n'));
        return ExitStatus::Success;
    case StartArguments::Action::BadUsage:
        print(err, usageText());
        return ExitStatus::BadUsage;
    case StartArguments::Action::Run:
        break;
    }
    // The working directory is taken as it stands, with no status lookup.
    if (parsed.path.isEmpty())
        return StartPlace{workingDirectory, {}};
    const QByteArray path = absoluteCleanPath(parsed.path, workingDirectory);
    const std::optional<FileStatus> status = fileStatus(path);
    if (!status) {
        // The name as it was given.
        print(err, QCoreApplication::translate("StartArguments", "pelkora: cannot open '%1': No such file or directory")
                           .arg(QString::fromLocal8Bit(parsed.path))
                       + QLatin1Char('\n'));
        return ExitStatus::CannotOpen;
    }
    if (status->type == FileType::Directory)
        return StartPlace{path, {}};
    // Anything that is not a directory is split at its last slash: for "/srv/docs/a.txt" that is
    // index 9, and the name is "a.txt".
    const qsizetype slash = path.lastIndexOf('/');
    return StartPlace{parentPath(path), path.mid(slash + 1)};
}

std::variant<int, StartPlace> commandLineStart(int argc, char **argv, const Translations &translations)
{
    // Translations need an application object; this one needs no display.
    QCoreApplication commandLine(argc, argv);
    // Has to come before startPlaceOrExit, which translates its texts as it prints them.
    translations.install();
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(argv[i]);
    std::variant<int, StartPlace> start = startPlaceOrExit(arguments, currentWorkingDirectory(), stdout, stderr);
    // An exit status already decided is passed on untouched; the display matters only when a
    // window would open.
    if (std::holds_alternative<StartPlace>(start) && !windowSystemReachable()) {
        print(stderr, QCoreApplication::translate("StartArguments",
                                                  "pelkora: no display to open the window on: neither DISPLAY nor "
                                                  "WAYLAND_DISPLAY names one that answers")
                          + QLatin1Char('\n'));
        return ExitStatus::CannotOpen;
    }
    return start;
}

QString usageText()
{
    return QCoreApplication::translate(
        "StartArguments",
        "Usage: pelkora [FOLDER | FILE]\n"
        "Browse and preview files and launch favourite programs from one window.\n"
        "\n"
        "A folder opens in the file lists; a file opens its folder with the file\n"
        "chosen and previewed; without one, the working directory opens. When\n"
        "Pelkora already runs on this display, its window takes the folder and\n"
        "comes to the front, and this start ends.\n"
        "\n"
        "  -h, --help     show this help and exit\n"
        "  -V, --version  show the version and exit\n"
        "\n"
        "Exit status: 0 when all went well, 1 when the path or the display cannot\n"
        "be opened, 2 for a wrong command line.\n");
}

QString versionText()
{
    // PELKORA_VERSION has to be a macro for a string literal, since QStringLiteral works on
    // literals alone.
    return QCoreApplication::translate("StartArguments", "Pelkora %1").arg(QStringLiteral(PELKORA_VERSION));
}

} // namespace pelkora

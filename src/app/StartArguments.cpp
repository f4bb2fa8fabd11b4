#include "app/StartArguments.h"

#include <QCoreApplication>

namespace pelkora {

StartArguments parseStartArguments(const QList<QByteArray> &arguments)
{
    StartArguments parsed;
    bool options = true;
    bool havePath = false;
    for (const QByteArray &argument : arguments) {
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
        parsed.path = argument;
        havePath = true;
    }
    return parsed;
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
    return QCoreApplication::translate("StartArguments", "Pelkora %1").arg(QStringLiteral(PELKORA_VERSION));
}

} // namespace pelkora

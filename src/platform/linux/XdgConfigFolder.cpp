/*
 * Builds the path of the program's configuration folder and creates it, missing parents included,
 * on each call.
 */
#include "platform/linux/XdgConfigFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace pelkora {

QString XdgConfigFolder::path() const
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                           + QStringLiteral("/Pelkora");
    QDir().mkpath(folder);
    return folder;
}

} // namespace pelkora

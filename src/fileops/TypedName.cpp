#include "fileops/TypedName.h"

#include "fileops/FileChanges.h"
#include "state/Paths.h"

#include <QFile>

namespace pelkora {

QByteArray typedNameBytes(const QString &typed)
{
    return QFile::encodeName(typed);
}

QString typedNameProblem(const QByteArray &typed)
{
    if (typed.contains('\0'))
        return QStringLiteral("A File Name cannot hold a null character");
    const QByteArray name = typed.mid(typed.lastIndexOf('/') + 1);
    if (name.isEmpty())
        return QStringLiteral("Please Enter a Name for the File");
    if (name == "." || name == "..")
        return QStringLiteral("\".\" and \"..\" are not File Names");
    return {};
}

QString typedFolder(const QByteArray &typed)
{
    QByteArray folder = directoryPart(typed);
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    return displayPath(folder);
}

} // namespace pelkora

#include "fileops/TypedName.h"

#include <QFile>

namespace pelkora {

QByteArray typedNameBytes(const QString &typed)
{
    return QFile::encodeName(typed);
}

QString typedNameProblem(const QByteArray &name)
{
    if (name.isEmpty())
        return QStringLiteral("Please Enter a Name for the File");
    if (name == "." || name == "..")
        return QStringLiteral("\".\" and \"..\" are not File Names");
    if (name.contains('/'))
        return QStringLiteral("A File Name cannot hold \"/\"");
    if (name.contains('\0'))
        return QStringLiteral("A File Name cannot hold a null character");
    return {};
}

} // namespace pelkora

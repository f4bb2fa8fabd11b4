/*
 * Converts typed text to file-system bytes and words the reasons why it cannot be used. Both
 * problem functions take those bytes, so typedNameBytes comes first.
 */
#include "fileops/TypedName.h"

#include "fileops/FileChanges.h"
#include "state/Paths.h"

#include <QCoreApplication>
#include <QFile>

namespace pelkora {

QByteArray typedNameBytes(const QString &typed)
{
    return QFile::encodeName(typed);
}

QString typedNameProblem(const QByteArray &typed)
{
    if (typed.contains('\0'))
        return QCoreApplication::translate("TypedName", "A File Name cannot hold a null character");
    // Without a slash lastIndexOf gives -1 and the whole text is the name; "sub/new.txt" gives
    // "new.txt", and "sub/" gives an empty name, refused below.
    const QByteArray name = typed.mid(typed.lastIndexOf('/') + 1);
    if (name.isEmpty())
        return QCoreApplication::translate("TypedName", "Please Enter a Name for the File");
    if (name == "." || name == "..")
        return QCoreApplication::translate("TypedName", "\".\" and \"..\" are not File Names");
    return {};
}

QString missingFolderProblem(const QByteArray &typed)
{
    QByteArray folder = directoryPart(typed);
    // Trailing slashes go, but a lone "/" is kept.
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    return QCoreApplication::translate("TypedName", "There is no Folder \"%1\" in the File's Directory")
        .arg(displayPath(folder));
}

} // namespace pelkora

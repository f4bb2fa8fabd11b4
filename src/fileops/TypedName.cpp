#include "fileops/TypedName.h"

#include "fileops/FileChanges.h"
#include "state/Paths.h"

#include <QCoreApplication>
#include <QFile>

namespace pelkora {
namespace {

QString nullCharacterProblem()
{
    return QCoreApplication::translate("TypedName", "A File Name cannot hold a null character");
}

QString leavesDirectoryProblem()
{
    return QCoreApplication::translate("TypedName", "The New Name leads out of the File's Directory");
}

// A ".." that climbs above where the path starts.
bool climbsOut(const QByteArray &relative)
{
    int depth = 0;
    for (const QByteArray &part : relative.split('/')) {
        if (part == "..")
            --depth;
        else if (!part.isEmpty() && part != ".")
            ++depth;
        if (depth < 0)
            return true;
    }
    return false;
}

} // namespace

QByteArray typedNameBytes(const QString &typed)
{
    return QFile::encodeName(typed);
}

QString typedNameProblem(const QByteArray &name)
{
    if (name.isEmpty())
        return QCoreApplication::translate("TypedName", "Please Enter a Name for the File");
    if (name == "." || name == "..")
        return QCoreApplication::translate("TypedName", "\".\" and \"..\" are not File Names");
    if (name.contains('/'))
        return QCoreApplication::translate("TypedName", "A File Name cannot hold \"/\"");
    if (name.contains('\0'))
        return nullCharacterProblem();
    return {};
}

QString typedRenameProblem(const QByteArray &directory, const QByteArray &typed)
{
    if (typed.contains('\0'))
        return nullCharacterProblem();
    if (typed.startsWith('/'))
        return leavesDirectoryProblem();
    if (const QString problem = typedNameProblem(typed.mid(typed.lastIndexOf('/') + 1)); !problem.isEmpty())
        return problem;
    if (climbsOut(typed))
        return leavesDirectoryProblem();
    const QByteArray folder = directoryPart(typed);
    switch (folderPlace(directory, folder)) {
    case FolderPlace::Inside:
        return {};
    case FolderPlace::Outside:
        return leavesDirectoryProblem();
    case FolderPlace::Missing:
        break;
    }
    QByteArray shown = folder;
    while (shown.endsWith('/'))
        shown.chop(1);
    return QCoreApplication::translate("TypedName", "There is no Folder \"%1\" in the File's Directory")
        .arg(displayPath(shown));
}

} // namespace pelkora

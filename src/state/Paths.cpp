/*
 * Works on paths purely as bytes of text: nothing here asks the disk, so links are not followed
 * and a path need not exist.
 */
#include "state/Paths.h"

#include <QList>

namespace pelkora {

QByteArray joinPath(const QByteArray &directory, const QByteArray &name)
{
    if (directory.endsWith('/'))
        return directory + name;
    return directory + '/' + name;
}

QByteArray parentPath(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    // Covers no slash (-1) and a slash only at the front (0), so "/a" gives "/" and not an empty
    // path.
    if (slash <= 0)
        return QByteArrayLiteral("/");
    return path.left(slash);
}

QByteArray absoluteCleanPath(const QByteArray &path, const QByteArray &workingDirectory)
{
    const QByteArray whole = path.startsWith('/') ? path : workingDirectory + '/' + path;
    QList<QByteArray> steps;
    for (const QByteArray &step : whole.split('/')) {
        if (step.isEmpty() || step == ".")
            continue;
        if (step == "..") {
            if (!steps.isEmpty())
                steps.removeLast();
            continue;
        }
        steps.append(step);
    }
    // With no steps left, as for "/..", this is "/".
    return '/' + steps.join('/');
}

QString displayPath(const QByteArray &path)
{
    return QString::fromUtf8(path);
}

} // namespace pelkora

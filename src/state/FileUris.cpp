/*
 * Converts byte paths to a text/uri-list and back. Reading goes line by line, decodes each file
 * URL and keeps only those that pass the path checks.
 */
#include "state/FileUris.h"

#include <QList>

namespace pelkora {
namespace {

// Only these stay unencoded in a path, besides letters and digits.
constexpr char kPlainInPath[] = "/-._~";

bool isPlainAbsolutePath(const QByteArray &path)
{
    if (!path.startsWith('/') || path.contains('\0'))
        return false;
    const QList<QByteArray> parts = path.split('/');
    // Part 0 is the empty text before the leading slash. An empty last part is allowed, as "/"
    // splits into two empty ones, but "/a//b" is refused.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i] == "." || parts[i] == ".." || (parts[i].isEmpty() && i + 1 < parts.size()))
            return false;
    }
    return true;
}

} // namespace

QByteArray fileUriList(const std::vector<QByteArray> &paths)
{
    QByteArray list;
    for (const QByteArray &path : paths)
        list += "file://" + path.toPercentEncoding(kPlainInPath) + "\r\n";
    return list;
}

std::vector<QByteArray> localPathsOfUriList(const QByteArray &uriList)
{
    std::vector<QByteArray> paths;
    for (QByteArray line : uriList.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('#') || !line.startsWith("file://"))
            continue;
        QByteArray rest = line.mid(7);
        // Dropping nine of the ten characters keeps the slash that starts the path.
        if (rest.startsWith("localhost/"))
            rest = rest.mid(9);
        // The path checks need the decoded bytes, so that "%2E%2E" counts as "..".
        QByteArray path = QByteArray::fromPercentEncoding(rest);
        while (path.size() > 1 && path.endsWith('/'))
            path.chop(1);
        // Neither a query nor a fragment belongs to a file's URL.
        if (rest.startsWith('/') && !rest.contains('?') && !rest.contains('#') && isPlainAbsolutePath(path))
            paths.push_back(path);
    }
    return paths;
}

} // namespace pelkora

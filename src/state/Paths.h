#pragma once

#include <QByteArray>
#include <QString>

namespace pelkora {

// A directory, then "/" unless it already ends in "/", then the name:
// "/" and "a.txt" give "/a.txt", "/docs" and "a.txt" give "/docs/a.txt".
QByteArray joinPath(const QByteArray &directory, const QByteArray &name);

// The parent of an absolute path; "/" is its own parent.
QByteArray parentPath(const QByteArray &path);

// A path given from outside made absolute against the working directory,
// without empty, "." and ".." steps: "../b" in "/a/c" gives "/a/b", and no
// step climbs above "/".
QByteArray absoluteCleanPath(const QByteArray &path, const QByteArray &workingDirectory);

// A byte path shown to the user; bytes that are not UTF-8 show as U+FFFD.
QString displayPath(const QByteArray &path);

} // namespace pelkora

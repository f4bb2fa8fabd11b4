#pragma once

#include <QByteArray>
#include <QString>

namespace pelkora {

class FileCalls;

// How far the replacement of a file got; the reason says why it is not Replaced.
struct FileReplacement {
    enum Outcome { Replaced, ReplacedNotDurable, Unchanged };
    Outcome outcome = Unchanged;
    QString reason;
};

// Replaces a file so that a crash, a kill, a power cut, a full disk or a
// second copy saving at the same moment leaves the old file or one new file
// whole, never a mixture: the bytes go to a temporary file beside it under a
// name no other save uses, which is synced and renamed over it, and then the
// folder is synced. Temporary files that a killed save left are removed first.
// A symbolic link is written through: the file it leads to is replaced, and
// the new file keeps the old one's permissions.
FileReplacement replaceFile(FileCalls &calls, const QString &path, const QByteArray &bytes);

// Removes the temporary files that saves of path which were killed left
// beside it (beside the file its links lead to); a save still running
// elsewhere keeps its own, and nothing else is touched.
void removeLeftTemporaries(const QString &path);

} // namespace pelkora

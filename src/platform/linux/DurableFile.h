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
FileReplacement replaceFile(FileCalls &calls, const QString &path, const QByteArray &bytes);

} // namespace pelkora

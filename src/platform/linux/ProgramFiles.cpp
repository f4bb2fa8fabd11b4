#include "platform/linux/ProgramFiles.h"

#include "platform/linux/PosixFiles.h"

#include <unistd.h>

namespace pelkora {

namespace {

// The first bytes of an ELF binary or of a script with a "#!" line.
bool looksLikeProgram(const QByteArray &head)
{
    return head.startsWith("\x7f" "ELF") || head.startsWith("#!");
}

} // namespace

bool isStartableProgram(const QByteArray &path)
{
    if (::access(path.constData(), X_OK) != 0)
        return false;
    RegularFile file = RegularFile::open(path);
    if (!file.isOpen())
        return false;
    char head[4];
    const qint64 n = file.read(head, sizeof head);
    return n > 0 && looksLikeProgram(QByteArray(head, int(n)));
}

} // namespace pelkora

/*
 * Reads and changes the working directory of the whole process through getcwd and chdir, so a
 * change affects relative paths used later on any thread.
 */
#include "platform/linux/PosixCurrentDirectory.h"

#include <cerrno>
#include <vector>
#include <unistd.h>

namespace pelkora {

QByteArray PosixCurrentDirectory::path() const
{
    return currentWorkingDirectory();
}

bool PosixCurrentDirectory::change(const QByteArray &directory)
{
    return ::chdir(directory.constData()) == 0;
}

QByteArray currentWorkingDirectory()
{
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        // Only ERANGE, a buffer too small, earns a retry; doubling from 4096 ends with a last try
        // at 2 MiB.
        if (errno != ERANGE || buffer.size() > (1 << 20))
            return QByteArrayLiteral("/");
        buffer.resize(buffer.size() * 2);
    }
    return QByteArray(buffer.data());
}

} // namespace pelkora

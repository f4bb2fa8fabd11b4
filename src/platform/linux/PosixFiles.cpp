/*
 * Moves bytes through descriptors despite short transfers and signals, and wraps the descriptor of
 * a regular file in a move-only owner. writeFully and readFully share one loop. RegularFile::open
 * checks the file type by name and again on the descriptor, which the object then holds until it
 * is destroyed or assigned over.
 */
#include "platform/linux/PosixFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelkora {

namespace {

template <typename Byte, typename Transfer>
bool transferAll(int fd, Byte *data, size_t size, Transfer transfer)
{
    // If 4 of 10 bytes are transferred, data moves on by 4 and the next round asks for 6. A size
    // of 0 makes no call and succeeds.
    while (size > 0) {
        const ssize_t n = transfer(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A result of 0 does not set errno, so a value is supplied for callers that report it.
            if (n == 0)
                errno = EIO;  // an early end
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

} // namespace

bool writeFully(int fd, const void *data, size_t size)
{
    return transferAll(fd, static_cast<const char *>(data), size, ::write);
}

bool readFully(int fd, void *data, size_t size)
{
    return transferAll(fd, static_cast<char *>(data), size, ::read);
}

RegularFile RegularFile::open(const QByteArray &path)
{
    struct stat before {};
    // Looking first means a device or FIFO is never even opened.
    if (path.isEmpty() || ::stat(path.constData(), &before) != 0 || !S_ISREG(before.st_mode))
        return {};
    // O_NONBLOCK keeps open from hanging if a FIFO has taken the name since the stat; O_NOCTTY
    // keeps a terminal from becoming the controlling one.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat opened {};
    // The name may have been replaced in between: judge the file actually opened.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return {};
    }
    return RegularFile(fd, qint64(opened.st_size));
}

RegularFile::RegularFile(RegularFile &&other) noexcept : fd_(other.fd_), size_(other.size_)
{
    // The source must give up the descriptor, or both destructors would close it.
    other.fd_ = -1;
}

RegularFile &RegularFile::operator=(RegularFile &&other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.fd_;
        size_ = other.size_;
        other.fd_ = -1;
    }
    return *this;
}

RegularFile::~RegularFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

qint64 RegularFile::read(char *data, qint64 size)
{
    if (fd_ < 0)
        return -1;
    for (;;) {
        const ssize_t n = ::read(fd_, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        // A single read may return fewer bytes than asked for before the end of the file, so
        // callers must go by the count.
        return n;
    }
}

} // namespace pelkora

/*
 * Lists a directory by handing its entries, except "." and "..", to a visitor that can end the
 * walk by returning false. A stream fetches raw records in blocks, and each visited entry is a
 * short-lived view: its name points into the stream's buffer and its status is looked up through
 * the stream's descriptor. A visitor therefore must not keep the entry or its name pointer beyond
 * its call.
 */
#include "platform/linux/DirectoryReader.h"

#include "platform/linux/FileStatus.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <memory>

namespace pelkora {
namespace {

// Reads a directory a large block of entries per system call, opened
// without following into anything that is not one.
class DirectoryStream {
public:
    // A failed open is not reported: fd_ stays negative and next() gives no entry, just as for an
    // empty directory.
    explicit DirectoryStream(const QByteArray &path)
        : fd_(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
    }
    ~DirectoryStream()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    DirectoryStream(const DirectoryStream &) = delete;
    DirectoryStream &operator=(const DirectoryStream &) = delete;

    const dirent64 *next()
    {
        // Equal offsets mean that the block is used up or, at 0 and 0, that none was read yet. A
        // refill overwrites the buffer, so pointers from earlier calls end here.
        if (at_ == end_) {
            if (fd_ < 0)
                return nullptr;
            if (!buffer_)
                buffer_ = std::make_unique_for_overwrite<char[]>(kBufferBytes);
            const ssize_t read = ::getdents64(fd_, buffer_.get(), kBufferBytes);
            // 0 is the end of the directory and a negative value an error; both end the listing.
            if (read <= 0)
                return nullptr;
            at_ = 0;
            end_ = size_t(read);
        }
        const auto *entry = reinterpret_cast<const dirent64 *>(buffer_.get() + at_);
        // Records vary in length: after two of 24 and 32 bytes, at_ has gone from 0 to 24 to 56.
        at_ += entry->d_reclen;
        return entry;
    }
    int fd() const { return fd_; }

private:
    static constexpr size_t kBufferBytes = 256 * 1024;

    int fd_;
    std::unique_ptr<char[]> buffer_;
    size_t at_ = 0;
    size_t end_ = 0;
};

bool isDotOrDotDot(const char *name)
{
    // Each character is read only after the one before it proved to be a dot, so the test never
    // passes the terminator of a short name.
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The type the directory records for an entry; nothing for a link, whose
// target decides, or when the file system does not say.
std::optional<FileType> recordedType(unsigned char type)
{
    switch (type) {
    case DT_REG: return FileType::Regular;
    case DT_DIR: return FileType::Directory;
    case DT_LNK:
    case DT_UNKNOWN: return std::nullopt;
    // Sockets, pipes and devices are settled here without a status call.
    default: return FileType::Other;
    }
}

class PosixDirectoryEntry final : public DirectoryEntry {
public:
    PosixDirectoryEntry(int directoryFd, const char *name, std::optional<FileType> recordedType)
        : directoryFd_(directoryFd), name_(name), recordedType_(recordedType)
    {
    }

    const char *name() const override { return name_; }
    std::optional<FileType> type() override;
    std::optional<FileStatus> status() override;

private:
    int directoryFd_;
    const char *name_;
    std::optional<FileType> recordedType_;
    bool statusRead_ = false;
    std::optional<FileStatus> status_;
};

std::optional<FileType> PosixDirectoryEntry::type()
{
    // A recorded type saves a system call per entry. Links and unrecorded types go through
    // status(), so a dangling link has no type.
    if (recordedType_)
        return recordedType_;
    const std::optional<FileStatus> target = status();
    return target ? std::optional<FileType>(target->type) : std::nullopt;
}

std::optional<FileStatus> PosixDirectoryEntry::status()
{
    // The flag is kept apart from the value so that a failed look-up, which leaves status_ empty,
    // is remembered and not repeated.
    if (!statusRead_) {
        status_ = fileStatusAt(directoryFd_, name_);
        statusRead_ = true;
    }
    return status_;
}

} // namespace

void PosixDirectoryReader::read(const QByteArray &path, const Visit &visit) const
{
    DirectoryStream stream(path);
    while (const dirent64 *entry = stream.next()) {
        if (isDotOrDotDot(entry->d_name))
            continue;
        PosixDirectoryEntry visited(stream.fd(), entry->d_name, recordedType(entry->d_type));
        if (!visit(visited))
            return;
    }
}

bool PosixDirectoryReader::isDirectory(const QByteArray &path) const
{
    // fileStatus follows links, so a link to a directory counts as one.
    const std::optional<FileStatus> status = fileStatus(path);
    return status && status->type == FileType::Directory;
}

} // namespace pelkora

#include "platform/linux/DirectoryReader.h"

#include "platform/linux/FileStatus.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace pelkora {
namespace {

// Opens a directory without following into anything that is not one.
class DirectoryStream {
public:
    explicit DirectoryStream(const QByteArray &path)
    {
        const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            dir_ = ::fdopendir(fd);
            if (!dir_)
                ::close(fd);
        }
    }
    ~DirectoryStream()
    {
        if (dir_)
            ::closedir(dir_);
    }
    DirectoryStream(const DirectoryStream &) = delete;
    DirectoryStream &operator=(const DirectoryStream &) = delete;

    dirent *next() { return dir_ ? ::readdir(dir_) : nullptr; }
    int fd() const { return dir_ ? ::dirfd(dir_) : -1; }

private:
    DIR *dir_ = nullptr;
};

bool isDotOrDotDot(const char *name)
{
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
    if (recordedType_)
        return recordedType_;
    const std::optional<FileStatus> target = status();
    return target ? std::optional<FileType>(target->type) : std::nullopt;
}

std::optional<FileStatus> PosixDirectoryEntry::status()
{
    if (!statusRead_) {
        status_ = fileStatusAt(directoryFd_, name_);
        statusRead_ = true;
    }
    return status_;
}

} // namespace

void PosixDirectoryReader::read(const QByteArray &path, const std::function<void(DirectoryEntry &)> &visit) const
{
    DirectoryStream stream(path);
    while (const dirent *entry = stream.next()) {
        if (isDotOrDotDot(entry->d_name))
            continue;
        PosixDirectoryEntry visited(stream.fd(), entry->d_name, recordedType(entry->d_type));
        visit(visited);
    }
}

bool PosixDirectoryReader::isDirectory(const QByteArray &path) const
{
    const std::optional<FileStatus> status = fileStatus(path);
    return status && status->type == FileType::Directory;
}

} // namespace pelkora

#pragma once

#include "platform/FileReader.h"

#include <QByteArray>

namespace pelkora {

// A regular file opened for reading by a byte path. Anything else (a FIFO, a
// device, a directory, a link to one of those) is refused without blocking,
// and nothing is read from it.
class RegularFile final : public OpenFile {
public:
    static RegularFile open(const QByteArray &path);

    RegularFile() = default;
    RegularFile(RegularFile &&other) noexcept;
    RegularFile &operator=(RegularFile &&other) noexcept;
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;
    ~RegularFile() override;

    bool isOpen() const { return fd_ >= 0; }
    qint64 size() const { return size_; }
    // Reads up to size bytes; 0 at the end, -1 on an error.
    qint64 read(char *data, qint64 size) override;
    // Reads the whole file when it holds at most limit bytes.
    bool readAll(QByteArray &out, qint64 limit) { return readWholeFile(*this, out, limit); }

private:
    explicit RegularFile(int fd, qint64 size) : fd_(fd), size_(size) {}
    int fd_ = -1;
    qint64 size_ = 0;
};

// Write or read every byte, going on after signals; false with errno set on
// an error or an early end (EIO). Safe to call between fork and exec.
bool writeFully(int fd, const void *data, size_t size);
bool readFully(int fd, void *data, size_t size);

} // namespace pelkora

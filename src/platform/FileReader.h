#pragma once

#include <QByteArray>

#include <functional>
#include <memory>

namespace pelkora {

// A file opened by FileReader.
class OpenFile {
public:
    virtual ~OpenFile() = default;
    // Reads up to size bytes; 0 at the end, -1 on an error.
    virtual qint64 read(char *data, qint64 size) = 0;
};

// Opens the files the preview shows. The preview calls it from threads of
// its own, so that a file system that hangs cannot hang the window: an
// implementation is safe to use from any thread, and an OpenFile does not
// need its reader once it is open.
class FileReader {
public:
    virtual ~FileReader() = default;
    // A regular file opened for reading by a byte path, or nullptr for
    // anything else; a FIFO or a device is refused without blocking.
    virtual std::unique_ptr<OpenFile> open(const QByteArray &path) = 0;
};

// Reads the whole file into out when it holds at most limit bytes, reading
// no more than limit + 1 bytes; false on an error or a larger file, and
// once keepGoing, asked between blocks, says no.
bool readWholeFile(OpenFile &file, QByteArray &out, qint64 limit, const std::function<bool()> &keepGoing = {});

} // namespace pelkora

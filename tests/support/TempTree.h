#pragma once

#include <QByteArray>
#include <QTemporaryDir>

namespace pelkora::testing {

// A temporary directory to build small file trees in, by byte names.
class TempTree {
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree &) = delete;
    TempTree &operator=(const TempTree &) = delete;
    QByteArray path() const;
    QByteArray path(const QByteArray &relative) const;
    // Writes a file (creating its folders) and gives its full path.
    QByteArray file(const QByteArray &relative, const QByteArray &content = {}) const;
    QByteArray folder(const QByteArray &relative) const;
    QByteArray link(const QByteArray &relative, const QByteArray &target) const;
    QByteArray fifo(const QByteArray &relative) const;
    void chmod(const QByteArray &relative, unsigned mode) const;

private:
    QTemporaryDir dir_;
};

} // namespace pelkora::testing

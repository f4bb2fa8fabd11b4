#pragma once

#include <QByteArray>

#include <functional>

namespace pelkora {

// Tells when files come, go, are renamed or change their attributes in one
// watched folder.
class FolderWatch {
public:
    virtual ~FolderWatch() = default;
    // Watches the folder at path instead of any before; changed runs on the
    // window's thread after changes seen there. An empty path watches
    // nothing. Setting up the watch never waits on the folder's file system.
    virtual void watch(const QByteArray &path, std::function<void()> changed) = 0;
};

} // namespace pelkora

#pragma once

#include <QByteArray>

#include <optional>

namespace pelkora {

// The directory a stored program is started in: everything before the last
// "/" that comes before the path's final character. A program in the root
// ("/game") starts in "/"; a path without such a "/" names no directory and
// the current one stays.
std::optional<QByteArray> launchDirectory(const QByteArray &path);

} // namespace pelkora

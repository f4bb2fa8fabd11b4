#pragma once

#include <QByteArray>

#include <vector>

namespace pelkora {

// The MIME type other programs exchange dragged files in.
inline constexpr char kUriListType[] = "text/uri-list";

// A text/uri-list of file URLs for byte paths, one a line, every byte that
// is not plain ASCII in a URL percent-encoded: names that are not UTF-8 reach
// the other program as they are on disk.
QByteArray fileUriList(const std::vector<QByteArray> &paths);

// The local paths of a text/uri-list from another program, in its order:
// file URLs of this machine (no host, or "localhost") with a plain absolute
// path (no "." or ".." parts, no NUL), a trailing "/" dropped. Comments and
// anything else are skipped.
std::vector<QByteArray> localPathsOfUriList(const QByteArray &uriList);

} // namespace pelkora

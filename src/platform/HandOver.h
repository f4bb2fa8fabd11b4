#pragma once

#include <QByteArray>

#include <optional>

namespace pelkora {

// What a later start hands to the running window: the folder to open and,
// when that start was given a file, the name of the file to choose there.
struct HandOver {
    QByteArray folder;
    QByteArray chosenName;

    bool operator==(const HandOver &) const = default;
};

// The one message of the hand-over channel: "PKH1", then the folder and the
// name, each as its length in four bytes (most significant first) and its
// bytes. Whatever arrives is checked against the limits before it is kept.
namespace HandOverFrame {
inline constexpr qsizetype kMaxFolderBytes = 4096;  // the longest path the system opens
inline constexpr qsizetype kMaxNameBytes = 255;     // the longest file name
inline constexpr qsizetype kMaxBytes = 4 + 4 + kMaxFolderBytes + 4 + kMaxNameBytes;
// The answer of the running window once it has taken a whole message.
inline constexpr char kTaken = 'A';
} // namespace HandOverFrame

// Nothing when the hand-over breaks a limit: a folder that is not absolute
// or too long, a name with a "/", "." or "..", a NUL byte anywhere.
std::optional<QByteArray> encodeHandOver(const HandOver &handOver);

enum class FrameRead { Incomplete, Complete, Invalid };
// Reads the bytes received so far. Incomplete while they can still become a
// message, Invalid as soon as they cannot (more bytes than one message
// included); handOver is set only when Complete.
FrameRead decodeHandOver(const QByteArray &received, HandOver &handOver);

} // namespace pelkora

/*
 * Writes and checks the message that passes a folder and an optional file name to the running
 * window. Encoding and decoding apply the same two validity tests, so what one builds the other
 * accepts. The decoder keeps no state: each call starts again at the first byte, so its caller
 * must pass everything received so far, not just the newest bytes.
 */
#include "platform/HandOver.h"

namespace pelkora {
namespace {

constexpr char kMagic[] = "PKH1";
constexpr qsizetype kMagicBytes = 4;
constexpr qsizetype kLengthBytes = 4;

bool validFolder(const QByteArray &folder)
{
    return folder.startsWith('/') && folder.size() <= HandOverFrame::kMaxFolderBytes && !folder.contains('\0');
}

bool validName(const QByteArray &name)
{
    // An empty name passes: it means that no file is to be chosen.
    return name.size() <= HandOverFrame::kMaxNameBytes && !name.contains('/') && !name.contains('\0')
           && name != "." && name != "..";
}

void appendLength(QByteArray &out, qsizetype length)
{
    // A length of 300 is written as the bytes 0, 0, 1, 44.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((quint32(length) >> shift) & 0xff));
}

quint32 lengthAt(const QByteArray &bytes, qsizetype at)
{
    quint32 length = 0;
    // Without the cast to quint8, a byte of 0x80 or more could be sign-extended and spoil the
    // higher bits.
    for (qsizetype i = 0; i < kLengthBytes; ++i)
        length = (length << 8) | quint8(bytes[at + i]);
    return length;
}

// Reads one length-prefixed field at `at`; false when the bytes cannot hold it.
FrameRead readField(const QByteArray &bytes, qsizetype &at, qsizetype limit, QByteArray &field)
{
    if (bytes.size() < at + kLengthBytes)
        return FrameRead::Incomplete;
    const quint32 length = lengthAt(bytes, at);
    // Tested before the field's bytes are awaited, so an oversized length is refused at once
    // instead of being Incomplete.
    if (length > quint32(limit))
        return FrameRead::Invalid;
    if (bytes.size() < at + kLengthBytes + qsizetype(length))
        return FrameRead::Incomplete;
    field = bytes.mid(at + kLengthBytes, qsizetype(length));
    at += kLengthBytes + qsizetype(length);
    return FrameRead::Complete;
}

} // namespace

std::optional<QByteArray> encodeHandOver(const HandOver &handOver)
{
    if (!validFolder(handOver.folder) || !validName(handOver.chosenName))
        return std::nullopt;
    QByteArray out(kMagic, kMagicBytes);
    appendLength(out, handOver.folder.size());
    out.append(handOver.folder);
    appendLength(out, handOver.chosenName.size());
    out.append(handOver.chosenName);
    return out;
}

FrameRead decodeHandOver(const QByteArray &received, HandOver &handOver)
{
    // Works on a partial start as well: "PK" passes here and is Incomplete below, while "PX" is
    // Invalid already.
    if (!QByteArray(kMagic, kMagicBytes).startsWith(received.left(kMagicBytes)))
        return FrameRead::Invalid;
    if (received.size() < kMagicBytes)
        return FrameRead::Incomplete;
    qsizetype at = kMagicBytes;
    HandOver read;
    for (auto [field, limit] : {std::pair{&read.folder, HandOverFrame::kMaxFolderBytes},
                                std::pair{&read.chosenName, HandOverFrame::kMaxNameBytes}}) {
        const FrameRead state = readField(received, at, limit, *field);
        if (state != FrameRead::Complete)
            return state;
    }
    if (at != received.size() || !validFolder(read.folder) || !validName(read.chosenName))
        return FrameRead::Invalid;
    handOver = std::move(read);
    return FrameRead::Complete;
}

} // namespace pelkora

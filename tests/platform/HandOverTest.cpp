/*
 * Checks the byte message that carries a folder and a chosen name, in both directions. Messages
 * within the limits are encoded, then decoded from each shorter prefix and from the whole.
 * Messages that break a rule are built by hand with the helpers below, because the encoder refuses
 * to produce them.
 */
#include "platform/HandOver.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace pelkora {
namespace {

// The length is passed apart from the bytes so that a test can announce a size it doesn't deliver.
// It is written high byte first: 258 becomes 00 00 01 02.
QByteArray field(const QByteArray &bytes, quint32 length)
{
    QByteArray out;
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((length >> shift) & 0xff));
    return out + bytes;
}

QByteArray frame(const QByteArray &folder, const QByteArray &name)
{
    return "PKH1" + field(folder, quint32(folder.size())) + field(name, quint32(name.size()));
}

TEST(HandOver, WhatIsSentArrivesWholeAndEveryPartIsIncomplete)
{
    // The last case sits exactly on both limits: the slash and kMaxFolderBytes - 1 letters fill
    // the folder, and the name has its full kMaxNameBytes.
    const HandOver cases[] = {
        {"/", ""},
        {"/home/a b", "-rf notes.txt"},
        {"/t/caf\xff", "\xfe"},
        {'/' + QByteArray(HandOverFrame::kMaxFolderBytes - 1, 'f'), QByteArray(HandOverFrame::kMaxNameBytes, 'n')},
    };
    for (const HandOver &sent : cases) {
        const std::optional<QByteArray> bytes = encodeHandOver(sent);
        ASSERT_TRUE(bytes) << sent.folder.constData();
        EXPECT_LE(bytes->size(), HandOverFrame::kMaxBytes);
        HandOver got;
        // Starts at zero bytes, so a reader that has received nothing yet is also told to wait,
        // not to give up.
        for (qsizetype size = 0; size < bytes->size(); ++size)
            ASSERT_EQ(decodeHandOver(bytes->left(size), got), FrameRead::Incomplete) << size;
        ASSERT_EQ(decodeHandOver(*bytes, got), FrameRead::Complete);
        EXPECT_EQ(got, sent);
    }
}

TEST(HandOver, NothingOutsideTheLimitsIsSent)
{
    // A folder must be absolute; a name must be a single path component other than the dot
    // entries. Neither may hold a zero byte or exceed its limit by even one byte.
    const HandOver cases[] = {
        {"", ""},
        {"relative/folder", ""},
        {QByteArray("/a\0b", 4), ""},
        {'/' + QByteArray(HandOverFrame::kMaxFolderBytes, 'f'), ""},
        {"/a", "b/c"},
        {"/a", "."},
        {"/a", ".."},
        {"/a", QByteArray("n\0", 2)},
        {"/a", QByteArray(HandOverFrame::kMaxNameBytes + 1, 'n')},
    };
    for (const HandOver &c : cases)
        EXPECT_FALSE(encodeHandOver(c)) << c.folder.constData() << " " << c.chosenName.constData();
}

TEST(HandOver, WhatCannotBeAMessageIsRejectedAtOnce)
{
    const QByteArray cases[] = {
        "PKH2",
        "X",
        // A length over the limit is refused before its bytes come.
        "PKH1" + field({}, HandOverFrame::kMaxFolderBytes + 1),
        frame("/a", {}).chopped(4) + field({}, HandOverFrame::kMaxNameBytes + 1),
        frame("/a", "b") + 'x',
        frame("a", "b"),
        frame("/a", ".."),
        frame(QByteArray("/a\0", 3), ""),
    };
    for (const QByteArray &bytes : cases) {
        // Filled beforehand to show that a rejected message leaves the caller's value as it was.
        HandOver got{"/kept", "kept"};
        EXPECT_EQ(decodeHandOver(bytes, got), FrameRead::Invalid) << bytes.toHex().constData();
        EXPECT_EQ(got, (HandOver{"/kept", "kept"}));
    }
}

} // namespace
} // namespace pelkora

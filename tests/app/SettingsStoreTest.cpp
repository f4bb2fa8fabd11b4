#include "app/SettingsStore.h"
#include "platform/linux/PosixFileCalls.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace pelkora {
namespace {

// Whatever a settings file holds, what the store writes for it reads back
// as the same bytes, and keys the program does not know are kept.
TEST(SettingsStore, WhatItWritesReadsBackTheSame)
{
    QTemporaryDir dir;
    PosixFileCalls calls;
    int files = 0;
    const auto bytesOf = [&](const QByteArray &content) {
        const QString path = dir.filePath(QStringLiteral("%1.conf").arg(++files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        return SettingsStore(path, calls).fileBytes();
    };
    const QByteArray written = bytesOf("[Settings]\nCustom=kept\nEnds%20in/=1\nDoubled//key=2\nHidden%2i=3\n");
    EXPECT_EQ(bytesOf(written), written);
    EXPECT_TRUE(written.contains("Custom=kept"));
    EXPECT_TRUE(written.contains("Hidden%252i=3"));
    // A fuzzer's find: an empty key, and "/", which QSettings reads as that same key.
    const QByteArray emptyKeys = bytesOf("=\n/=");
    EXPECT_EQ(bytesOf(emptyKeys), emptyKeys);
}

} // namespace
} // namespace pelkora

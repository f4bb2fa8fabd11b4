// Feeds arbitrary bytes to the metafile renderer, and to the bitmap decoder
// as the bitmap of a metafile record.

#include "picture/wmf/DibImage.h"
#include "picture/wmf/MetafileRenderer.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Text drawing needs the font database of a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    pelkora::renderMetafile(bytes);
    // Qt's reader stays within what it is given, so a bitmap whose colour
    // table or pixels lie past its bytes would go unseen: it must be refused.
    const std::optional<pelkora::wmf::DibInfo> info = pelkora::wmf::readDibInfo(bytes);
    if (info && info->pixelOffset > bytes.size())
        __builtin_trap();
    pelkora::wmf::decodeDib(bytes);
    return 0;
}

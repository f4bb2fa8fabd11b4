// Feeds arbitrary bytes to the metafile renderer.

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
    pelkora::renderMetafile(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}

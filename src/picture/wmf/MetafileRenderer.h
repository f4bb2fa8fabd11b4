#pragma once

#include <QByteArray>
#include <QImage>

namespace pelkora {

// Renders a Windows metafile (placeable or plain) at its own size.
// A file that cannot be rendered gives a null image.
QImage renderMetafile(const QByteArray &bytes);

} // namespace pelkora

#pragma once

#include <QByteArrayView>
#include <QString>

namespace pelkora {

// Decodes 8-bit text of the Windows Western code page. The five codes it
// leaves undefined keep their C1 control characters, as Windows does.
QString fromWindows1252(QByteArrayView bytes);

} // namespace pelkora

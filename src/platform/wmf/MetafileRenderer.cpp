/*
 * Gives back a null image whatever bytes it is handed.
 */
#include "platform/wmf/MetafileRenderer.h"

namespace pelkora {

QImage renderMetafile(const QByteArray &)
{
    return {};
}

} // namespace pelkora

#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

namespace pelkora {

// The bytes of an INI file in the form QSettings reads, for values as
// QSettings has read them (keys "Section/key"; a key without a section goes
// under [General]). The file is built in memory so that it reaches the disk
// only through a writer that checks every step.
QByteArray settingsFileBytes(const QMap<QString, QVariant> &values);

} // namespace pelkora

#include "app/SettingsStore.h"

#include "platform/linux/PosixFiles.h"
#include "state/SettingsFileFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace pelkora {

SettingsStore::SettingsStore(QString filePath, FileCalls &calls) : filePath_(std::move(filePath)), calls_(calls)
{
    // QSettings would wait for good to open a FIFO: it reads only a regular
    // file, and anything else in its place cannot be read.
    if (QFileInfo::exists(filePath_) && !RegularFile::open(QFile::encodeName(filePath_)).isOpen()) {
        readFailed_ = true;
        return;
    }
    const QSettings file(filePath_, QSettings::IniFormat);
    for (const QString &key : file.allKeys()) {
        // A key with a trailing or doubled "/" is listed but has no value
        // QSettings can look up, so no written form would read back as it.
        // "/" alone is looked up as the empty key of a line "=", whose value
        // it then gives, so it is found, yet written it reads back as that key.
        if (file.contains(key) && !key.endsWith(QLatin1Char('/')))
            values_.insert(key, file.value(key));
    }
    readFailed_ = file.status() == QSettings::AccessError;
}

void SettingsStore::startAfresh()
{
    values_.clear();
    changed_ = true;
    readFailed_ = false;
}

QString SettingsStore::qualified(const QString &key)
{
    return QStringLiteral("Settings/") + key;
}

QString SettingsStore::get(const QString &key, const QString &defaultValue) const
{
    const auto it = values_.constFind(qualified(key));
    return it == values_.constEnd() ? defaultValue : it->toString();
}

void SettingsStore::save(const QString &key, const QString &value)
{
    const QString name = qualified(key);
    if (values_.value(name).toString() == value && values_.contains(name))
        return;
    values_.insert(name, value);
    changed_ = true;
}

void SettingsStore::remove(const QString &key)
{
    changed_ |= values_.remove(qualified(key)) > 0;
}

FileReplacement SettingsStore::commit()
{
    if (!changed_)
        return {FileReplacement::Replaced, {}};
    FileReplacement written = replaceFile(calls_, filePath_, fileBytes());
    if (written.outcome != FileReplacement::Unchanged)
        changed_ = false;
    return written;
}

QByteArray SettingsStore::fileBytes() const
{
    return settingsFileBytes(values_);
}

} // namespace pelkora

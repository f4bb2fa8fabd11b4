#include "app/SettingsStore.h"

#include "app/DurableFile.h"

#include <QFile>
#include <QSettings>

namespace pelkora {

SettingsStore::SettingsStore(QString filePath) : filePath_(std::move(filePath))
{
    const QSettings file(filePath_, QSettings::IniFormat);
    for (const QString &key : file.allKeys())
        values_.insert(key, file.value(key));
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

bool SettingsStore::commit(QString *error)
{
    if (!changed_)
        return true;
    const QString temporary = filePath_ + QStringLiteral(".new");
    QFile::remove(temporary);
    {
        QSettings file(temporary, QSettings::IniFormat);
        // QSettings caches files by name; start from nothing whatever it remembers.
        file.clear();
        for (auto it = values_.constBegin(); it != values_.constEnd(); ++it)
            file.setValue(it.key(), it.value());
        file.sync();
        if (file.status() != QSettings::NoError) {
            QFile::remove(temporary);
            if (error)
                *error = QStringLiteral("%1 cannot be written").arg(filePath_);
            return false;
        }
    }
    // QSettings writes no file at all for an empty store; an empty file says it.
    if (!QFile::exists(temporary)) {
        QFile empty(temporary);
        if (!empty.open(QIODevice::WriteOnly)) {
            if (error)
                *error = QStringLiteral("%1 cannot be written").arg(filePath_);
            return false;
        }
    }
    if (!replaceFileDurably(temporary, filePath_, error))
        return false;
    changed_ = false;
    return true;
}

} // namespace pelkora

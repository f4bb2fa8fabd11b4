#pragma once

#include "platform/linux/DurableFile.h"

#include <QMap>
#include <QString>
#include <QVariant>

namespace pelkora {

class FileCalls;

// The program's options in an INI file (QSettings' format), section
// "Settings". Changes stay in memory until commit(), which replaces the file
// durably; keys and sections the program does not know are kept.
class SettingsStore {
public:
    SettingsStore(QString filePath, FileCalls &calls);

    // The stored value, or defaultValue when the key is absent.
    QString get(const QString &key, const QString &defaultValue) const;
    void save(const QString &key, const QString &value);
    void remove(const QString &key);

    // The file is there but could not be read: its options are not in memory.
    bool readFailed() const { return readFailed_; }
    // The unreadable file has been put aside: the store starts empty and
    // writes a fresh file at the next commit.
    void startAfresh();

    // Writes the file when anything changed; an Unchanged file keeps what it held.
    FileReplacement commit();

    // The file as commit() writes it.
    QByteArray fileBytes() const;
    const QString &filePath() const { return filePath_; }

private:
    static QString qualified(const QString &key);

    QString filePath_;
    FileCalls &calls_;
    QMap<QString, QVariant> values_;  // every key of the file, "Section/key"
    bool changed_ = false;
    bool readFailed_ = false;
};

} // namespace pelkora

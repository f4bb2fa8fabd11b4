#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

namespace pelkora {

// The program's options in an INI file (QSettings' format), section
// "Settings". Changes stay in memory until commit(), which replaces the file
// durably; keys and sections the program does not know are kept.
class SettingsStore {
public:
    explicit SettingsStore(QString filePath);

    // The stored value, or defaultValue when the key is absent.
    QString get(const QString &key, const QString &defaultValue) const;
    void save(const QString &key, const QString &value);
    void remove(const QString &key);

    // Writes the file when anything changed; false, with the reason, when it cannot.
    bool commit(QString *error);

    const QString &filePath() const { return filePath_; }

private:
    static QString qualified(const QString &key);

    QString filePath_;
    QMap<QString, QVariant> values_;  // every key of the file, "Section/key"
    bool changed_ = false;
};

} // namespace pelkora

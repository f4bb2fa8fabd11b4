#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <string_view>
#include <vector>

namespace pelkora {

// A ";"-separated list of wildcard patterns ("*.txt;*.doc"). "*" matches any
// run of characters, "?" one character, letters match regardless of case,
// and a pattern ending in ".*" also matches names without a dot, so "*.*"
// matches every file.
class FilePatterns {
public:
    explicit FilePatterns(const QString &text = QStringLiteral("*.*"));

    const QString &text() const { return text_; }
    bool matches(QByteArrayView fileName) const;

private:
    QString text_;
    std::vector<QByteArray> asciiPatterns_;  // lower-cased, for ASCII names
    std::vector<QString> unicodePatterns_;   // for names that are not ASCII
    bool matchesEverything_ = false;
};

// Matches one lower-cased ASCII pattern against a name, ignoring the case of
// the name's ASCII letters.
bool wildcardMatch(std::string_view pattern, std::string_view name);

} // namespace pelkora

/*
 * Splits a semicolon-separated text into patterns and matches file names against them. ASCII names
 * are compared as bytes with the lower-cased ASCII patterns, without building a QString; other
 * names are decoded from UTF-8 and compared by code point after Unicode case folding. Both ways
 * share one matcher template, and both try a pattern ending in ".*" again without those two
 * characters when the name has no dot.
 */
#include "state/FilePatterns.h"

#include <QStringList>

namespace pelkora {
namespace {

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

QByteArray asciiLower(const QByteArray &bytes)
{
    QByteArray lower = bytes;
    for (char &c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return lower;
}

// Borrows the bytes, so the array must outlive the view.
std::string_view view(QByteArrayView bytes)
{
    return {bytes.constData(), size_t(bytes.size())};
}

// Greedy matching with one backtrack point: linear in practice, never exponential.
// Folds ASCII letters of the name as it is read; patterns are folded already.
inline char foldAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
// Nothing to fold here: foldedCodePoints has already folded both sides.
inline char32_t foldAscii(char32_t c)
{
    return c;
}

template <typename Char>
bool matchWildcard(std::basic_string_view<Char> pattern, std::basic_string_view<Char> name)
{
    constexpr auto npos = std::basic_string_view<Char>::npos;
    size_t p = 0, n = 0, starP = npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == Char('?') || pattern[p] == foldAscii(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == Char('*')) {
            starP = p++;
            starN = n;
        } else if (starP != npos) {
            // On a mismatch the latest star takes one more character and matching resumes after
            // it: "*ab" on "aab" fails at the second "a", restarts from name index 1 and succeeds.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up, and leftover stars may match nothing, so "a*" accepts "a".
    while (p < pattern.size() && pattern[p] == Char('*'))
        ++p;
    return p == pattern.size();
}

bool wildcardMatchCodePoints(const std::u32string &pattern, const std::u32string &name)
{
    return matchWildcard<char32_t>(pattern, name);
}

// Code points rather than UTF-16 units, so that "?" takes one whole character outside the basic
// plane too.
std::u32string foldedCodePoints(const QString &text)
{
    const QList<uint> ucs4 = text.toCaseFolded().toUcs4();
    return std::u32string(ucs4.begin(), ucs4.end());
}

bool matchesWithDotRule(const QString &pattern, const QString &name)
{
    const std::u32string n = foldedCodePoints(name);
    if (wildcardMatchCodePoints(foldedCodePoints(pattern), n))
        return true;
    return pattern.endsWith(QLatin1String(".*")) && !name.contains(QLatin1Char('.'))
           && wildcardMatchCodePoints(foldedCodePoints(pattern.chopped(2)), n);
}

} // namespace

bool wildcardMatch(std::string_view pattern, std::string_view name)
{
    return matchWildcard<char>(pattern, name);
}

FilePatterns::FilePatterns(const QString &text) : text_(text)
{
    for (const QString &part : text.split(QLatin1Char(';'))) {
        const QString pattern = part.trimmed();
        // "*.txt;" gives one pattern; a text with no pattern at all matches no file.
        if (pattern.isEmpty())
            continue;
        // ASCII patterns are kept here as well, since "*.txt" must also match names that are not
        // ASCII.
        unicodePatterns_.push_back(pattern);
        const QByteArray utf8 = pattern.toUtf8();
        if (isAscii(utf8))
            asciiPatterns_.push_back(asciiLower(utf8));
        if (pattern == QLatin1String("*") || pattern == QLatin1String("*.*"))
            matchesEverything_ = true;
    }
}

bool FilePatterns::matches(QByteArrayView fileName) const
{
    if (matchesEverything_)
        return true;
    if (isAscii(fileName)) {
        const std::string_view name = view(fileName);
        const bool hasDot = name.find('.') != std::string_view::npos;
        for (const QByteArray &pattern : asciiPatterns_) {
            if (wildcardMatch(view(pattern), name))
                return true;
            // The chopped copy lives until the end of this condition, long enough for the view
            // into it.
            if (!hasDot && pattern.endsWith(".*") && wildcardMatch(view(pattern.chopped(2)), name))
                return true;
        }
        // A pattern with a non-ASCII letter cannot match an ASCII name.
        return false;
    }
    // Invalid UTF-8 becomes replacement characters, so such a name can still match a wildcard.
    const QString name = QString::fromUtf8(fileName);
    for (const QString &pattern : unicodePatterns_) {
        if (matchesWithDotRule(pattern, name))
            return true;
    }
    return false;
}

} // namespace pelkora

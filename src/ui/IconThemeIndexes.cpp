/*
 * The constructor starts a thread that opens the indexes of the given theme, its fallback and
 * hicolor, parents included, and publishes the list of files through a shared future. The thread
 * then waits, its settings objects still open, until letGo() or the destructor fulfils the release
 * promise. readFiles() blocks only until the list is published, not until the release.
 */
#include "ui/IconThemeIndexes.h"

#include <QFileInfo>
#include <QIcon>
#include <QSettings>

#include <memory>
#include <utility>
#include <vector>

namespace pelkora {
namespace {

// Qt takes a theme's index from the first folder of the search paths that has one.
QString indexFile(const QString &theme, const QStringList &searchPaths)
{
    for (const QString &folder : searchPaths) {
        const QString file = folder + QLatin1Char('/') + theme + QStringLiteral("/index.theme");
        if (QFileInfo::exists(file))
            return file;
    }
    return {};
}

class IndexReading {
public:
    explicit IndexReading(const QStringList &searchPaths) : searchPaths_(searchPaths) {}

    // The theme, then each theme it inherits, as Qt looks an icon up.
    void readTheme(const QString &theme)
    {
        // Ends loops of themes that inherit each other and skips repeats: when the main theme
        // inherits hicolor, the later turn for hicolor does nothing.
        if (theme.isEmpty() || seen_.contains(theme))
            return;
        seen_ << theme;
        const QString file = indexFile(theme, searchPaths_);
        if (file.isEmpty())
            return;
        auto index = std::make_unique<QSettings>(file, QSettings::IniFormat);
        // Each folder's section is read when first asked for.
        for (const QString &key : index->allKeys())
            (void)index->value(key);
        const QStringList inherited = index->value(QStringLiteral("Icon Theme/Inherits")).toStringList();
        files_ << file;
        held_.push_back(std::move(index));
        for (const QString &parent : inherited)
            readTheme(parent.trimmed());
    }

    QStringList files() const { return files_; }

private:
    QStringList searchPaths_;
    QStringList seen_;
    QStringList files_;
    std::vector<std::unique_ptr<QSettings>> held_;
};

} // namespace

IconThemeIndexes::Themes IconThemeIndexes::current()
{
    return {QIcon::themeName(), QIcon::fallbackThemeName(), QIcon::themeSearchPaths()};
}

IconThemeIndexes::IconThemeIndexes(Themes themes)
{
    std::promise<QStringList> read;
    read_ = read.get_future().share();
    reader_ = std::thread([themes = std::move(themes), read = std::move(read),
                           released = release_.get_future()]() mutable {
        IndexReading reading(themes.searchPaths);
        // Every lookup ends in hicolor.
        for (const QString &theme : {themes.name, themes.fallback, QStringLiteral("hicolor")})
            reading.readTheme(theme);
        // Published before the wait, so readFiles() can return while reading keeps its settings
        // objects alive in this scope.
        read.set_value(reading.files());
        released.wait();
    });
}

IconThemeIndexes::~IconThemeIndexes()
{
    // Must come before the join, since the thread ends only after the release.
    letGo();
    reader_.join();
}

void IconThemeIndexes::letGo()
{
    // A promise takes its value once and throws on a second, so the destructor may follow an
    // explicit letGo().
    if (!std::exchange(letGo_, true))
        release_.set_value();
}

QStringList IconThemeIndexes::readFiles() const
{
    return read_.get();
}

} // namespace pelkora

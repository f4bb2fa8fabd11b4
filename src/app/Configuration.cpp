#include "app/Configuration.h"

#include "app/MainWindow.h"
#include "platform/ConfigFolder.h"
#include "platform/FileCalls.h"
#include "platform/MessageBoxes.h"
#include "platform/linux/DurableFile.h"
#include "platform/linux/PosixFiles.h"
#include "state/ListingFormat.h"
#include "state/ListingMerge.h"
#include "state/ProgramState.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>

namespace pelkora {
namespace {

// Renames a damaged file to its name with ".bad": nothing when it was kept
// so, else why not. A rename needs no right to read, and the newest damaged
// file replaces an older one.
std::optional<QString> keepAside(FileCalls &calls, const QString &path)
{
    if (calls.rename(QFile::encodeName(path).constData(), QFile::encodeName(path + QStringLiteral(".bad")).constData())
        == 0)
        return std::nullopt;
    return qt_error_string(errno);
}

bool isThere(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

QString Configuration::listingFilePath(const QString &folder)
{
    return folder + QStringLiteral("/Pelkora.ini");
}

QString Configuration::settingsFilePath(const QString &folder)
{
    return folder + QStringLiteral("/Pelkora.conf");
}

Configuration::Configuration(SettingsControls controls, ProgramState &state, Services services)
    : state_(state), services_(services), saveSettingsMark_(*controls.main.mnuSaveSettings),
      store_(settingsFilePath(services.config.path()), services.files), settings_(controls, state)
{
    // What saves killed before their rename left goes now, not only at the next save.
    removeLeftTemporaries(state_.listingFilePath);
    removeLeftTemporaries(store_.filePath());
}

bool Configuration::readListingFile()
{
    const QString path = state_.listingFilePath;
    // The first run, or the file was deleted by hand.
    if (!isThere(path) && resetConfiguration().listing.outcome == FileReplacement::Unchanged) {
        fault_ = tr("%1 is missing.").arg(path);
        return false;
    }
    // A file that is there but cannot be read (no permission, an I/O error,
    // not a regular file, too large) is as corrupt as a damaged one: the list
    // it holds must not be replaced by an empty one at the next save.
    QByteArray bytes;
    RegularFile file = RegularFile::open(QFile::encodeName(path));
    if (!file.isOpen() || !file.readAll(bytes, kMaxListingBytes)) {
        fault_ = tr("%1 cannot be read.").arg(path);
        return false;
    }
    seenListing_ = bytes;
    const bool whole = readListing(bytes, state_.selectionList);
    if (!whole)
        fault_ = tr("%1 does not hold a list the program can read.").arg(path);
    return whole;
}

bool Configuration::loadSettings()
{
    // Options that cannot be read must not be replaced by the first settings
    // at the next save.
    if (store_.readFailed()) {
        fault_ = tr("%1 cannot be read.").arg(store_.filePath());
        return false;
    }
    const std::optional<QString> failed = settings_.load(store_);
    if (failed)
        fault_ = tr("The stored value of \"%1\" cannot be used.").arg(*failed);
    return !failed;
}

void Configuration::saveAllSettings()
{
    if (!saveSettingsMark_.isChecked())
        return;
    keepWhatAnotherCopySaved();
    const QByteArray listing = listingBytes(state_.selectionList.entries());
    if (listing.size() > kMaxListingBytes) {
        return reportSaveFailure(tr("The stored programs need more than the %1 MiB a listing file may "
                                    "hold. Nothing was saved; the stored programs and the options keep "
                                    "what was saved before.")
                                     .arg(kMaxListingBytes >> 20));
    }
    const FileReplacement programs = replaceFile(services_.files, state_.listingFilePath, listing);
    if (programs.outcome == FileReplacement::Unchanged) {
        return reportSaveFailure(programs.reason
                                 + tr(". Nothing was saved; the stored programs and the options keep "
                                      "what was saved before."));
    }
    seenListing_ = listing;
    settings_.save(store_);
    const FileReplacement options = store_.commit();
    if (programs.outcome == FileReplacement::Replaced && options.outcome == FileReplacement::Replaced)
        return;
    const auto saved = [](const QString &what, const FileReplacement &result) {
        switch (result.outcome) {
        case FileReplacement::Replaced:
            return tr("The %1 were saved.").arg(what);
        case FileReplacement::ReplacedNotDurable:
            return tr("The %1 were saved, but %2: they may be lost if the computer stops now.")
                .arg(what, result.reason);
        case FileReplacement::Unchanged:
            break;
        }
        return tr("The %1 were not saved (%2) and keep what was saved before.").arg(what, result.reason);
    };
    reportSaveFailure(saved(tr("stored programs"), programs) + QLatin1Char(' ') + saved(tr("options"), options));
}

void Configuration::keepWhatAnotherCopySaved()
{
    QByteArray now;
    RegularFile file = RegularFile::open(QFile::encodeName(state_.listingFilePath));
    if (!file.isOpen() || !file.readAll(now, kMaxListingBytes) || now == seenListing_)
        return;
    // A file another copy left that cannot be read adds nothing.
    SelectionList onDisk;
    if (!readListing(now, onDisk))
        return;
    SelectionList seen;
    readListing(seenListing_, seen);
    SelectionList &list = state_.selectionList;
    std::vector<SelectionEntry> merged = mergeListing(list.entries(), seen.entries(), onDisk.entries());
    if (merged == list.entries())
        return;
    list.setEntries(std::move(merged));
    list.sortByLaunchCount();
}

void Configuration::reportSaveFailure(const QString &what)
{
    services_.messages.show({tr("Unable to Save the Settings - ") + QStringLiteral("\r\n") + what,
                             tr("Pelkora - Settings"), MessageIcon::Exclamation, MessageButtons::Ok});
}

Configuration::ResetOutcome Configuration::resetConfiguration()
{
    ResetOutcome outcome{replaceFile(services_.files, state_.listingFilePath, freshListingBytes()), std::nullopt};
    if (outcome.listing.outcome != FileReplacement::Unchanged)
        seenListing_ = freshListingBytes();
    const bool anyStored = settings_.clear(store_);
    const FileReplacement options = store_.commit();
    if (anyStored)
        outcome.options = options;
    return outcome;
}

void Configuration::handleCorruptConfiguration()
{
    QStringList said{fault_};
    const auto keptAside = [&](const QString &path, const char *kept, const char *notKept) {
        const std::optional<QString> error = keepAside(services_.files, path);
        said << (error ? tr(notKept).arg(path, *error) : tr(kept).arg(path));
    };
    const auto done = [&](const FileReplacement &result, const char *made, const char *notMade) {
        said << (result.outcome == FileReplacement::Unchanged ? tr(notMade).arg(result.reason) : tr(made));
    };
    // Kept aside and reset before the message, so a quit while it is open
    // saves beside the damaged file, not over it, and the message can say
    // how far each step got.
    if (isThere(state_.listingFilePath)) {
        keptAside(state_.listingFilePath, QT_TR_NOOP("The listing file was kept as %1.bad."),
                  QT_TR_NOOP("The listing file could not be kept as %1.bad: %2."));
    }
    if (store_.readFailed()) {
        keptAside(store_.filePath(), QT_TR_NOOP("The settings file was kept as %1.bad."),
                  QT_TR_NOOP("The settings file could not be kept as %1.bad: %2."));
        store_.startAfresh();
    }
    const ResetOutcome reset = resetConfiguration();
    done(reset.listing, QT_TR_NOOP("A fresh listing file was made."), QT_TR_NOOP("No fresh listing file could be made: %1."));
    if (reset.options) {
        done(*reset.options, QT_TR_NOOP("The stored options were deleted."),
             QT_TR_NOOP("The stored options could not be deleted: %1."));
    }
    said << tr("The stored programs and options read before the fault keep their values for this run; every "
               "other option is at its first setting.");
    services_.messages.show({tr("The Configuration File is Corrupt - ") + QStringLiteral("\r\n")
                                 + said.join(QLatin1Char(' ')),
                             tr("Pelkora - Initialisation"), MessageIcon::Exclamation, MessageButtons::Ok});
}

} // namespace pelkora

#pragma once

#include "app/SettingsStore.h"
#include "app/StoredSettings.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class QAction;

namespace pelkora {

// The two stores of the program: the options in Pelkora.conf and the stored
// programs in the listing file Pelkora.ini, both in the configuration folder.
class Configuration {
    Q_DECLARE_TR_FUNCTIONS(Configuration)

public:
    Configuration(SettingsControls controls, ProgramState &state, Services services);

    // Fills the stored programs from the listing file, making a fresh file
    // when there is none; false when the file is corrupt or cannot be read.
    bool readListingFile();
    // false at the first stored value that cannot be applied.
    bool loadSettings();
    // Writes the listing file, then every option, unless "Save Settings on
    // Exit" is off; a failure is reported, a file that was not written keeps
    // what it held, and nothing is written after a listing file that failed.
    void saveAllSettings();
    // Keeps the damaged listing file as Pelkora.ini.bad, resets, and says
    // once what was found and what could and could not be done.
    void handleCorruptConfiguration();

    bool startMinimised() const { return settings_.startMinimised(); }
    static QString listingFilePath(const QString &folder);
    static QString settingsFilePath(const QString &folder);

private:
    // Where another copy saved since this one read or wrote the listing
    // file, the stored programs take in what it added.
    void keepWhatAnotherCopySaved();
    // How far a reset got.
    struct ResetOutcome {
        FileReplacement listing;
        // None when no stored option was there to delete.
        std::optional<FileReplacement> options;
    };
    // A fresh listing file and no stored options.
    ResetOutcome resetConfiguration();
    // "Unable to Save the Settings - " and what was saved and what was not.
    void reportSaveFailure(const QString &what);

    ProgramState &state_;
    Services services_;
    QAction &saveSettingsMark_;  // "Save Settings on Exit"
    SettingsStore store_;
    StoredSettings settings_;
    QString fault_;  // what the last failed read found, for the message
    QByteArray seenListing_;  // the listing file as this copy last read or wrote it
};

} // namespace pelkora

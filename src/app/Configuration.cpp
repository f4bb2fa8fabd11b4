#include "app/Configuration.h"

#include "app/DurableFile.h"
#include "app/ListingFormat.h"
#include "app/MainWindow.h"
#include "app/ProgramState.h"
#include "browser/Paths.h"
#include "platform/ConfigFolder.h"
#include "platform/MessageBoxes.h"

#include "platform/PosixFiles.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>

#include <cstdio>

namespace pelkora {

QString Configuration::listingFilePath(const QString &folder)
{
    return folder + QStringLiteral("/Pelkora.ini");
}

QString Configuration::settingsFilePath(const QString &folder)
{
    return folder + QStringLiteral("/Pelkora.conf");
}

Configuration::Configuration(ProgramContext context, ScreenLayouts &layouts)
    : context_(context), store_(settingsFilePath(context.services.config.path())), settings_(context, layouts)
{
}

bool Configuration::readListingFile()
{
    const QString path = context_.state.listingFilePath;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        resetConfiguration();
    // A file that is there but cannot be read (no permission, an I/O error,
    // not a regular file, too large) is as corrupt as a damaged one: the list
    // it holds must not be replaced by an empty one at the next save.
    QByteArray bytes;
    RegularFile file = RegularFile::open(QFile::encodeName(path));
    if (!file.isOpen() || !file.readAll(bytes, kMaxListingBytes)) {
        fault_ = QStringLiteral("%1 cannot be read.").arg(path);
        return false;
    }
    SelectionList &list = context_.state.selectionList;
    const int before = list.count();
    const bool whole = readListing(bytes, list);
    for (int i = before; i < list.count(); ++i)
        context_.main.lstSelection->addItem(displayPath(list.at(i).path));
    if (!whole)
        fault_ = QStringLiteral("%1 does not hold a list the program can read.").arg(path);
    return whole;
}

bool Configuration::loadSettings()
{
    const std::optional<QString> failed = settings_.load(store_);
    if (failed)
        fault_ = QStringLiteral("The stored value of \"%1\" cannot be used.").arg(*failed);
    return !failed;
}

void Configuration::saveAllSettings()
{
    if (!context_.main.mnuSaveSettings->isChecked())
        return;
    QString error;
    if (!writeFileDurably(context_.state.listingFilePath, listingBytes(context_.state.selectionList.entries()), &error))
        return reportSaveFailure(error);
    settings_.save(store_);
    if (!store_.commit(&error))
        reportSaveFailure(error);
}

void Configuration::reportSaveFailure(const QString &reason)
{
    context_.services.messages.show({QStringLiteral("Unable to Save the Settings - ") + QStringLiteral("\r\n") + reason
                                         + QStringLiteral(". What was saved before is unchanged."),
                                     QStringLiteral("Pelkora - Settings"), MessageIcon::Exclamation, MessageButtons::Ok});
}

void Configuration::resetConfiguration()
{
    QString error;
    writeFileDurably(context_.state.listingFilePath, freshListingBytes(), &error);
    settings_.clear(store_);
    store_.commit(&error);
}

void Configuration::handleCorruptConfiguration()
{
    const QString path = context_.state.listingFilePath;
    const QString kept = path + QStringLiteral(".bad");
    // Kept aside before the message, so a quit while it is open saves beside
    // the damaged file, not over it. A rename needs no right to read, and the
    // newest damaged file replaces an older one.
    std::rename(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData());
    context_.services.messages.show(
        {QStringLiteral("The Configuration File is Corrupt - ") + QStringLiteral("\r\n") + fault_
             + QStringLiteral(" The listing file was kept as %1, a fresh one was made and the stored options were "
                              "deleted. The stored programs and options read before the fault keep their values "
                              "for this run; every other option is at its first setting.")
                   .arg(kept),
         QStringLiteral("Pelkora - Initialisation"), MessageIcon::Exclamation, MessageButtons::Ok});
    resetConfiguration();
}

} // namespace pelkora

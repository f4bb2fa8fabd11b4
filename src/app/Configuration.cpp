#include "app/Configuration.h"

#include "app/DurableFile.h"
#include "app/ListingFormat.h"
#include "app/MainWindow.h"
#include "app/ProgramState.h"
#include "browser/Paths.h"
#include "platform/ConfigFolder.h"
#include "platform/MessageBoxes.h"

#include <QAction>
#include <QFile>
#include <QListWidget>

namespace pelkora {
namespace {

// The file is a few kilobytes; a bound keeps a strange one harmless.
constexpr qint64 kMaxListingBytes = 1 << 20;

} // namespace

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
    if (!QFile::exists(path))
        resetConfiguration();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;  // a folder that cannot be read leaves the list empty
    const QByteArray bytes = file.read(kMaxListingBytes);
    SelectionList &list = context_.state.selectionList;
    const int before = list.count();
    const bool whole = readListing(bytes, list);
    for (int i = before; i < list.count(); ++i)
        context_.main.lstSelection->addItem(displayPath(list.at(i).path));
    return whole;
}

bool Configuration::loadSettings()
{
    return settings_.load(store_);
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
    context_.services.messages.show(
        {QStringLiteral("The Configuration File is Corrupt - ") + QStringLiteral("\r\n")
             + QStringLiteral("It was kept as %1, a fresh one was made and the options are back to their first "
                              "settings; the stored programs that could be read are kept.")
                   .arg(kept),
         QStringLiteral("Pelkora - Initialisation"), MessageIcon::Exclamation, MessageButtons::Ok});
    // The newest damaged file replaces an older one.
    QFile::remove(kept);
    QFile::rename(path, kept);
    resetConfiguration();
}

} // namespace pelkora

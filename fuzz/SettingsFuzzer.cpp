// Feeds arbitrary bytes as the settings file: the store loads it and its
// values are applied to a running program's controls, as at start-up; what
// the store would write back must load as the same file again.

#include "app/Program.h"
#include "app/SettingsStore.h"
#include "app/StoredSettings.h"
#include "support/FakeServices.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct Harness {
    pelkora::testing::FakeServices fakes;
    QTemporaryDir files;
    std::unique_ptr<pelkora::Program> program;
    std::unique_ptr<pelkora::StoredSettings> settings;
    int inputs = 0;
};

Harness *harness = nullptr;

// QSettings caches a file by its name, so every input gets a new one.
pelkora::SettingsStore storeOf(const QByteArray &bytes)
{
    const QString path = harness->files.filePath(QStringLiteral("%1.conf").arg(++harness->inputs));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    pelkora::SettingsStore store(path, harness->fakes.files);
    QFile::remove(path);
    return store;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Neither is ever destroyed: at the exit the windows would outlive
    // parts of Qt that they use.
    static QApplication *app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    harness = new Harness;
    harness->program = std::make_unique<pelkora::Program>(harness->fakes.services(),
                                                          QFile::encodeName(harness->files.path()), [] {});
    harness->program->startUp();
    pelkora::Program &p = *harness->program;
    harness->settings = std::make_unique<pelkora::StoredSettings>(
        pelkora::SettingsControls{p.mainWindow(), p.preferences(), p.browser(), p.layouts(), p.optionBindings()},
        p.state());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const pelkora::SettingsStore store = storeOf(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QByteArray written = store.fileBytes();
    if (storeOf(written).fileBytes() != written)
        std::abort();
    harness->settings->load(store);
    // Let the file lists take what the patterns and options asked for.
    QCoreApplication::processEvents();
    return 0;
}

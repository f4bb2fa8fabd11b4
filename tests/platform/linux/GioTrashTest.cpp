#include "platform/linux/GioTrash.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelkora {
namespace {

// A file's bytes, read by its byte name.
QByteArray contentOf(const QByteArray &path)
{
    QFile file;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return "<unreadable>";
    return file.readAll();
}

bool exists(const QByteArray &path)
{
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0;
}

// GIO reads the data folder once: this program points it at a folder of
// its own before the first call, on the same volume as the files trashed.
class GioTrashTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        home = new testing::TempTree;
        qputenv("XDG_DATA_HOME", home->path("data"));
        qputenv("HOME", home->path());
    }
    static void TearDownTestSuite()
    {
        delete home;
        home = nullptr;
    }
    static QByteArray trashed(const QByteArray &name) { return home->path("data/Trash/files/" + name); }

    static inline testing::TempTree *home = nullptr;
    GioTrash trash;
};

// The file lands in the home Trash with the record the file manager
// restores it from, even under a name that is not UTF-8.
TEST_F(GioTrashTest, MovesTheFileIntoTheHomeTrash)
{
    const QByteArray name = "caf\xe9.txt";
    const QByteArray path = home->file("files/" + name, "kept");
    ASSERT_EQ(trash.moveToTrash(path), TrashOutcome::Trashed);
    EXPECT_FALSE(exists(path));
    EXPECT_EQ(contentOf(trashed(name)), "kept");
    const QByteArray record = contentOf(home->path("data/Trash/info/" + name + ".trashinfo"));
    EXPECT_TRUE(record.contains("Path=" + path.toPercentEncoding("/"))) << record.constData();
}

TEST_F(GioTrashTest, AMissingFileFails)
{
    EXPECT_EQ(trash.moveToTrash(home->path("files/none.txt")), TrashOutcome::Failed);
}

// A memory file system is one of the system's own volumes: it has no Trash.
TEST_F(GioTrashTest, AVolumeWithoutATrashSaysSo)
{
    struct stat shm {}, here {};
    if (::stat("/dev/shm", &shm) != 0 || ::stat(home->path().constData(), &here) != 0 || shm.st_dev == here.st_dev
        || ::access("/dev/shm", W_OK) != 0)
        GTEST_SKIP() << "no writable /dev/shm of its own here";
    QByteArray path = "/dev/shm/pelkora-trash-XXXXXX";
    const int fd = ::mkstemp(path.data());
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(trash.moveToTrash(path), TrashOutcome::NoTrash);
    EXPECT_TRUE(exists(path));
    ::unlink(path.constData());
}

} // namespace
} // namespace pelkora

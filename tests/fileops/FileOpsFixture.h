#pragma once

#include "fileops/FileOperations.h"
#include "support/ProgramFixture.h"
#include "ui/DirectoryListView.h"
#include "ui/FileListView.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTimer>

#include <deque>
#include <initializer_list>
#include <functional>
#include <sys/stat.h>

namespace pelkora::testing {

inline bool exists(const QByteArray &path)
{
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0;
}

inline QByteArray contentOf(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A message box request as one line, to compare and to print.
inline QString describe(const MessageRequest &request)
{
    return QStringLiteral("%1 | %2 | icon %3 | buttons %4")
        .arg(request.title, request.text)
        .arg(int(request.icon))
        .arg(int(request.buttons));
}

// The program in a temporary tree, driven as the user drives it.
// The Rename and New File dialogs draw in the other dialogs' bold 8.25-point face.
inline void expectDialogFace(std::initializer_list<const QWidget *> controls)
{
    for (const QWidget *control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(control->fontInfo().family(), QStringLiteral("Liberation Sans"));
        EXPECT_DOUBLE_EQ(control->font().pointSizeF(), 8.25);
        EXPECT_TRUE(control->font().bold());
    }
}

class FileOpsFixture : public ProgramFixture {
protected:
    FileListView *single() { return main().fleCurrent; }
    FileListView *multiple() { return main().fleMultipleCurrent; }

    void useMultipleList()
    {
        program->preferences().chkMultiSelect->setChecked(true);
        browser().switchFileList();
    }

    // Ctrl-clicks each name in the multiple list, in the order given.
    void selectInMultiple(const std::vector<QByteArray> &chosen)
    {
        for (const QByteArray &name : chosen)
            clickRow(multiple(), rowOf(multiple(), name), Qt::ControlModifier);
    }

    const std::vector<MessageRequest> &shown() const { return fakes.messages.shown; }
};

// Acts on each modal dialog of type Dialog as it opens, one step per dialog;
// a dialog beyond the steps is cancelled and counted, so a test sees it.
template <typename Dialog>
class DialogDriver {
public:
    using Step = std::function<void(Dialog &)>;
    DialogDriver(QWidget &owner, std::deque<Step> steps) : owner_(owner), steps_(std::move(steps))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(5);
    }
    int opened() const { return opened_; }
    int unexpected() const { return unexpected_; }

private:
    void poll()
    {
        for (Dialog *dialog : owner_.findChildren<Dialog *>()) {
            if (!dialog->isVisible() || dialog->property("driven").toBool())
                continue;
            dialog->setProperty("driven", true);
            ++opened_;
            if (steps_.empty()) {
                ++unexpected_;
                dialog->reject();
                continue;
            }
            const Step step = std::move(steps_.front());
            steps_.pop_front();
            step(*dialog);
        }
    }

    QWidget &owner_;
    std::deque<Step> steps_;
    QTimer timer_;
    int opened_ = 0;
    int unexpected_ = 0;
};

} // namespace pelkora::testing

#pragma once

#include "fileops/FileOperations.h"
#include "support/ModalDriver.h"
#include "support/ProgramFixture.h"
#include "ui/DirectoryListView.h"
#include "ui/FileListView.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>

#include <initializer_list>
#include <sys/stat.h>

namespace pelkora::testing {

// What a delete that fails says, with the program's own misspelt title.
inline const MessageRequest kDeleteFailure{QStringLiteral("Unable to Delete the Selected File"),
                                           QStringLiteral("Pelkora - File Deleteion"),
                                           MessageIcon::Exclamation, MessageButtons::Ok};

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

// The program in a temporary tree, driven as the user drives it.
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
};

} // namespace pelkora::testing

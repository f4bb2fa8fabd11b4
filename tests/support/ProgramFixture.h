#pragma once

#include "app/MainWindow.h"
#include "app/Program.h"
#include "browser/Browser.h"
#include "prefs/PreferencesWindow.h"
#include "support/Eventually.h"
#include "support/FakeServices.h"
#include "support/ItemClicks.h"
#include "support/MessageRequests.h"
#include "support/QtPrinters.h"
#include "support/TempTree.h"
#include "ui/DirectoryListView.h"
#include "ui/DriveList.h"
#include "ui/FileListView.h"

#include <gtest/gtest.h>

#include <QListView>
#include <QTest>

namespace pelkora::testing {

// The whole program on the offscreen platform, started in a temporary tree
// with fake platform services.
class ProgramFixture : public ::testing::Test {
protected:
    // Files the tree holds before the program starts.
    virtual void makeTree() {}
    // The services the program is built with.
    virtual Services services() { return fakes.services(); }

    void SetUp() override
    {
        makeTree();
        makeProgram();
        program->startUp();
        waitForLists();
    }

    // Builds the program in the tree, not yet started.
    void makeProgram(const QByteArray &startChoice = {})
    {
        program = std::make_unique<Program>(services(), tree.path(), [this] { ++endCount; }, startChoice);
    }

    // Waits until every list shows what it was last asked to read.
    void waitForLists()
    {
        ASSERT_TRUE(testing::eventually([&] {
            return !main().drvCurrent->reading() && !main().dirCurrent->reading() && !main().fleCurrent->reading()
                   && !main().fleMultipleCurrent->reading();
        }));
    }

    MainWindow &main() { return program->mainWindow(); }
    ProgramState &state() { return program->state(); }
    Browser &browser() { return program->browser(); }
    // The message boxes shown so far, in order.
    std::vector<MessageRequest> &shown() { return fakes.messages.shown; }

    static int rowOf(const FileListView *list, const QByteArray &name)
    {
        for (int row = 0; row < list->count(); ++row) {
            if (list->name(row) == name)
                return row;
        }
        ADD_FAILURE() << "no row " << name.constData();
        return -1;
    }

    static std::vector<QByteArray> names(const FileListView *list)
    {
        std::vector<QByteArray> shown;
        for (int row = 0; row < list->count(); ++row)
            shown.push_back(list->name(row));
        return shown;
    }

    // Clicks the file of that name in a file list, fleCurrent unless another is given.
    void clickFile(const QByteArray &name, FileListView *list = nullptr)
    {
        if (!list)
            list = main().fleCurrent;
        clickRow(list, rowOf(list, name));
    }

    // Opens a folder of the directory list with a double-click on its row.
    void openDirectory(const QByteArray &name)
    {
        DirectoryListView *dirs = main().dirCurrent;
        for (int row = 0; row < dirs->count(); ++row) {
            if (dirs->row(row).name == name) {
                doubleClickRow(dirs, row);
                return;
            }
        }
        ADD_FAILURE() << "no folder " << name.constData();
    }

    TempTree tree;
    FakeServices fakes;
    std::unique_ptr<Program> program;
    int endCount = 0;
};

} // namespace pelkora::testing

#pragma once

#include "app/MainWindow.h"
#include "app/Program.h"
#include "browser/Browser.h"
#include "fakes/FakeServices.h"
#include "prefs/PreferencesWindow.h"
#include "support/QtPrinters.h"
#include "support/TempTree.h"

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

    void SetUp() override
    {
        makeTree();
        program = std::make_unique<Program>(fakes.services(), tree.path(), [this] { ++endCount; });
        program->startUp();
    }

    MainWindow &main() { return program->mainWindow(); }
    ProgramState &state() { return program->state(); }
    Browser &browser() { return program->browser(); }

    // Clicks the row that shows this name, at its place on the screen.
    static void clickRow(QListView *list, int row, Qt::KeyboardModifiers modifiers = {})
    {
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualRect(index).center());
    }

    TempTree tree;
    FakeServices fakes;
    std::unique_ptr<Program> program;
    int endCount = 0;
};

} // namespace pelkora::testing

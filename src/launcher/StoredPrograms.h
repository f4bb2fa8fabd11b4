#pragma once

#include "app/ProgramContext.h"
#include "state/SelectionList.h"

#include <QByteArray>
#include <QObject>

namespace pelkora {

// The stored programs in lstSelection: click, Add, Clear, the sort and the
// launch of the selected entries.
class StoredPrograms final : public QObject {
    Q_OBJECT
public:
    explicit StoredPrograms(ProgramContext context);

    // A click on lstSelection, or its current item moved.
    void click();
    void add();
    void clear();
    // Launches every selected entry in list order, then sorts.
    void launch();
    // Sorts the entries by launch count and shows each one's description;
    // lstSelection gets exactly one item per entry.
    void sortSelectionList();

private:
    // Appends a path as a new selected entry; an empty path is skipped.
    void append(const QByteArray &path);
    void showFullMessage();
    void launchEntry(int index);
    // Starts an entry with parameters; false when it could not start.
    bool startWithParameters(const SelectionEntry &entry);

    ProgramContext context_;
    bool updating_ = false;  // item changes made here are no clicks
};

} // namespace pelkora

#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace pelkora {

// One stored program: what the user sees, what is started, and how often.
struct SelectionEntry {
    QString description;
    QByteArray path;
    QString parameters;
    qint16 launchCount = 0;

    bool operator==(const SelectionEntry &) const = default;
};

// The stored programs, at most 100, in the order lstSelection shows them.
class SelectionList {
public:
    static constexpr int kMaxEntries = 100;

    int count() const { return int(entries_.size()); }
    bool isFull() const { return count() >= kMaxEntries; }
    const SelectionEntry &at(int index) const { return entries_[size_t(index)]; }
    SelectionEntry &at(int index) { return entries_[size_t(index)]; }
    const std::vector<SelectionEntry> &entries() const { return entries_; }
    std::vector<SelectionEntry> &entries() { return entries_; }

private:
    std::vector<SelectionEntry> entries_;
};

} // namespace pelkora

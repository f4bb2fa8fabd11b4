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

    void append(SelectionEntry entry) { entries_.push_back(std::move(entry)); }
    // The entries after index move one place towards the front.
    void removeAt(int index) { entries_.erase(entries_.begin() + index); }

    // Most launched first, by the exchange sort the list has always used:
    // entry i is exchanged with every later entry j that was launched more
    // often. Equal counts can change places (1, 1, 2 for P, Q, R gives R, Q, P),
    // and saved lists rely on that exact order.
    void sortByLaunchCount();

private:
    std::vector<SelectionEntry> entries_;
};

// A path the listing file can hold: no double quote, no line break.
bool isStorablePath(const QByteArray &path);

} // namespace pelkora

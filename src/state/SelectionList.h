#pragma once

#include <QAbstractListModel>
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

// The stored programs, at most 100, and the model lstSelection shows: one
// row per entry, its description as the text. Every change goes through here
// so the view always sees it.
class SelectionList final : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kMaxEntries = 100;

    using QAbstractListModel::QAbstractListModel;

    int count() const { return int(entries_.size()); }
    bool isFull() const { return count() >= kMaxEntries; }
    const SelectionEntry &at(int index) const { return entries_[size_t(index)]; }
    const std::vector<SelectionEntry> &entries() const { return entries_; }

    void append(SelectionEntry entry);
    // The entries after index move one place towards the front.
    void removeAt(int index);
    void replace(int index, SelectionEntry entry);
    // Puts a whole list in place as it is, unsorted.
    void setEntries(std::vector<SelectionEntry> entries);

    // Most launched first, by the exchange sort the list has always used:
    // entry i is exchanged with every later entry j that was launched more
    // often. Equal counts can change places (1, 1, 2 for P, Q, R gives R, Q, P),
    // and saved lists rely on that exact order. The marks of a view (its
    // selected rows, its current row) belong to the rows, not to the entries,
    // and stay where they are.
    void sortByLaunchCount();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    std::vector<SelectionEntry> entries_;
};

// A path the listing file can hold: no double quote, no line break.
bool isStorablePath(const QByteArray &path);

} // namespace pelkora

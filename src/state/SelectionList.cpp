/*
 * Keeps the stored programs in one vector whose positions are the model's rows, and pairs each
 * change with the calls that let views follow it. The changing methods check neither the 100-entry
 * limit nor the index, so both are the caller's to ensure.
 */
#include "state/SelectionList.h"

#include <utility>

namespace pelkora {

void SelectionList::append(SelectionEntry entry)
{
    beginInsertRows(QModelIndex(), count(), count());
    entries_.push_back(std::move(entry));
    endInsertRows();
}

void SelectionList::removeAt(int index)
{
    beginRemoveRows(QModelIndex(), index, index);
    entries_.erase(entries_.begin() + index);
    endRemoveRows();
}

void SelectionList::replace(int index, SelectionEntry entry)
{
    entries_[size_t(index)] = std::move(entry);
    const QModelIndex changed = this->index(index);
    emit dataChanged(changed, changed);
}

void SelectionList::setEntries(std::vector<SelectionEntry> entries)
{
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

void SelectionList::sortByLaunchCount()
{
    // No persistent index is moved: each stays on its row.
    emit layoutAboutToBeChanged();
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            // Row i is compared again after each exchange, so it ends with the largest count left.
            // A stable sort would not do: for the header's P, Q, R it gives R, P, Q.
            if (entries_[i].launchCount < entries_[j].launchCount)
                std::swap(entries_[i], entries_[j]);
        }
    }
    emit layoutChanged();
}

int SelectionList::rowCount(const QModelIndex &parent) const
{
    // Only the invalid root index has rows; an entry has no children.
    return parent.isValid() ? 0 : count();
}

QVariant SelectionList::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole
        || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return at(index.row()).description;
}

bool isStorablePath(const QByteArray &path)
{
    return !path.contains('"') && !path.contains('\r') && !path.contains('\n');
}

} // namespace pelkora

#pragma once

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>

#include <span>

namespace pelkora {

// One option and its controls: the key it is stored under, and its places:
// the main window's check box (the one the program reads), the menu item's
// mark and the Preferences check box, or an option group, or a text box.
struct OptionBinding {
    QString key = {};  // empty: not stored
    QCheckBox *main = nullptr;
    QAction *menu = nullptr;
    QCheckBox *preferences = nullptr;
    std::span<QRadioButton *const> group = {};
    QLineEdit *text = nullptr;
};

// The index of the checked button of an option group; -1 when none is.
inline int selectedIndex(std::span<QRadioButton *const> group)
{
    for (size_t i = 0; i < group.size(); ++i) {
        if (group[i]->isChecked())
            return int(i);
    }
    return -1;
}

// "On" is any state but unchecked: a greyed box counts as on.
inline bool isOn(const QCheckBox *box)
{
    return box->checkState() != Qt::Unchecked;
}

// "Set" is the value 1 only: a greyed box is not set.
inline bool isSet(const QCheckBox *box)
{
    return box->checkState() == Qt::Checked;
}

// Setting a box runs its change handler only when the state changes.
inline void setOn(QCheckBox *box, bool on)
{
    box->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// A copy takes the whole state, greyed too: copying back then changes
// nothing, so the places stay equal and no handler runs a second time.
inline void copyState(QCheckBox *to, const QCheckBox *from)
{
    to->setCheckState(from->checkState());
}

inline void toggle(QCheckBox *box)
{
    setOn(box, box->checkState() == Qt::Unchecked);
}

} // namespace pelkora

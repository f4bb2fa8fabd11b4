#pragma once

#include <QAction>
#include <QCheckBox>

namespace pelkora {

// The up to three places of one option: the main window's check box (the
// one the program reads), the menu item's mark, the Preferences check box.
struct OptionPlaces {
    QCheckBox *main = nullptr;
    QAction *menu = nullptr;
    QCheckBox *preferences = nullptr;
};

// "On" is any state but unchecked: a greyed box counts as on.
inline bool isOn(const QCheckBox *box)
{
    return box->checkState() != Qt::Unchecked;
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

#pragma once

#include <QCheckBox>

namespace pelkora {

// An option's check box. Only a stored value greys it; a click turns it on
// or off, so a greyed box becomes checked and never greys again by clicks.
class OptionCheckBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

} // namespace pelkora

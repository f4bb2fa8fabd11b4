#pragma once

#include <QString>

namespace pelkora {

// A name without blanks loses its surrounding quotes; a name with a blank
// gets exactly one double quote at each end. Inner characters stay.
QString tidyEditorName(const QString &name);

} // namespace pelkora

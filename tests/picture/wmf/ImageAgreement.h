#pragma once

#include <QImage>

namespace pelkora::testing {

// How far a rendering agrees with a reference rendering of the same
// picture: both are flattened on white and scaled to a common small size,
// and of the pixels that are not white in either, the share that match
// within a colour tolerance is returned. Blank or misplaced drawings score
// low however much white the pictures share.
double inkAgreement(const QImage &rendered, const QImage &reference);

} // namespace pelkora::testing

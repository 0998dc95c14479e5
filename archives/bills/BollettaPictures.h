#pragma once
// The bills archive's own pictures: the placeholders of the photograph boxes and the pictures
// of the bills menu. Drawn once, when first asked for.

#include <QImage>

namespace BollettaPictures {

// The record window's blank photograph (366 × 274): shown by a new card and written as the
// photograph file of a card saved without one.
const QImage &blankPhoto();
// The camera window's preview before the camera is switched on (366 × 274).
const QImage &cameraPlaceholder();
// The camera window's captured picture before anything is captured (366 × 274).
const QImage &capturePlaceholder();
// The print windows' own blank picture (230 × 307), printed when the photograph cannot be
// copied into them.
const QImage &printPlaceholder();

}  // namespace BollettaPictures

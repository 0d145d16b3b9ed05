#pragma once
// A place of the shared window layout as Qt's rectangle.

#include <QRect>

#include "solver/window_layout.h"

inline QRect ToQRect(const solver::layout::Rect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

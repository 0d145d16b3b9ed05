#pragma once
// A place of the shared window layout as Qt's rectangle.

#include <QRect>

#include "shell/window_layout.h"

inline QRect ToQRect(const shell::layout::Rect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

/*
 * Builds the design's face at 8 points, falling back to sans-serif.
 */
#include "qt/program_font.h"

#include "qt/utf8_text.h"
#include "shell/window_design.h"

QFont ProgramFont() {
    QFont font(ToQString(shell::design::kFontFace), 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

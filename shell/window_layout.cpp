/*
 * Implements the layout arithmetic, with every scaling going through MulDivRounded. The main
 * window scales by lineHeight over the designed 13, the font by dpi over 96, and dialog units by
 * average letter width over 4 or line height over 8. PlacesInClient fits the scaled places to an
 * actual client size, and WithinWorkArea keeps a window on the work area. InputBoxLayoutFor stacks
 * the prompt dialog's parts from its top margin down.
 */
#include "shell/window_layout.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "shell/window_design.h"

namespace shell::layout {
namespace {

// The prompt dialog's gaps given in pixels.
constexpr int kPromptToEditPixels = 5;
// Added to the line height to give the edit box's height: 21 at line height 13.
constexpr int kEditExtraHeightPixels = 8;
constexpr int kEditToButtonsPixels = 15;
constexpr int kBottomMarginPixels = 13;

// Scales one designed value by lineHeight / 13: 806 at line height 16 gives 992.
int ScaledForLineHeight(int designed, int lineHeight) {
    return MulDivRounded(designed, lineHeight, design::kLineHeight);
}

Rect ScaledForLineHeight(const Rect& designed, int lineHeight) {
    return {ScaledForLineHeight(designed.left, lineHeight),
            ScaledForLineHeight(designed.top, lineHeight),
            ScaledForLineHeight(designed.width, lineHeight),
            ScaledForLineHeight(designed.height, lineHeight)};
}

}  // namespace

// The product is taken in 64 bits so value × numerator cannot overflow int. The magnitude (2|p| +
// |d|) / (2|d|) is |p|/|d| + 1/2 truncated, so halves round up in magnitude, and the sign is
// applied afterwards. For -11 × 144 / 96: |p| is 1584, (3168 + 96) / 192 is 17, and the result is
// -17.
int MulDivRounded(int value, int numerator, int denominator) {
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    const std::int64_t magnitude =
        (2 * std::llabs(product) + std::llabs(denominator)) / (2 * std::llabs(denominator));
    const bool negative = (product < 0) != (denominator < 0);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int FontHeightForDpi(int designedHeight, int dpi) {
    return MulDivRounded(designedHeight, dpi, design::kDpi);
}

MainWindowLayout MainWindowLayoutFor(int lineHeight) {
    const MainWindowLayout& designed = design::kMainWindow;
    return {{ScaledForLineHeight(designed.client.width, lineHeight),
             ScaledForLineHeight(designed.client.height, lineHeight)},
            ScaledForLineHeight(designed.memo1, lineHeight),
            ScaledForLineHeight(designed.button1, lineHeight),
            ScaledForLineHeight(designed.button2, lineHeight)};
}

MainWindowLayout PlacesInClient(const MainWindowLayout& designed, Size client) {
    // lacking is how much narrower the client is than designed, or 0 when it is as wide or wider.
    // Each button moves left by it but stops at 0: a client 682 wide lacks 124, so a button at 600
    // moves to 476.
    const int lacking = std::max(0, designed.client.width - client.width);
    const auto moved = [lacking](Rect button) {
        button.left = std::max(0, button.left - lacking);
        return button;
    };
    const Rect button1 = moved(designed.button1);
    const Rect button2 = moved(designed.button2);
    const Rect& memo = designed.memo1;
    const int buttonsLeft = std::min(designed.button1.left, designed.button2.left);
    // gap is the designed space between the report's right edge and the nearer button (600 - 577 =
    // 23). The report ends that gap before the moved buttons but never past the client's width: at
    // 682, min(682, 476 - 23) gives 453.
    const int gap = buttonsLeft - (memo.left + memo.width);
    const int reportRight = std::min(client.width, std::min(button1.left, button2.left) - gap);
    // Width and height are clamped to between 0 and the designed size, so the report never grows
    // past its design, and a client narrower than the gap gives it no width at all.
    return {client,
            {memo.left, memo.top, std::clamp(reportRight - memo.left, 0, memo.width),
             std::clamp(client.height - memo.top, 0, memo.height)},
            button1,
            button2};
}

// The size is cut to the work area first. Because of that, each clamp's lower bound, the work
// area's start, never exceeds its upper bound, the far edge minus the size. A left of 700 with
// width 824 in a 1280-wide area becomes 456.
Rect WithinWorkArea(const Rect& window, const Rect& workArea) {
    const int width = std::min(window.width, workArea.width);
    const int height = std::min(window.height, workArea.height);
    return {std::clamp(window.left, workArea.left, workArea.left + workArea.width - width),
            std::clamp(window.top, workArea.top, workArea.top + workArea.height - height), width,
            height};
}

// The average letter width is the letters' total width over 52, truncated: 270 gives 5.
DialogUnits::DialogUnits(int widthOfTheLetters, int lineHeight)
    : averageWidth_(widthOfTheLetters / 52), lineHeight_(lineHeight) {}

// units × average / 4, rounded: 38 units at average 5 is 47.5, which gives 48.
int DialogUnits::X(int units) const { return MulDivRounded(units, averageWidth_, 4); }

int DialogUnits::Y(int units) const { return MulDivRounded(units, lineHeight_, 8); }

int PromptWidth(const DialogUnits& units) { return units.X(kPromptWidthUnits); }

// The prompt starts at the margin, is cut to PromptWidth and is never lower than one line. The
// edit box sits 5 pixels below it, the buttons 15 below the edit box, and the client adds 13 below
// the buttons. With DialogUnits(270, 13) and a 30 × 13 prompt, the edit box is at top 31 with
// height 21, the buttons are at top 67, and the client is 225 × 103.
InputBoxLayout InputBoxLayoutFor(const DialogUnits& units, Size promptText) {
    const int left = units.X(kMarginUnits);
    const Rect prompt{left, units.Y(kMarginUnits), std::min(promptText.width, PromptWidth(units)),
                      std::max(promptText.height, units.LineHeight())};
    const Rect edit{left, prompt.top + prompt.height + kPromptToEditPixels,
                    units.X(kPromptWidthUnits), units.LineHeight() + kEditExtraHeightPixels};
    const int buttonTop = edit.top + edit.height + kEditToButtonsPixels;
    const int buttonWidth = units.X(kButtonWidthUnits);
    const int buttonHeight = units.Y(kButtonHeightUnits);
    return {{units.X(kDialogWidthUnits), buttonTop + buttonHeight + kBottomMarginPixels},
            prompt,
            edit,
            {units.X(kOkLeftUnits), buttonTop, buttonWidth, buttonHeight},
            {units.X(kCancelLeftUnits), buttonTop, buttonWidth, buttonHeight}};
}

}  // namespace shell::layout

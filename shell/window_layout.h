#pragma once
// The arithmetic of the window's and the prompt dialog's layout, free of any toolkit: the dpi and
// line-height scaling of the main window and the dialog units of the prompt dialog. Both window
// programs place their controls by it.

namespace shell::layout {

struct Size {
    int width;
    int height;
    bool operator==(const Size&) const = default;
};

struct Rect {
    int left;
    int top;
    int width;
    int height;
    bool operator==(const Rect&) const = default;
};

// value × numerator / denominator rounded to the nearest integer, halves away from zero.
int MulDivRounded(int value, int numerator, int denominator);

// The window font's height (negative: a character height) for a screen of this many dots per
// inch, from its height as designed at 96.
int FontHeightForDpi(int designedHeight, int dpi);

// The main window as designed (shell/window_design.h), scaled by lineHeight / 13.
struct MainWindowLayout {
    Size client;
    Rect memo1;
    Rect button1;
    Rect button2;
    bool operator==(const MainWindowLayout&) const = default;
};
MainWindowLayout MainWindowLayoutFor(int lineHeight);

// The controls' places in a client area of this size. At the designed size or larger they are the
// designed places. In a smaller one, as on a screen too small for the window, the report area
// keeps its designed left and top and gives up what does not fit, so that its view, which follows
// the caret, shows the last line; and where it is narrower, the buttons move left by what it
// lacks (no further than its left edge), keeping their designed margin to the right edge, so that
// they stay whole and can be clicked, and the report area ends the designed gap before them.
MainWindowLayout PlacesInClient(const MainWindowLayout& designed, Size client);

// The window moved, and cut where it is larger, so that it lies within the work area.
Rect WithinWorkArea(const Rect& window, const Rect& workArea);

// Dialog units of a font: a horizontal unit is a quarter of its average letter width (the
// width of A..Z a..z over 52, truncated), a vertical unit an eighth of its line height.
class DialogUnits {
  public:
    DialogUnits(int widthOfTheLetters, int lineHeight);
    int X(int units) const;
    int Y(int units) const;
    int LineHeight() const { return lineHeight_; }

  private:
    int averageWidth_;
    int lineHeight_;
};

// The prompt dialog's places given in dialog units.
inline constexpr int kDialogWidthUnits = 180;
inline constexpr int kMarginUnits = 8;
inline constexpr int kPromptWidthUnits = 164;
inline constexpr int kButtonWidthUnits = 50;
inline constexpr int kButtonHeightUnits = 14;
inline constexpr int kOkLeftUnits = 38;
inline constexpr int kCancelLeftUnits = 92;

// The prompt dialog, given the size of its prompt text as drawn wrapped within PromptWidth().
struct InputBoxLayout {
    Size client;
    Rect prompt;
    Rect edit;
    Rect ok;
    Rect cancel;
    bool operator==(const InputBoxLayout&) const = default;
};
int PromptWidth(const DialogUnits& units);
InputBoxLayout InputBoxLayoutFor(const DialogUnits& units, Size promptText);

}  // namespace shell::layout

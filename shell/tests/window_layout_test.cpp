// The layout arithmetic of the window and the prompt dialog, and the AddLine text rule.

#include "shell/window_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/appended_text.h"

namespace shell {
namespace {

using layout::MainWindowLayout;
using layout::Rect;
using layout::Size;

TEST(MulDivRounded, RoundsHalvesAwayFromZero) {
    struct Case {
        int value, numerator, denominator, expected;
    };
    const Case cases[] = {
        {-11, 96, 96, -11},                 // the designed font height at 96 dpi
        {-11, 120, 96, -14},                // -13.75
        {-11, 144, 96, -17},                // -16.5: half away from zero
        {-11, 192, 96, -22}, {5, 1, 2, 3},  // 2.5
        {-5, 1, 2, -3},      {7, 1, 4, 2},  // 1.75
        {806, 16, 13, 992},                 // 992.0
        {597, 16, 13, 735},                 // 734.77
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layout::MulDivRounded(c.value, c.numerator, c.denominator), c.expected)
            << c.value << " * " << c.numerator << " / " << c.denominator;
    }
}

TEST(FontHeightForDpi, ScalesTheDesignedHeightByDpiOver96) {
    EXPECT_EQ(layout::FontHeightForDpi(-11, 96), -11);
    EXPECT_EQ(layout::FontHeightForDpi(-11, 120), -14);
    EXPECT_EQ(layout::FontHeightForDpi(-11, 144), -17);
}

TEST(MainWindowLayout, IsTheDesignAtLineHeight13) {
    const layout::MainWindowLayout expected{
        {806, 597}, {0, 0, 577, 593}, {600, 8, 193, 65}, {600, 104, 193, 81}};
    EXPECT_EQ(layout::MainWindowLayoutFor(13), expected);
}

TEST(MainWindowLayout, ScalesEveryPlaceAndTheClientByLineHeightOver13) {
    // Line height 16 (Tahoma at 120 dpi): each value times 16/13, rounded.
    const layout::MainWindowLayout expected{
        {992, 735}, {0, 0, 710, 730}, {738, 10, 238, 80}, {738, 128, 238, 100}};
    EXPECT_EQ(layout::MainWindowLayoutFor(16), expected);
}

TEST(PlacesInClient, TheDesignedAtTheDesignedSizeAndEveryButtonWholeWhereNarrower) {
    const MainWindowLayout designed = layout::MainWindowLayoutFor(13);
    struct Case {
        Size client;
        Rect memo1, button1, button2;
    };
    const Case cases[] = {
        {{806, 597}, {0, 0, 577, 593}, {600, 8, 193, 65}, {600, 104, 193, 81}},   // as designed
        {{1200, 900}, {0, 0, 577, 593}, {600, 8, 193, 65}, {600, 104, 193, 81}},  // never more
        {{806, 400}, {0, 0, 577, 400}, {600, 8, 193, 65}, {600, 104, 193, 81}},   // lower: cut
        // 1024 x 600 at scale 1.5, the window cut to the work area: the buttons move left.
        {{682, 370}, {0, 0, 453, 370}, {476, 8, 193, 65}, {476, 104, 193, 81}},
        {{250, 300}, {0, 0, 21, 300}, {44, 8, 193, 65}, {44, 104, 193, 81}},
        {{100, 300}, {0, 0, 0, 300}, {0, 8, 193, 65}, {0, 104, 193, 81}},  // at the left edge
        {{0, 0}, {0, 0, 0, 0}, {0, 8, 193, 65}, {0, 104, 193, 81}},        // minimised
    };
    for (const Case& c : cases) {
        const MainWindowLayout places = layout::PlacesInClient(designed, c.client);
        const auto about = std::to_string(c.client.width) + " x " + std::to_string(c.client.height);
        EXPECT_EQ(places.client, c.client) << about;
        EXPECT_EQ(places.memo1, c.memo1) << about;
        EXPECT_EQ(places.button1, c.button1) << about;
        EXPECT_EQ(places.button2, c.button2) << about;
    }
    // Scaled: the designed places at line height 25 stay those at the designed client size.
    const MainWindowLayout large = layout::MainWindowLayoutFor(25);
    EXPECT_EQ(layout::PlacesInClient(large, large.client), large);
}

TEST(WithinWorkArea, MovesTheWindowInAndCutsWhatIsLarger) {
    const Rect work{0, 0, 1280, 1024};
    struct Case {
        Rect window, expected;
    };
    const Case cases[] = {
        {{100, 50, 824, 636}, {100, 50, 824, 636}},    // inside: unchanged
        {{700, 600, 824, 636}, {456, 388, 824, 636}},  // past the right and bottom edges
        {{-30, -20, 824, 636}, {0, 0, 824, 636}},      // before the left and top edges
        {{26, 26, 1566, 1187}, {0, 0, 1280, 1024}},    // larger than the work area
        {{26, 26, 1566, 600}, {0, 26, 1280, 600}},     // only wider
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layout::WithinWorkArea(c.window, work), c.expected)
            << c.window.left << ", " << c.window.top;
    }
    // A work area that does not start at the screen's corner (a taskbar at the top or left, a
    // second monitor).
    EXPECT_EQ(layout::WithinWorkArea({0, 0, 824, 636}, {1280, 40, 1920, 1040}),
              (Rect{1280, 40, 824, 636}));
}

TEST(DialogUnits, QuarterOfTheAverageWidthAndEighthOfTheLineHeight) {
    // 52 letters 270 pixels wide: average 5 (truncated from 5.19); line height 13.
    const layout::DialogUnits units(270, 13);
    EXPECT_EQ(units.X(4), 5);
    EXPECT_EQ(units.X(180), 225);
    EXPECT_EQ(units.X(38), 48);  // 47.5, half away from zero
    EXPECT_EQ(units.X(50), 63);  // 62.5
    EXPECT_EQ(units.Y(8), 13);
    EXPECT_EQ(units.Y(14), 23);  // 22.75
    EXPECT_EQ(units.Y(4), 7);    // 6.5
}

TEST(InputBoxLayout, PlacesThePromptTheEditBoxAndTheButtons) {
    const layout::DialogUnits units(270, 13);
    const layout::InputBoxLayout place = layout::InputBoxLayoutFor(units, {30, 13});
    EXPECT_EQ(place.prompt, (Rect{10, 13, 30, 13}));
    EXPECT_EQ(place.edit, (Rect{10, 13 + 13 + 5, 205, 13 + 8}));  // 5 pixels below the prompt
    EXPECT_EQ(place.ok, (Rect{48, 31 + 21 + 15, 63, 23}));        // 15 pixels below the edit
    EXPECT_EQ(place.cancel, (Rect{115, 67, 63, 23}));
    EXPECT_EQ(place.client, (Size{225, 67 + 23 + 13}));  // 13 pixels below the buttons
}

TEST(InputBoxLayout, EmptyPromptIsOneLineHighAndWrappedPromptAtMost164Units) {
    const layout::DialogUnits units(270, 13);
    EXPECT_EQ(layout::PromptWidth(units), 205);
    EXPECT_EQ(layout::InputBoxLayoutFor(units, {0, 0}).prompt, (Rect{10, 13, 0, 13}));
    const layout::InputBoxLayout wrapped = layout::InputBoxLayoutFor(units, {400, 39});
    EXPECT_EQ(wrapped.prompt, (Rect{10, 13, 205, 39}));
    EXPECT_EQ(wrapped.edit.top, 13 + 39 + 5);
}

// The examples of shell/appended_text.h, row by row.
TEST(AppendedText, TheHeadersExamples) {
    const struct {
        bool textEndsWithLineBreak;
        std::string_view lines;
        std::string_view appended;
    } examples[] = {
        {true, "Resolucao\n \n\n", "Resolucao\n \n\n"},
        {true, "", ""},
        {false, "a\n", "\na"},
        {false, "a\nb\n\nc\n", "\na\nb\nc\n"},
        {false, "\n\n", "\n\n"},
        {false, "-1,5x[3] \xc3\xa9\n", "\n-1,5x[3] \xc3\xa9"},
    };
    for (const auto& [endsWithLineBreak, lines, appended] : examples) {
        EXPECT_EQ(AppendedText(endsWithLineBreak, lines), appended) << lines;
    }
}

}  // namespace
}  // namespace shell

/*
 * Tests the dialog key decisions, which take the key, its modifiers, the focus and, for
 * PromptKeys, the edit box, and return a KeyAction without touching any window.
 * EnterOrEscapeAction settles Enter and Esc alone. PromptKeys is made from the last answer for
 * this prompt and whether F2 may recall the rest, and it also handles Up, Down and F2. When it
 * returns kShowInBox, the caller puts Shown() in the box, which Replay does as a window would.
 */
#include "shell/prompt_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace shell {
namespace {

using enum DialogKey;
using enum KeyFocus;

// One modifier per set, so each row can show that any single one is enough to change the action.
constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kControl{.control = true};
constexpr KeyModifiers kAlt{.alt = true};
constexpr KeyModifiers kSystem{.system = true};

// Enter and Esc act only with no modifier held. Enter presses a focused button and confirms
// elsewhere, and Esc cancels from any focus. Every other key goes to the toolkit whatever is held.
TEST(EnterOrEscapeAction, ActOnlyWithoutModifiers) {
    const struct {
        DialogKey key;
        KeyModifiers modifiers;
        KeyFocus focus;
        KeyAction action;
    } cases[] = {
        {kEnter, kNone, kEditBox, KeyAction::kConfirm},
        {kEnter, kNone, kDialog, KeyAction::kConfirm},
        {kEnter, kNone, kButton, KeyAction::kPressButton},
        {kEscape, kNone, kEditBox, KeyAction::kCancel},
        {kEscape, kNone, kButton, KeyAction::kCancel},
        {kEnter, kShift, kEditBox, KeyAction::kNothing},
        {kEnter, kControl, kButton, KeyAction::kNothing},
        {kEnter, kAlt, kDialog, KeyAction::kNothing},
        {kEnter, kSystem, kEditBox, KeyAction::kNothing},
        {kEscape, kShift, kEditBox, KeyAction::kNothing},
        {kEscape, kControl, kButton, KeyAction::kNothing},
        {kEscape, kAlt, kEditBox, KeyAction::kNothing},
        {kUp, kNone, kEditBox, KeyAction::kToolkit},
        {kF2, kNone, kButton, KeyAction::kToolkit},
        {kOther, kShift, kEditBox, KeyAction::kToolkit},
    };
    for (const auto& [key, modifiers, focus, action] : cases) {
        // Enums print as their numbers, to tell which row failed.
        EXPECT_EQ(EnterOrEscapeAction(key, modifiers, focus), action)
            << static_cast<int>(key) << " with " << modifiers.Any() << " on "
            << static_cast<int>(focus);
    }
}

// One press of a sequence, on the box as the previous presses left it (or as typed: typed, when
// given, replaces the box before the key, as the user's typing would).
struct Press {
    DialogKey key;
    KeyModifiers modifiers = kNone;
    KeyFocus focus = kEditBox;
    // Set when the user typed before this key: the box takes this state first, as the typing would
    // have left it.
    std::optional<EditBoxState> typed = std::nullopt;
};

struct Step {
    KeyAction action;
    EditBoxState box;  // what the box holds after the key
};

// keys is taken by value, so each replay starts from a fresh PromptKeys. The box changes only by
// typing or on kShowInBox, so each Step holds the box the next press sees.
std::vector<Step> Replay(PromptKeys keys, EditBoxState box, const std::vector<Press>& presses) {
    std::vector<Step> steps;
    for (const Press& press : presses) {
        if (press.typed) box = *press.typed;
        const KeyAction action = keys.Press(press.key, press.modifiers, press.focus, box);
        if (action == KeyAction::kShowInBox) box = keys.Shown();
        steps.push_back({action, box});
    }
    return steps;
}

TEST(PromptKeys, UpRecallsDownGoesBackF2RecallsTheRest) {
    // The two numbers bound the selection: 0 to 11 covers all of the default text, while equal
    // numbers, as in twelve, leave a bare caret.
    const EditBoxState defaultSelected{"the default", 0, 11};
    const EditBoxState twelve{"12", 1, 1};        // typed, the caret moved left
    const std::string clef = "\xF0\x9D\x84\x9E";  // two UTF-16 units
    // Lives as long as the cases, which hold views of it.
    const std::string clefAndBadByte = "x" + clef + "\xC3";
    const struct {
        const char* about;
        // The answer Up recalls, or nullopt when there is none; canRecallRest decides whether F2
        // asks for the rest.
        std::optional<std::string_view> lastAnswer;
        bool canRecallRest;
        std::vector<Press> presses;
        std::vector<Step> steps;
    } cases[] = {
        {"Up shows the last answer, selected; Down the default, selected as it was",
         "-1,5",
         true,
         {{kUp}, {kDown}},
         {{KeyAction::kShowInBox, {"-1,5", 0, 4}}, {KeyAction::kShowInBox, defaultSelected}}},
        {"a second Up keeps the first box for Down; a second Down is the toolkit's",
         "-1,5",
         true,
         {{kUp, kNone, kEditBox, twelve}, {kUp}, {kDown}, {kDown}},
         {{KeyAction::kShowInBox, {"-1,5", 0, 4}},
          {KeyAction::kShowInBox, {"-1,5", 0, 4}},
          {KeyAction::kShowInBox, twelve},
          {KeyAction::kToolkit, twelve}}},
        {"what is typed after Up is not what Down puts back",
         "7",
         true,
         {{kUp}, {kDown, kNone, kEditBox, EditBoxState{"8", 1, 1}}},
         {{KeyAction::kShowInBox, {"7", 0, 1}}, {KeyAction::kShowInBox, defaultSelected}}},
        {"the selection counted in UTF-16 units",
         clefAndBadByte,
         false,
         {{kUp}},
         {{KeyAction::kShowInBox, {"x" + clef + "\xC3", 0, 4}}}},
        {"an empty last answer (a cancel) is recalled",
         "",
         false,
         {{kUp}},
         {{KeyAction::kShowInBox, {"", 0, 0}}}},
        {"no last answer: Up and Down are the toolkit's",
         std::nullopt,
         false,
         {{kUp}, {kDown}},
         {{KeyAction::kToolkit, defaultSelected}, {KeyAction::kToolkit, defaultSelected}}},
        {"with a modifier, the toolkit's",
         "9",
         true,
         {{kUp, kShift}, {kUp, kControl}, {kF2, kAlt}, {kF2, kShift}},
         {{KeyAction::kToolkit, defaultSelected},
          {KeyAction::kToolkit, defaultSelected},
          {KeyAction::kToolkit, defaultSelected},
          {KeyAction::kToolkit, defaultSelected}}},
        {"Up and Down on a button are the toolkit's",
         "9",
         true,
         {{kUp, kNone, kButton}, {kDown, kNone, kButton}},
         {{KeyAction::kToolkit, defaultSelected}, {KeyAction::kToolkit, defaultSelected}}},
        {"F2 with a rest, anywhere in the dialog",
         "9",
         true,
         {{kF2}, {kF2, kNone, kButton}, {kF2, kNone, kDialog}},
         {{KeyAction::kRecallRest, defaultSelected},
          {KeyAction::kRecallRest, defaultSelected},
          {KeyAction::kRecallRest, defaultSelected}}},
        {"F2 with no rest does nothing",
         "9",
         false,
         {{kF2}, {kF2, kNone, kButton}},
         {{KeyAction::kNothing, defaultSelected}, {KeyAction::kNothing, defaultSelected}}},
        {"Enter and Esc as in every dialog, after a recall too",
         "9",
         true,
         {{kUp},
          {kEnter},
          {kEnter, kNone, kButton},
          {kEscape},
          {kEnter, kControl},
          {kEscape, kAlt}},
         {{KeyAction::kShowInBox, {"9", 0, 1}},
          {KeyAction::kConfirm, {"9", 0, 1}},
          {KeyAction::kPressButton, {"9", 0, 1}},
          {KeyAction::kCancel, {"9", 0, 1}},
          {KeyAction::kNothing, {"9", 0, 1}},
          {KeyAction::kNothing, {"9", 0, 1}}}},
        {"any other key is the toolkit's",
         "9",
         true,
         {{kOther}, {kOther, kControl}},
         {{KeyAction::kToolkit, defaultSelected}, {KeyAction::kToolkit, defaultSelected}}},
    };
    // Worked rows: Down puts back the box held before the first Up, so typing 12, pressing Up
    // twice and then Down returns twelve, and a further Down goes to the toolkit. The selection
    // over x, the clef and the stray byte ends at 4: one unit for x, two for the clef and one for
    // the byte.
    for (const auto& c : cases) {
        const std::vector<Step> steps =
            Replay(PromptKeys(c.lastAnswer, c.canRecallRest), defaultSelected, c.presses);
        // Asserted first, so the loop below never reads past either vector.
        ASSERT_EQ(steps.size(), c.steps.size()) << c.about;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].action, c.steps[i].action) << c.about << ", key " << i;
            EXPECT_EQ(steps[i].box, c.steps[i].box) << c.about << ", key " << i;
        }
    }
}

}  // namespace
}  // namespace shell

#pragma once
// The keys of the program's dialogs, as every window gives them: what a key does, with which
// modifiers, and in the prompt dialog what its edit box then holds. The windows only tell the rule
// which key was pressed where, and carry out what it answers.
//
// Enter and Esc act only without Shift, Ctrl, Alt (or the system's own modifier key):
//   Enter in the edit box, or on the dialog itself  -> Confirm (as OK)
//   Enter on a button                               -> PressButton (that button)
//   Esc anywhere                                    -> Cancel
//   either, with a modifier                         -> Nothing
// The prompt's recall keys (see run_session.h), likewise only without modifiers:
//   Up in the edit box, with a last answer     -> ShowInBox: that answer, all of it selected; what
//                                                 the box held is kept, once, for Down
//   Down in the edit box, after Up             -> ShowInBox: the box as it was before Up, caret
//                                                 and selection too
//   F2 anywhere in the dialog, with a rest     -> RecallRest: the dialog closes with
//                                                 DialogAnswer::RecallRest()
//   F2 with no rest to recall                  -> Nothing
//   any other key, Up or Down otherwise        -> Toolkit: the control does what it always does

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

enum class DialogKey { kUp, kDown, kF2, kEnter, kEscape, kOther };

struct KeyModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool system = false;  // the Windows key, Meta or Command

    bool Any() const { return shift || control || alt || system; }
};

// Where the key was pressed: in the prompt's edit box, on a push button, or elsewhere in the
// dialog (the dialog itself, after a click on its caption or its text).
enum class KeyFocus { kEditBox, kButton, kDialog };

enum class KeyAction {
    kToolkit,
    kNothing,
    kShowInBox,
    kPressButton,
    kConfirm,
    kCancel,
    kRecallRest
};

// The edit box's text and selection, from anchor to caret (equal where nothing is selected),
// positions counted in UTF-16 units as every toolkit counts them.
struct EditBoxState {
    std::string text;
    std::size_t anchor = 0;
    std::size_t caret = 0;

    bool operator==(const EditBoxState&) const = default;
};

// Enter and Esc in any of the program's dialogs, and on the main window's buttons.
KeyAction EnterOrEscapeAction(DialogKey key, KeyModifiers modifiers, KeyFocus focus);

// The keys of one showing of the prompt dialog, which recall the last run's answer at this
// prompt (none where that run ended before it) and, where canRecallRest, the rest of that run.
class PromptKeys {
  public:
    PromptKeys() = default;
    PromptKeys(std::optional<std::string_view> lastAnswer, bool canRecallRest);

    // What the key does, the box holding box; after ShowInBox, Shown() is what the box is to hold.
    KeyAction Press(DialogKey key, KeyModifiers modifiers, KeyFocus focus, const EditBoxState& box);
    const EditBoxState& Shown() const { return shown_; }

  private:
    std::optional<std::string> lastAnswer_;
    bool canRecallRest_ = false;
    std::optional<EditBoxState> beforeRecall_;  // the box before Up, while it shows the recall
    EditBoxState shown_;
};

}  // namespace shell

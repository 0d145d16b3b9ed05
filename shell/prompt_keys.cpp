/*
 * Decides what a dialog key does and, in the prompt dialog, what the edit box holds after recall.
 * Press hands Enter and Esc to EnterOrEscapeAction, then checks modifiers, F2 and focus. Up saves
 * the box in beforeRecall_ and shows the last answer; Down puts that saved box back into shown_.
 */
#include "shell/prompt_keys.h"

#include "shell/answers.h"

namespace shell {

KeyAction EnterOrEscapeAction(DialogKey key, KeyModifiers modifiers, KeyFocus focus) {
    if (key != DialogKey::kEnter && key != DialogKey::kEscape) return KeyAction::kToolkit;
    if (modifiers.Any()) return KeyAction::kNothing;
    if (key == DialogKey::kEscape) return KeyAction::kCancel;
    return focus == KeyFocus::kButton ? KeyAction::kPressButton : KeyAction::kConfirm;
}

PromptKeys::PromptKeys(std::optional<std::string_view> lastAnswer, bool canRecallRest)
    : lastAnswer_(lastAnswer), canRecallRest_(canRecallRest) {}

KeyAction PromptKeys::Press(DialogKey key, KeyModifiers modifiers, KeyFocus focus,
                            const EditBoxState& box) {
    if (key == DialogKey::kEnter || key == DialogKey::kEscape) {
        return EnterOrEscapeAction(key, modifiers, focus);
    }
    if (modifiers.Any()) return KeyAction::kToolkit;
    if (key == DialogKey::kF2) return canRecallRest_ ? KeyAction::kRecallRest : KeyAction::kNothing;
    if (focus != KeyFocus::kEditBox) return KeyAction::kToolkit;
    if (key == DialogKey::kUp && lastAnswer_) {
        // Only the first Up saves the box, so a second Up keeps what was typed and not the
        // recalled text.
        if (!beforeRecall_) beforeRecall_ = box;
        // Anchor 0 and caret at the UTF-16 length select the whole answer: "1,5" gives 0 to 3.
        shown_ = {*lastAnswer_, 0, Utf16Length(*lastAnswer_)};
        return KeyAction::kShowInBox;
    }
    if (key == DialogKey::kDown && beforeRecall_) {
        shown_ = std::move(*beforeRecall_);
        // Clearing it sends a further Down to the toolkit, and a later Up saves the box again.
        beforeRecall_.reset();
        return KeyAction::kShowInBox;
    }
    return KeyAction::kToolkit;
}

}  // namespace shell

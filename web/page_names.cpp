// The names of the values that cross between the core and web/page/lu.js, given to the page from
// their C++ definitions so that the two sides cannot drift apart.

#include "web/page_names.h"

#include <emscripten.h>

#include <cstddef>
#include <string_view>

#include "shell/prompt_keys.h"
#include "web/page_run.h"

namespace {

// The page's names of the values; an enumerator left out is a warning of the switch's. A key's
// name is the browser's own (KeyboardEvent.key), so that the page looks a key up by it.
constexpr std::string_view NameOf(shell::DialogKey key) {
    switch (key) {
        case shell::DialogKey::kUp:
            return "ArrowUp";
        case shell::DialogKey::kDown:
            return "ArrowDown";
        case shell::DialogKey::kF2:
            return "F2";
        case shell::DialogKey::kEnter:
            return "Enter";
        case shell::DialogKey::kEscape:
            return "Escape";
        case shell::DialogKey::kOther:
            return "Unidentified";
    }
    return {};
}

constexpr std::string_view NameOf(shell::KeyFocus focus) {
    switch (focus) {
        case shell::KeyFocus::kEditBox:
            return "editBox";
        case shell::KeyFocus::kButton:
            return "button";
        case shell::KeyFocus::kDialog:
            return "dialog";
    }
    return {};
}

constexpr std::string_view NameOf(shell::KeyAction action) {
    switch (action) {
        case shell::KeyAction::kToolkit:
            return "toolkit";
        case shell::KeyAction::kNothing:
            return "nothing";
        case shell::KeyAction::kShowInBox:
            return "showInBox";
        case shell::KeyAction::kPressButton:
            return "pressButton";
        case shell::KeyAction::kConfirm:
            return "confirm";
        case shell::KeyAction::kCancel:
            return "cancel";
        case shell::KeyAction::kRecallRest:
            return "recallRest";
    }
    return {};
}

constexpr std::string_view NameOf(web::AnswerKind kind) {
    switch (kind) {
        case web::AnswerKind::kTyped:
            return "typed";
        case web::AnswerKind::kBlock:
            return "block";
        case web::AnswerKind::kRecallRest:
            return "recallRest";
    }
    return {};
}

EM_JS(void, PageSetName, (const char* group, const char* name, std::size_t nameLength, int value), {
    Module.names = Module.names || {};
    const names = Module.names[UTF8ToString(group)] || {};
    names[UTF8ToString(name, nameLength)] = value;
    Module.names[UTF8ToString(group)] = names;
});

// Module.names[group][name] = value for each of the enumeration's values, 0 on.
template <typename Enumeration>
void TellNames(const char* group) {
    for (int value = 0;; ++value) {
        const std::string_view name = NameOf(static_cast<Enumeration>(value));
        if (name.empty()) return;
        PageSetName(group, name.data(), name.size(), value);
    }
}

}  // namespace

namespace web {

void TellPageNames() {
    TellNames<shell::DialogKey>("DialogKey");
    TellNames<shell::KeyFocus>("KeyFocus");
    TellNames<shell::KeyAction>("KeyAction");
    TellNames<web::AnswerKind>("AnswerKind");
}

}  // namespace web

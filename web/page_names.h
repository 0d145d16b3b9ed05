#pragma once
// The names of the values that cross between the core and web/page/lu.js.

namespace web {

// Gives the page `Module.names`: for each enumeration that crosses (shell::DialogKey,
// shell::KeyFocus, shell::KeyAction, AnswerKind) an object of its values by the names
// lu.js uses, as `Module.names.KeyAction.showInBox`.
void TellPageNames();

}  // namespace web

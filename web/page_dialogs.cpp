#include "web/page_dialogs.h"

#include <emscripten.h>

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace {

// The page's side is in web/page/lu.js: `Module.page` is given when the module is created.
// Texts cross as UTF-8 with their length, so a typed NUL character stays part of the text.

EM_JS(void, PageAddLines, (const char* lines, std::size_t length),
      { Module.page.addLines(new TextDecoder().decode(HEAPU8.subarray(lines, lines + length))); });

// The answer's text in memory from malloc, its length in *length; *isBlock tells whether it is a
// block of answers pasted into the prompt.
EM_ASYNC_JS(char*, PageInputBox,
            (const char* caption, const char* prompt, const char* defaultText,
             std::size_t defaultLength, std::size_t* length, bool* isBlock),
            {
                const answer =
                    await Module.page.inputBox(UTF8ToString(caption), UTF8ToString(prompt),
                                               new TextDecoder().decode(HEAPU8.subarray(
                                                   defaultText, defaultText + defaultLength)));
                const bytes = new TextEncoder().encode(answer.text);
                const text = _malloc(bytes.length + 1);
                HEAPU8.set(bytes, text);
                HEAPU32[length >> 2] = bytes.length;
                HEAPU8[isBlock] = answer.isBlock ? 1 : 0;
                return text;
            });

EM_ASYNC_JS(void, PageShowError, (const char* message, std::size_t length), {
    await Module.page.showError(
        new TextDecoder().decode(HEAPU8.subarray(message, message + length)));
});

}  // namespace

namespace web {

void PageWindow::ShowLines(std::string_view lines) { PageAddLines(lines.data(), lines.size()); }

solver::DialogAnswer PageWindow::ShowPrompt(std::string_view caption, std::string_view prompt,
                                            std::string_view defaultText) {
    std::size_t length = 0;
    bool isBlock = false;
    const std::unique_ptr<char, decltype(&std::free)> answer(
        PageInputBox(std::string(caption).c_str(), std::string(prompt).c_str(), defaultText.data(),
                     defaultText.size(), &length, &isBlock),
        &std::free);
    return {std::string(answer.get(), length), isBlock};
}

void ShowErrorBox(const std::string& text) { PageShowError(text.data(), text.size()); }

}  // namespace web

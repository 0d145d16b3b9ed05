// Writes one of the page's files from its template (web/page/*.in) when the page is built: each
// {{name}} in it becomes the designed window's value of that name (shell/window_design.h), so
// that the page's texts, font and places are the window programs' own.
//   lu-page-file TEMPLATE OUTPUT
// A name it does not know, or a file it cannot read or write, fails the build.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "shell/window_design.h"

namespace {

using namespace shell::design;

// The texts go into HTML and JSON as they are, so none may hold a character either reads as
// markup or as an escape.
constexpr bool NeedsNoEscaping(std::string_view text) {
    return text.find_first_of("<>&\"'\\") == std::string_view::npos;
}
static_assert(NeedsNoEscaping(kFormCaption) && NeedsNoEscaping(kMemo1Name) &&
              NeedsNoEscaping(kButton1Caption) && NeedsNoEscaping(kButton2Caption) &&
              NeedsNoEscaping(kOkCaption) && NeedsNoEscaping(kCancelCaption) &&
              NeedsNoEscaping(kFontFace));

struct Value {
    std::string name;
    std::string text;
};

// A length as CSS writes it: pixels, a zero without its unit.
std::string CssLength(int pixels) { return pixels == 0 ? "0" : std::to_string(pixels) + "px"; }

void AddPlace(std::vector<Value>& values, const std::string& id, const shell::layout::Rect& place) {
    values.push_back({id + ".left", CssLength(place.left)});
    values.push_back({id + ".top", CssLength(place.top)});
    values.push_back({id + ".width", CssLength(place.width)});
    values.push_back({id + ".height", CssLength(place.height)});
}

// The names a template may use, each with its text; the ids are those of the page's elements.
std::vector<Value> DesignedValues() {
    std::vector<Value> values = {
        {"Form1.caption", std::string(kFormCaption)},
        {"Memo1.name", std::string(kMemo1Name)},
        {"Button1.caption", std::string(kButton1Caption)},
        {"Button2.caption", std::string(kButton2Caption)},
        {"InputBoxOK.caption", std::string(kOkCaption)},
        {"InputBoxCancel.caption", std::string(kCancelCaption)},
        // The CSS font shorthand's size, line height and family.
        {"font",
         CssLength(-kFontHeight) + "/" + CssLength(kLineHeight) + " " + std::string(kFontFace)},
        {"Form1.width", CssLength(kMainWindow.client.width)},
        {"Form1.height", CssLength(kMainWindow.client.height)},
        // Just below the window's width: the media query of viewports narrower than the window,
        // as max-width takes in its own value.
        {"Form1.narrower", std::to_string(kMainWindow.client.width - 1) + ".98px"},
    };
    AddPlace(values, "Memo1", kMainWindow.memo1);
    AddPlace(values, "Button1", kMainWindow.button1);
    AddPlace(values, "Button2", kMainWindow.button2);
    return values;
}

std::string WithDesignedValues(std::string_view page, const std::vector<Value>& values) {
    constexpr std::string_view kOpen = "{{";
    constexpr std::string_view kClose = "}}";
    std::string written;
    std::size_t at = 0;
    for (std::size_t open = page.find(kOpen); open != std::string_view::npos;
         open = page.find(kOpen, at)) {
        const std::size_t close = page.find(kClose, open + kOpen.size());
        if (close == std::string_view::npos) throw std::runtime_error("a {{ without its }}");
        const std::string_view name = page.substr(open + kOpen.size(), close - open - kOpen.size());
        const auto value = std::find_if(values.begin(), values.end(),
                                        [name](const Value& v) { return v.name == name; });
        if (value == values.end()) {
            throw std::runtime_error("no designed value named {{" + std::string(name) + "}}");
        }
        written.append(page.substr(at, open - at)).append(value->text);
        at = close + kClose.size();
    }
    return written.append(page.substr(at));
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file || !text) throw std::runtime_error("cannot read " + path);
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: lu-page-file TEMPLATE OUTPUT\n";
        return 2;
    }
    try {
        WriteFile(argv[2], WithDesignedValues(ReadFile(argv[1]), DesignedValues()));
    } catch (const std::exception& error) {
        std::cerr << "lu-page-file: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}

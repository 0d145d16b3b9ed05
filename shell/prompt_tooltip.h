#pragma once
// The prompt's tooltip, as every window shows it on its edit box: the whole caption, which a
// window manager may cut in the title bar, and the recall keys where there is something to
// recall.

#include <string_view>
#include <vector>

#include "shell/recall_keys.h"
#include "shell/run_session.h"

namespace shell {

// Its paragraphs, each for the window to wrap.
inline std::vector<std::string_view> PromptTooltip(const PromptRequest& request) {
    std::vector<std::string_view> paragraphs;
    std::string_view caption = request.caption;
    caption.remove_prefix(std::min(caption.find_first_not_of(' '), caption.size()));
    caption.remove_suffix(caption.size() - (caption.find_last_not_of(' ') + 1));
    if (!caption.empty()) paragraphs.push_back(caption);
    if (request.lastAnswer || request.canRecallRest) paragraphs.push_back(kRecallKeysHint);
    return paragraphs;
}

}  // namespace shell

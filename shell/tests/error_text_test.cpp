/*
 * Checks DisplayedErrorText against a table: a full stop is added only when the message ends in a
 * character above '.', such as '/', '7' or a letter. A stop, space, '!', ')', ',' or '-' at the
 * end leaves the text as it is, and an empty message stays empty.
 */
#include "shell/error_text.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(DisplayedErrorText, AppendsAFullStopOnlyAfterCharactersAboveIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"''abc'' is not a valid integer value", "''abc'' is not a valid integer value."},
        {"ends with a stop.", "ends with a stop."},
        {"ends with a space ", "ends with a space "},
        {"ends with!", "ends with!"},
        {"ends with )", "ends with )"},
        {"ends with ,", "ends with ,"},
        {"ends with -", "ends with -"},
        {"ends with /", "ends with /."},
        {"ends with 7", "ends with 7."},
        {"", ""},
    };
    for (const auto& [message, shown] : cases) EXPECT_EQ(DisplayedErrorText(message), shown);
}

}  // namespace
}  // namespace shell

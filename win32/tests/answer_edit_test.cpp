// What of a pasted text fits in the room the prompt's edit box has left.

#include "win32/answer_edit.h"

#include <gtest/gtest.h>

namespace {

TEST(FittingStart, CutsAtTheRoomButNeverBetweenTheHalvesOfAPair) {
    const std::wstring pair = L"\xD83D\xDE00";  // U+1F600
    struct Case {
        std::wstring text;
        std::size_t room;
        std::wstring fitting;
    };
    const Case cases[] = {
        {L"12345", 9, L"12345"},        // room to spare
        {L"12345", 5, L"12345"},        // exactly the room
        {L"12345", 3, L"123"},          // cut
        {L"12345", 0, L""},             // a full box
        {L"1" + pair, 2, L"1"},         // the pair's first half at the cut
        {L"1" + pair, 3, L"1" + pair},  // the pair's second half at the cut
        {pair + pair, 3, pair},         // the second pair split
        {pair, 1, L""},                 // no room for the pair's two halves
        {L"1" + pair + L"2", 3, L"1" + pair},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FittingStart(c.text, c.room), c.fitting) << "room " << c.room;
    }
}

}  // namespace

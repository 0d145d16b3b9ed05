// Any text ends in a value or in the conversion error that names it; values survive a round trip.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "numtext/errors.h"
#include "numtext/int_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const std::int32_t value = numtext::StrToInt(text);
        if (numtext::StrToInt(numtext::IntToStr(value)) != value) std::abort();
    } catch (const numtext::EConvertError& e) {
        if (e.Message() != "''" + text + "'' is not a valid integer value") std::abort();
    }
    return 0;
}

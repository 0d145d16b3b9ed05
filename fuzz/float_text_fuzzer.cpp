// Any text ends in a value or in the conversion error that names it. Every double that a text
// gives is written as a text that reads back to a value written the same way.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "numtext/errors.h"
#include "numtext/float_text.h"
#include "numtext/fpu_control.h"
#include "numtext/real_store.h"

namespace {

std::string_view SeparatorFor(std::uint8_t selector) {
    constexpr std::string_view kSeparators[] = {".", ",", "\xD9\xAB"};
    return kSeparators[selector % 3];
}

void CheckWrittenTextReadsBack(double value, std::string_view separator) {
    const std::string text = numtext::FloatToStr(value, separator);
    const std::string again = numtext::FloatToStr(numtext::StrToFloat(text, separator), separator);
    if (again != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool precisionSet = (numtext::SetExtendedPrecision(), true);
    (void)precisionSet;
    if (size == 0) return 0;
    const std::string_view separator = SeparatorFor(data[0]);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    numtext::Extended value;
    try {
        value = numtext::StrToFloat(text, separator);
    } catch (const numtext::EConvertError& e) {
        if (e.Message() != "'" + text + "' is not a valid floating point value") std::abort();
        return 0;
    }
    numtext::FloatToStr(value, separator);
    double stored = 0;
    try {
        numtext::StoreReal(stored, value);
    } catch (const numtext::EOverflow&) {
        return 0;
    }
    CheckWrittenTextReadsBack(stored, separator);
    return 0;
}

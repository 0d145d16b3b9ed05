// FloatToStr against std::to_chars (general, 15 digits) and StrToFloat against std::from_chars,
// on the same mixed inputs, in interleaved rounds.

#include <benchmark/benchmark.h>

#include <charconv>
#include <random>
#include <string>
#include <vector>

#include "bench/paired_rounds.h"
#include "numtext/float_text.h"
#include "numtext/fpu_control.h"

namespace {

// Short decimals as people type them, long digit strings, large and small exponents.
std::vector<std::string> MixedTexts() {
    // Short texts as people type them, fixed so that every run parses the same inputs.
    std::vector<std::string> texts = {"1",     "2.5",     "-3",  "0.1",  "10",
                                      "-0.25", "3.14159", "100", "7.5",  "0.001",
                                      "12.75", "-42",     "1e3", "2e-5", "6.02e23"};
    // A fixed seed, so the random texts below are also the same from run to run.
    std::mt19937_64 random(2026);
    std::uniform_int_distribution<int> digit(0, 9);
    // Fifteen fractions "0." followed by 17 to 20 random digits: i = 0 gives 17 digits and i = 3
    // gives 20.
    for (int i = 0; i < 15; ++i) {
        std::string text = "0.";
        for (int d = 0; d < 17 + i % 4; ++d) text += static_cast<char>('0' + digit(random));
        texts.push_back(text);
    }
    std::uniform_int_distribution<int> exponent(-300, 300);
    // Fifteen texts with a leading part from 1 to 10 and an exponent from -300 to 300. A digit of
    // 3 gives the fraction digits 3703702, so one text is "4.3703702e-17".
    for (int i = 0; i < 15; ++i) {
        texts.push_back(std::to_string(1 + digit(random)) + "." +
                        std::to_string(digit(random) * 1234567 + 1) + "e" +
                        std::to_string(exponent(random)));
    }
    return texts;
}

// Parses the same texts, in the same order, so that both formatting sides get exactly the values
// the parsing sides read.
std::vector<double> MixedValues() {
    std::vector<double> values;
    for (const auto& text : MixedTexts()) {
        double value;
        std::from_chars(text.data(), text.data() + text.size(), value);
        values.push_back(value);
    }
    return values;
}

// Both are built once during static initialisation, before main and before any timing starts.
const std::vector<std::string> kTexts = MixedTexts();
const std::vector<double> kValues = MixedValues();

void FormatAll() {
    char buffer[numtext::kMaxFloatTextLength];
    for (double value : kValues) {
        benchmark::DoNotOptimize(numtext::FormatDouble(buffer, value, "."));
        // ClobberMemory makes the writes to buffer count as observed, so formatting is not skipped
        // between values.
        benchmark::ClobberMemory();
    }
}

void ToCharsAll() {
    char buffer[64];
    for (double value : kValues) {
        benchmark::DoNotOptimize(
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15));
        benchmark::ClobberMemory();
    }
}

// Each result rounded to the double it is stored as, as every caller does; from_chars gives a
// double too.
void ParseAll() {
    for (const auto& text : kTexts) {
        benchmark::DoNotOptimize(numtext::ToDouble(numtext::StrToFloat(text, ".")));
    }
}

void FromCharsAll() {
    for (const auto& text : kTexts) {
        double value;
        benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
        benchmark::DoNotOptimize(value);
    }
}

}  // namespace

int main() {
    // Sets the precision mode before any timed call, as the program's own entry does.
    numtext::SetExtendedPrecision();
    // 15 fixed, 15 fraction and 15 exponent texts, so 45 values or texts per call.
    std::printf("per call: all %zu values or texts\n", kValues.size());
    // Each line reports the ratio of ours to the reference, with the default 15 rounds.
    bench::PrintComparison("float-to-str", {"FloatToStr", FormatAll},
                           {"std::to_chars", ToCharsAll});
    bench::PrintComparison("str-to-float", {"StrToFloat", ParseAll},
                           {"std::from_chars", FromCharsAll});
    return 0;
}

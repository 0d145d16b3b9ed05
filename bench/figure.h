#pragma once
// One measured figure in the form scripts/bench-table.py reads for the benchmark table:
// "figure: KEY MEDIAN MIN MAX UNIT".

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

namespace bench {

// The middle value, or the mean of the two middle values for an even count.
inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

inline void PrintFigure(std::string_view key, double median, double min, double max,
                        std::string_view unit) {
    std::printf("figure: %.*s %.4g %.4g %.4g %.*s\n", static_cast<int>(key.size()), key.data(),
                median, min, max, static_cast<int>(unit.size()), unit.data());
    std::fflush(stdout);
}

// The median and the range of the values.
inline void PrintFigure(std::string_view key, const std::vector<double>& values,
                        std::string_view unit) {
    const auto [min, max] = std::minmax_element(values.begin(), values.end());
    PrintFigure(key, Median(values), *min, *max, unit);
}

}  // namespace bench

#pragma once
// Reads the golden answers and reports of tests/golden, one entry per line.

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace golden {

// The lines of LU_GOLDEN_DIR/fileName, without their line breaks.
inline std::vector<std::string> ReadLines(const std::string& fileName) {
    const std::string path = std::string(LU_GOLDEN_DIR) + "/" + fileName;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// The names of the golden runs, as golden_runs.cmake finds them (LU_GOLDEN_RUNS, separated by
// spaces).
inline std::vector<std::string> RunNames() {
    std::istringstream names(LU_GOLDEN_RUNS);
    std::vector<std::string> result;
    for (std::string name; names >> name;) result.push_back(name);
    return result;
}

// The decimal separator of a golden run's answers and report: the comma where its name ends in
// "-comma", else the full stop (the rule of golden_runs.cmake).
inline std::string SeparatorOf(const std::string& name) {
    const std::string comma = "-comma";
    const bool endsInComma = name.size() >= comma.size() &&
                             name.compare(name.size() - comma.size(), comma.size(), comma) == 0;
    return endsInComma ? "," : ".";
}

}  // namespace golden

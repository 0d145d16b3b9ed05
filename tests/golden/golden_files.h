#pragma once
// Reads the golden answers and reports of tests/golden, one entry per line.

#include <fstream>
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

}  // namespace golden

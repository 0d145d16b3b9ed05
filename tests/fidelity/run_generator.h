#pragma once
// Whole solve runs as users and testers answer them, each made from a seed and its index alone,
// so that any run of a campaign can be made again by itself, on any platform.

#include <cstdint>
#include <string>
#include <vector>

namespace fidelity {

struct GeneratedRun {
    std::string separator;             // the decimal separator the run reads and writes reals with
    std::vector<std::string> answers;  // one per prompt; the prompts after the last are cancelled
};

// The run's order, its matrix and right-hand sides: orders 1 to 50, small ones the most often
// (the cost of a run grows with the square of its order); regular, singular, nearly singular,
// scaled and overflowing systems; orders asked again, rejected answers, cancelled prompts and
// further right-hand sides.
GeneratedRun GenerateRun(std::uint64_t seed, std::uint64_t index);

}  // namespace fidelity

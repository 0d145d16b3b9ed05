#pragma once
// The campaign's random numbers: splitmix64, the same sequence on every platform and compiler, so
// that a run made from a seed here is the same run on the machine it is compared with. Callers
// draw each number in a statement of its own or in a braced list, never two among a call's
// arguments or an operator's operands, whose order of evaluation compilers choose.

#include <cstdint>
#include <iterator>

namespace fidelity {

class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // Uniform in [0, bound), bound > 0; the bias of the modulo is far below anything that matters.
    std::uint64_t Below(std::uint64_t bound) { return Next() % bound; }
    // Uniform in [low, high].
    int Between(int low, int high) {
        return low + static_cast<int>(Below(static_cast<std::uint64_t>(high - low) + 1));
    }
    // True with the chance numerator / denominator.
    bool Chance(std::uint64_t numerator, std::uint64_t denominator) {
        return Below(denominator) < numerator;
    }
    // One of the items of an array or container, each as likely.
    template <typename Items>
    const auto& Pick(const Items& items) {
        return items[static_cast<std::size_t>(Below(std::size(items)))];
    }

  private:
    std::uint64_t state_;
};

}  // namespace fidelity

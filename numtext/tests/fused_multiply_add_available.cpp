// The tests of the build that uses the processor's fused multiply-add are skipped, not crashed,
// on a processor without it.

#include <gtest/gtest.h>

namespace {

class FusedMultiplyAddAvailable : public ::testing::Environment {
  public:
    void SetUp() override {
        if (!__builtin_cpu_supports("fma")) GTEST_SKIP() << "this processor has no FMA";
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new FusedMultiplyAddAvailable);

}  // namespace

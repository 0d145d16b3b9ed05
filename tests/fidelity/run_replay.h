#pragma once
// A generated run through the solve run of this build's arithmetic: the report's bytes, the error
// that ended it and how it ended, the matrices view's text of the run (lu-console --explain), and
// a digest of them all that another build's can be compared with. Compiled once for each
// arithmetic; its callers need none of it.

#include <cstdint>
#include <string>

#include "tests/fidelity/run_generator.h"

namespace fidelity {

struct RunResult {
    std::string report;  // every line, each ended by '\n'
    std::string error;   // the message of the error that ended the run, empty if none
    char ending = '?';   // 'R' roots, 'S' "Matriz Singular", 'C' a rejected text, 'O' overflow
    std::size_t answersTaken = 0;
    std::string explanation;  // the matrices view as text
};

// Sets the arithmetic's environment (the x87 unit's precision); once, before the runs.
void PrepareArithmetic();

// Runs it on a fresh workspace, as lu-console does, into result (whose buffers are reused).
void Replay(const GeneratedRun& run, RunResult& result);

// 64 bits of the report, the message, the ending, the answers taken and the explanation: different
// for any
// difference in one of them, but for a chance of 2^-64.
std::uint64_t Digest(const RunResult& result);

}  // namespace fidelity

// solve's human-line and jitter measurements: what they print and what
// they put into a figures file.
#pragma once

#include <string>
#include <vector>

#include "attempt.h"

namespace solve {

struct MeasureSetup {
    std::string level;    // "L-N", as named on the command line
    int jobs = 2;
    int trials = 40;
    unsigned long long seed = 1;
    std::string out;      // the line's script, when asked for
    std::string figures;  // the figures file its keys go into
};

// solve L-N --line: builds the line, measures it and its jitter at
// k = 1, 2, 4 and 6. Exit code 0 when the line rides clean, 1 when it
// cannot, 2 when a result cannot be written.
int LineCommand(const RunSetup& setup, const MeasureSetup& m);

// solve L-N --jitter K --script FILE: the share of trials that still finish
// clean (and earn all three flags) with each input moved up to K frames.
int JitterCommand(const AttemptRunner& runner, const RunSetup& setup, const std::vector<Action>& actions, int k,
                  const MeasureSetup& m);

}  // namespace solve

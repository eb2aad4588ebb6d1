#!/usr/bin/env bash
# Writes the two bench levels, 250 x 24 cells each: plain.txt and dense.txt.
# Both have the same two floors: the ridden one on row 3 (half-grade
# slopes rise and fall every 25 columns) and a flat one on row 11. The
# dense one adds 50 boulders on the lower floor, close enough to the rider
# to roll, and 500 tokens and stars between and below the floors, out of
# the rider's reach, so both levels are ridden alike.
set -euo pipefail
cd "$(dirname "$0")"
level() {
    awk -v dense="$1" 'BEGIN {
        pickups = 0
        for (r = 0; r < 24; ++r) {
            line = ""
            for (c = 0; c < 250; ++c) {
                id = 0
                if (r == 1 && c < 10) id = 1
                if (r == 3 && c >= 10) id = (c % 25 == 12) ? 30 : (c % 25 == 13) ? 31 : 1
                if (r == 11 && c >= 10) id = 1
                if (dense && r == 11 && c >= 22 && c < 222 && (c - 22) % 4 == 0) id = 103
                if (dense && ((r >= 5 && r <= 9) || r >= 13) && c >= 10 && (c + r) % 7 == 0 && pickups < 500) {
                    id = (pickups % 2) ? 100 : 99
                    ++pickups
                }
                line = line (c ? "," : "") id
            }
            print line
        }
    }'
}
level 0 >plain.txt
level 1 >dense.txt

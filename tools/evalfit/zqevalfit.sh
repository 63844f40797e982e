#!/bin/sh
# Fits the strong search's evaluation values and writes them to
# ai/zqstrongweights.h, from nothing:
#  1. the header is reset to the hand-set values and the trainer built on them;
#  2. the data: the strong search plays itself GAMES games under freestyle on
#     15 x 15, NODES nodes a move on one thread (so every run plays the same
#     games), from openings of two to five stones alternately placed in the
#     7 x 7 square round the centre, drawn from a sequence seeded by SEED.
#     Every position once four plies have followed the opening is kept with the
#     game's result for the side to move (1, 0.5, 0), unless either side can
#     make five; a position met in several games once, with their mean result.
#     They are written to build/evalfit/positions.txt;
#  3. the fit: K is the scale at which sigmoid(Evaluate / K) predicts the
#     results best with the hand-set values; then the values are fitted by
#     gradient descent on the log loss with an L2 pull of PULL per squared unit
#     toward the hand-set values, STEPS steps of Adam on the gaps between the
#     shapes in their order of strength, each gap kept at zero or more: per
#     role, none <= two <= open two <= three <= open three <= four <= open
#     four = two fours <= five for a line, and none <= low <= two lows <=
#     three <= four <= two threes <= four-three <= flex four for a cell; no
#     shape, an overline and a five's combination keep their values;
#  4. the values are rounded (a five's line raised, if need be, to two fours'
#     plus a flex four's combination) and written to the header.
# Some ten minutes on one core (eight on an idle one). Usage: tools/evalfit/zqevalfit.sh [build dir]
set -e
GAMES=3000
NODES=5000
SEED=20261217
PULL=1e-6
STEPS=1500

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${1:-$ROOT/build}
HEADER=$ROOT/ai/zqstrongweights.h
[ -f "$BUILD/CMakeCache.txt" ] || cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
mkdir -p "$BUILD/evalfit"
TRAINER=$BUILD/tools/evalfit/zqevalfit

cmake --build "$BUILD" --target zqevalfit -j2
"$TRAINER" prior "$HEADER"
cmake --build "$BUILD" --target zqevalfit -j2
"$TRAINER" play $GAMES $NODES $SEED "$BUILD/evalfit/positions.txt"
"$TRAINER" fit "$BUILD/evalfit/positions.txt" "$HEADER" $PULL $STEPS

#!/usr/bin/env python3
"""Writes the tactics suite: freestyle 15 x 15 positions with a known answer.

Three files, each position proved by the exhaustive threat search below:
  vcf.txt      the side to move wins by fours (every attacking move a four);
               the answers are every first move that starts such a win.
  vct.txt      the side to move wins by threes and fours, and not by fours
               alone; the answers are every first move that starts such a win.
  defence.txt  the opponent would win by fours if it moved, the side to move
               has no win by fours of its own; the answers are every move after
               which the opponent has no win by fours any more.

The positions come from games of a randomised one-ply player (fixed seeds,
one a job, so the files are the same on every run with the same options). File format, one position a line:

  <kind> <attacking moves> | <own stones> | <opponent's stones> | <answers>

Stones and answers are cells "x,y" separated by blanks, x the column from
the left and y the row from the bottom (board index x + 15 * y, as the
engine takes it); "own" stones belong to the side to move. <attacking moves>
is the number of the winner's moves up to the five in the shortest win the
search found (for defence, the opponent's). Lines starting with # are
comments.

Usage: zqtactics.py [--out DIR] [--seed N] [--vcf N] [--vct N] [--defence N] [--jobs N]
writes the files of the kinds it is asked for (N > 0); each file names the
command that made it.
"""

import argparse
import multiprocessing
import os
import random

N = 15
DIRS = ((1, 0), (0, 1), (1, 1), (1, -1))
EMPTY, OWN, OPP = 0, 1, 2
# The deepest wins searched, in attacking moves, and the cap of one proof's
# work (cells tried by fours, positions searched by threes); a position whose
# search reaches the cap is left out. A win by threes is looked for within
# VCT_DEPTH, and its answers are the first moves of the wins within
# VCT_ANSWER_DEPTH, so that a longer win found by an engine counts too; a
# quiet first move (neither four nor three) among them, when every answer
# to it still loses.
VCF_DEPTH = 8
VCT_DEPTH = 5
VCT_ANSWER_DEPTH = 7
WORK_CAP = 20000
VCT_WORK_CAP = 200000


class Capped(Exception):
    pass


def _window(cell, dx, dy):
    x, y = cell % N, cell // N
    return tuple((y + k * dy) * N + x + k * dx for k in range(-4, 5)
                 if k and 0 <= x + k * dx < N and 0 <= y + k * dy < N)


# The cells within four of each cell along each of its lines, itself left out.
WINDOWS = [tuple(_window(cell, dx, dy) for dx, dy in DIRS) for cell in range(N * N)]


class Board:
    def __init__(self):
        self.cells = [EMPTY] * (N * N)
        self.work = 0  # cells tried by five_cells_after

    def at(self, x, y):
        return self.cells[y * N + x] if 0 <= x < N and 0 <= y < N else -1

    def run(self, cell, dx, dy, colour):
        """Length of colour's line through cell along (dx, dy), the cell counted."""
        x, y = cell % N, cell // N
        length = 1
        for sign in (1, -1):
            cx, cy = x + sign * dx, y + sign * dy
            while self.at(cx, cy) == colour:
                length += 1
                cx, cy = cx + sign * dx, cy + sign * dy
        return length

    def makes_five(self, cell, colour):
        """Whether colour on the empty cell lines up five or more."""
        return any(self.run(cell, dx, dy, colour) >= 5 for dx, dy in DIRS)

    def near(self, cell, reach):
        """Empty cells within reach of cell along its four lines."""
        x, y = cell % N, cell // N
        cells = self.cells
        return [c for window in WINDOWS[cell] for c in window
                if cells[c] == EMPTY and max(abs(c % N - x), abs(c // N - y)) <= reach]

    def candidates(self, colour, reach):
        """Empty cells within reach of colour's stones along their lines."""
        cells = set()
        for cell, stone in enumerate(self.cells):
            if stone == colour:
                cells.update(self.near(cell, reach))
        return cells

    def five_cells(self, colour):
        """The empty cells where colour would line up five."""
        return {c for c in self.candidates(colour, 4) if self.crowded(c, colour, 4) and self.makes_five(c, colour)}

    def five_cells_after(self, cell, colour):
        """colour's five cells on the lines of cell once colour stands there."""
        self.work += 1
        self.cells[cell] = colour
        cells = {c for c in self.near(cell, 4) if self.makes_five(c, colour)}
        self.cells[cell] = EMPTY
        return cells

    def crowded(self, cell, colour, stones):
        """Whether some line through cell holds at least stones of colour
        within four of it: a five cell needs three besides, a double five
        cell (see double_five_cells) too."""
        cells = self.cells
        return any(sum(1 for c in window if cells[c] == colour) >= stones for window in WINDOWS[cell])

    def four_moves(self, colour):
        """Cells where colour makes a four (a five cell) without making five."""
        return [c for c in sorted(self.candidates(colour, 4))
                if self.crowded(c, colour, 3) and not self.makes_five(c, colour) and self.five_cells_after(c, colour)]

    def double_five_cells(self, colour):
        """Cells where colour would get two five cells at once (an open four
        or a double four): the threats of its threes."""
        return {c for c in self.candidates(colour, 4)
                if self.crowded(c, colour, 3) and not self.makes_five(c, colour) and len(self.five_cells_after(c, colour)) >= 2}


class Prover:
    """Exhaustive search of a win by fours for the attacker (OWN or OPP), who
    moves first.

    The attacker plays only fours, or the forced block of a four when that
    block gives it a four or a cell of two five cells; the defender answers
    with every move that could matter: the one block of a four, or against
    such a block every empty cell on the lines through its double-five cells
    within four of them, and every four of its own. Any other defence loses
    at once, so a proof holds against every defence."""

    def __init__(self, board, attacker):
        self.cap = WORK_CAP
        self.board = board
        self.attacker = attacker
        self.defender = OWN + OPP - attacker
        self.board.work = 0

    def count(self):
        if self.board.work > self.cap:
            raise Capped()

    def attack(self, depth):
        """Whether the attacker, to move, wins within depth attacking moves;
        the shortest such number, or 0 for no win."""
        self.count()
        b = self.board
        if b.five_cells(self.attacker):
            return 1
        if depth <= 1:
            return 0
        threats = b.five_cells(self.defender)
        if len(threats) > 1:
            return 0
        moves = sorted(threats) if threats else self.attacking_moves()
        best = 0
        for move in moves:
            plies = self.after_attack(move, depth)
            if plies and (not best or plies < best):
                best = plies
                if best == 2:
                    break
        return best

    def attacking_moves(self):
        return self.board.four_moves(self.attacker)

    def after_attack(self, move, depth):
        """The attacker has played move (a block, a four or a three): every
        defence must lose. Attacking moves to the five, or 0."""
        b = self.board
        b.cells[move] = self.attacker
        try:
            self.count()
            fives = b.five_cells(self.attacker)
            if b.five_cells(self.defender):
                return 0  # the defender lines up five first
            if len(fives) > 1:
                return 2
            if fives:
                defences = list(fives)
            else:
                doubles = b.double_five_cells(self.attacker)
                if not doubles:
                    return 0
                around = set(doubles)
                for cell in doubles:
                    around.update(b.near(cell, 4))
                defences = sorted(around | set(b.four_moves(self.defender)))
            worst = 0
            for defence in defences:
                b.cells[defence] = self.defender
                plies = self.attack(depth - 1)
                b.cells[defence] = EMPTY
                if not plies:
                    return 0
                worst = max(worst, plies)
            return worst + 1
        finally:
            b.cells[move] = EMPTY

    def winning_first_moves(self, depth):
        """Every first move that starts a win within depth, and the shortest win."""
        if self.board.five_cells(self.attacker) or self.board.five_cells(self.defender):
            return [], 0
        wins, best = [], 0
        for move in self.attacking_moves():
            plies = self.after_attack(move, depth)
            if plies:
                wins.append(move)
                best = plies if not best else min(best, plies)
        return wins, best


def wins(board, attacker):
    """The winning first moves by fours and the shortest win's attacking
    moves, or None when the search reached its cap."""
    try:
        return Prover(board, attacker).winning_first_moves(VCF_DEPTH)
    except Capped:
        return None


# --- Wins by threes ------------------------------------------------------------

def _segments():
    """Every line of five cells on the board."""
    return [tuple((y + k * dy) * N + x + k * dx for k in range(5))
            for dx, dy in DIRS for y in range(N) for x in range(N)
            if 0 <= x + 4 * dx < N and 0 <= y + 4 * dy < N]


SEGMENTS = _segments()
# The lines of five through each cell.
CELL_SEGMENTS = [tuple(s for s, segment in enumerate(SEGMENTS) if cell in segment) for cell in range(N * N)]


class LineBoard:
    """A board that keeps, for each colour, its lines of five free of the
    other colour by the number of its stones (2, 3 or 4), so that its fours
    and the threats of its threes are read off those lines.

    Every question assumes that neither colour has a five cell yet unless it
    says otherwise, which is where the search below asks them: a line with
    four stones and no other colour then holds a five cell, one with three
    gives its two empty cells the four moves."""

    def __init__(self, cells):
        self.cells = [EMPTY] * (N * N)
        self.stones = {OWN: [0] * len(SEGMENTS), OPP: [0] * len(SEGMENTS)}
        self.open = {colour: {k: set() for k in (2, 3, 4)} for colour in (OWN, OPP)}
        for cell, colour in enumerate(cells):
            if colour != EMPTY:
                self.place(cell, colour)

    def _file(self, segment, add):
        """Adds segment to (or takes it from) the open lines of its colour."""
        for colour, other in ((OWN, OPP), (OPP, OWN)):
            group = self.open[colour].get(self.stones[colour][segment])
            if group is None or self.stones[other][segment]:
                continue
            if add:
                group.add(segment)
            else:
                group.discard(segment)

    def place(self, cell, colour):
        self._stone(cell, colour, 1)
        self.cells[cell] = colour

    def remove(self, cell, colour):
        self.cells[cell] = EMPTY
        self._stone(cell, colour, -1)

    def _stone(self, cell, colour, step):
        stones = self.stones[colour]
        for segment in CELL_SEGMENTS[cell]:
            self._file(segment, False)
            stones[segment] += step
            self._file(segment, True)

    def empties(self, segment):
        return [c for c in SEGMENTS[segment] if self.cells[c] == EMPTY]

    def five_cells(self, colour):
        """The empty cells where colour lines up five (this one asks on any board)."""
        return {c for segment in self.open[colour][4] for c in self.empties(segment)}

    def four_moves(self, colour):
        """The cells where colour makes a four."""
        return {c for segment in self.open[colour][3] for c in self.empties(segment)}

    def five_cells_after(self, cell, colour):
        """colour's five cells once colour stands on the empty cell."""
        return {c for segment in CELL_SEGMENTS[cell] if segment in self.open[colour][3]
                for c in self.empties(segment) if c != cell}

    def double_cells(self, colour, cells=None):
        """The cells (of cells, or of all four moves) where colour would get
        two five cells at once: an open four or a double four."""
        cells = self.four_moves(colour) if cells is None else cells
        return {c for c in cells if self.cells[c] == EMPTY and len(self.five_cells_after(c, colour)) >= 2}

    def three_moves(self, colour):
        """The cells that are no four but give colour a new double cell."""
        found = set()
        fours = self.four_moves(colour)
        for move in {c for segment in self.open[colour][2] for c in self.empties(segment)} - fours:
            self.place(move, colour)
            made = {c for segment in CELL_SEGMENTS[move] if segment in self.open[colour][3]
                    for c in self.empties(segment)}
            if self.double_cells(colour, made):
                found.add(move)
            self.remove(move, colour)
        return found


class ThreeProver:
    """Exhaustive search of a win by threes and fours for the attacker, who
    moves first.

    The attacker plays fours, and threes: moves that give it a cell of two
    five cells (a double cell). The defender answers a four with its one
    block, and a three with every four of its own and every move after which
    the attacker has no double cell left. Any other answer to a three loses
    at once: it leaves the defender without a five cell and the attacker a
    double cell, so the attacker gets two five cells and then five. Hence a
    proof holds against every defence. Proved and refuted positions are kept
    by their exact stones; a win within some depth is a win within any
    greater one."""

    def __init__(self, cells, attacker):
        self.board = LineBoard(cells)
        self.attacker = attacker
        self.defender = OWN + OPP - attacker
        self.proved = {}  # stones -> (shortest depth won, deepest depth lost)
        self.work = 0

    def attack(self, depth):
        """Whether the attacker, to move, wins within depth attacking moves."""
        b = self.board
        if b.five_cells(self.attacker):
            return True
        if depth <= 1:
            return False
        key = bytes(b.cells)
        won, lost = self.proved.get(key, (VCT_ANSWER_DEPTH + 1, 0))
        if depth >= won or depth <= lost:
            return depth >= won
        self.work += 1
        if self.work > VCT_WORK_CAP:
            raise Capped()
        threats = b.five_cells(self.defender)
        moves = sorted(threats) if len(threats) == 1 else [] if threats else self.attacking_moves(depth)
        result = any(self.after_attack(move, depth) for move in moves)
        self.proved[key] = (depth, lost) if result else (won, depth)
        return result

    def attacking_moves(self, depth):
        """Double cells, then fours, then threes; with two moves left only a
        double cell still reaches five."""
        b = self.board
        fours = b.four_moves(self.attacker)
        doubles = b.double_cells(self.attacker, fours)
        if depth == 2:
            return sorted(doubles)
        return sorted(doubles) + sorted(fours - doubles) + sorted(b.three_moves(self.attacker))

    def after_attack(self, move, depth):
        """The attacker has played move: whether every defence loses within
        the rest of depth."""
        b = self.board
        b.place(move, self.attacker)
        try:
            if b.five_cells(self.defender):
                return False
            fives = b.five_cells(self.attacker)
            if len(fives) > 1:
                return True
            if fives:
                defences = sorted(fives)
            else:
                doubles = b.double_cells(self.attacker)
                if not doubles or depth < 3:
                    return False
                fours = b.four_moves(self.defender)
                defences = sorted(fours) + sorted(self.saves(doubles) - fours)
            return all(self.after_defence(defence, depth) for defence in defences)
        finally:
            b.remove(move, self.attacker)

    def after_defence(self, defence, depth):
        self.board.place(defence, self.defender)
        try:
            return self.attack(depth - 1)
        finally:
            self.board.remove(defence, self.defender)

    def saves(self, doubles):
        """The defender's moves after which none of doubles is a double cell
        any more: each must take the cell or one of its five cells."""
        b = self.board
        cells = None
        for cell in doubles:
            spoilers = b.five_cells_after(cell, self.attacker) | {cell}
            cells = spoilers if cells is None else cells & spoilers
        saving = set()
        for cell in cells:
            b.place(cell, self.defender)
            if not b.double_cells(self.attacker, doubles):
                saving.add(cell)
            b.remove(cell, self.defender)
        return saving

    def winning_first_moves(self, depth):
        """Every first move that starts a win within depth (none on a board
        with a five cell): the threats that win, and the quiet moves that do."""
        b = self.board
        if b.five_cells(self.attacker) or b.five_cells(self.defender):
            return []
        threats = self.attacking_moves(depth)
        wins = [m for m in threats if self.after_attack(m, depth)]
        quiet = self.quiet_moves() - set(threats)
        return sorted(wins + [m for m in sorted(quiet) if self.after_quiet(m, depth)])

    def quiet_moves(self):
        """The empty cells within two of the attacker's stones (any way,
        not only along lines): where a move that is no threat may still
        prepare a win."""
        cells = self.board.cells
        return {y * N + x for cell, stone in enumerate(cells) if stone == self.attacker
                for x in range(max(cell % N - 2, 0), min(cell % N + 3, N))
                for y in range(max(cell // N - 2, 0), min(cell // N + 3, N)) if cells[y * N + x] == EMPTY}

    def after_quiet(self, move, depth):
        """The attacker has played move, neither a four nor a three: whether
        every answer of the defender, on any empty cell, loses within the
        rest of depth. A quiet move leaves the defender free, so no answer
        is ruled out; those on the most of the attacker's open lines come
        first: they are the likeliest to refute it, and the quickest, as
        they leave the attacker the fewest threats to search."""
        b = self.board
        b.place(move, self.attacker)
        try:
            lines = set().union(*(b.open[self.attacker][k] for k in (2, 3, 4)))
            answers = sorted((c for c in range(N * N) if b.cells[c] == EMPTY),
                             key=lambda c: (-len(lines.intersection(CELL_SEGMENTS[c])), c))
            return all(self.after_defence(answer, depth) for answer in answers)
        finally:
            b.remove(move, self.attacker)

    def shortest(self):
        """The attacking moves of the shortest win within VCT_DEPTH, or 0."""
        return next((depth for depth in range(2, VCT_DEPTH + 1) if self.attack(depth)), 0)


def three_wins(board, answers):
    """The attacking moves of OWN's shortest win by threes and fours (0 for
    none) and, if answers, every first move that starts a win; None when the
    search reached its cap."""
    try:
        prover = ThreeProver(board.cells, OWN)
        shortest = prover.shortest()
        return shortest, prover.winning_first_moves(VCT_ANSWER_DEPTH) if shortest and answers else []
    except Capped:
        return None


# --- Positions --------------------------------------------------------------

def random_game(rng, moves):
    """The positions of a game of a randomised one-ply player, with the side
    to move of each: each move among the best few cells near the stones by a
    simple line count, or the block of the opponent's four; the game stops
    where the side to move could line up five or faces two fives."""
    board = Board()
    board.cells[7 * N + 7] = OWN
    colour = OPP
    for _ in range(moves - 1):
        other = OWN + OPP - colour
        if board.five_cells(colour):
            return
        blocks = board.five_cells(other)
        if len(blocks) > 1:
            return
        if blocks:
            board.cells[blocks.pop()] = colour
            colour = other
            yield board, colour
            continue
        scored = []
        for cell in range(N * N):
            x, y = cell % N, cell // N
            if board.cells[cell] != EMPTY or not any(board.at(x + dx, y + dy) > 0 for dx in range(-2, 3)
                                                     for dy in range(-2, 3)):
                continue
            score = sum(board.run(cell, dx, dy, colour) ** 2 + board.run(cell, dx, dy, OWN + OPP - colour) ** 2
                        for dx, dy in DIRS)
            scored.append((score + rng.random() * 6, cell))
        scored.sort(reverse=True)
        board.cells[rng.choice(scored[:3])[1]] = colour
        colour = OWN + OPP - colour
        yield board, colour


def mover_view(board, mover):
    """The board with the side to move as OWN."""
    view = Board()
    view.cells = [EMPTY if s == EMPTY else OWN if s == mover else OPP for s in board.cells]
    return view


def classify(board, wanted):
    """(kind, attacking moves, answers) of the position with OWN to move, or
    None; only the kinds in wanted are looked for."""
    if board.five_cells(OWN) or board.five_cells(OPP):
        return None
    # A win by threes is ruled out far sooner than one by fours: when it is
    # all that is wanted, the searches by fours wait for a position that has one.
    if wanted == {"vct"}:
        threes = three_wins(board, False)
        if not threes or not threes[0]:
            return None
    own = wins(board, OWN)
    if own is None:
        return None
    if own[0]:
        return ("vcf", own[1], own[0]) if "vcf" in wanted else None
    threat = wins(board, OPP)
    if threat is None:
        return None
    if threat[0]:
        return defence(board, threat[1]) if "defence" in wanted else None
    if "vct" not in wanted:
        return None
    own = three_wins(board, True)
    if own and own[0]:
        return "vct", own[0], own[1]
    return None


def defence(board, plies):
    """The moves after which the opponent's win by fours is gone."""
    saving = []
    candidates = {c for cell, s in enumerate(board.cells) if s != EMPTY for c in board.near(cell, 4)}
    for move in sorted(candidates):
        board.cells[move] = OWN
        after = wins(board, OPP)
        board.cells[move] = EMPTY
        if after is None:
            return None
        if not after[0]:
            saving.append(move)
    if not saving or len(saving) > 6:
        return None
    return "defence", plies, saving


def cells_text(cells):
    return " ".join("%d,%d" % (c % N, c // N) for c in cells)


def generate(seed, wanted):
    """Positions of the kinds in wanted (kind: count) from the games of seed."""
    found = {kind: [] for kind in wanted}
    seen = set()
    rng = random.Random(seed)
    while any(len(found[k]) < wanted[k] for k in wanted):
        # A win by threes mostly stays one through the next moves of its
        # game: one a game keeps those positions apart.
        taken = set()
        for board, mover in random_game(rng, 40):
            kinds = {k for k in wanted if len(found[k]) < wanted[k]} - taken
            if not kinds:
                break
            view = mover_view(board, mover)
            key = tuple(view.cells)
            if sum(1 for s in view.cells if s) < 8 or key in seen:
                continue
            seen.add(key)
            result = classify(view, kinds)
            if result is None:
                continue
            kind, plies, answers = result
            if kind == "vct":
                taken.add(kind)
            own = [c for c, s in enumerate(view.cells) if s == OWN]
            opp = [c for c, s in enumerate(view.cells) if s == OPP]
            found[kind].append("%s %d | %s | %s | %s" % (kind, plies, cells_text(own), cells_text(opp),
                                                         cells_text(answers)))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "..", "tests", "ai", "tactics"))
    parser.add_argument("--seed", type=int, default=18)
    parser.add_argument("--vcf", type=int, default=200)
    parser.add_argument("--vct", type=int, default=10)
    parser.add_argument("--defence", type=int, default=10)
    parser.add_argument("--jobs", type=int, default=4, help="seeds seed, seed + 1, ... searched at once")
    args = parser.parse_args()
    # Each job takes its share of every kind from a seed of its own; the
    # files list the jobs' positions in the order of their seeds.
    shares = [{kind: count // args.jobs + (job < count % args.jobs)
               for kind, count in (("vcf", args.vcf), ("vct", args.vct), ("defence", args.defence))}
              for job in range(args.jobs)]
    with multiprocessing.Pool(args.jobs) as pool:
        parts = pool.starmap(generate, [(args.seed + job, share) for job, share in enumerate(shares)])
    os.makedirs(args.out, exist_ok=True)
    header = ["# " + line if line else "#" for line in __doc__.strip().split("\n")]
    made = "# made by: zqtactics.py --seed %d --vcf %d --vct %d --defence %d --jobs %d" % (
        args.seed, args.vcf, args.vct, args.defence, args.jobs)
    for kind in ("vcf", "vct", "defence"):
        lines = [line for part in parts for line in part[kind]]
        if lines:
            with open(os.path.join(args.out, kind + ".txt"), "w") as f:
                f.write("\n".join(header + [made] + lines) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Plays two Gomocup brains against each other and prints the score.

Each opening is played twice, once with each brain as black. The brains
speak the Gomocup protocol on pipes: START, INFO (timeout_turn,
timeout_match, time_left, max_memory, rule), BOARD for a brain's first move
(the opening's stones and whatever was played since), then TURN. The referee
ends a game at five under the rule, at a renju forbidden point of black's, at
an illegal or unreadable answer, at a move over its time (with a tolerance),
or at a full board (a draw).

Usage: zqmatch.py "brain one command" "brain two command" [options]
Prints wins, losses and draws of brain one, its score with a 95% interval
and the Elo difference with its interval. Python 3 standard library only.
"""

import argparse
import concurrent.futures
import math
import os
import queue
import shlex
import subprocess
import threading
import time

DIRECTIONS = ((1, 0), (0, 1), (1, 1), (1, -1))
BLACK, WHITE = 1, 2


# --- The board and the rules ------------------------------------------------

class Board:
    """A square board; cells hold 0 (empty), BLACK or WHITE; (x, y) as the
    protocol counts them."""

    def __init__(self, size):
        self.size = size
        self.cells = [0] * (size * size)

    def inside(self, x, y):
        return 0 <= x < self.size and 0 <= y < self.size

    def at(self, x, y):
        return self.cells[y * self.size + x] if self.inside(x, y) else None

    def put(self, x, y, colour):
        self.cells[y * self.size + x] = colour

    def run(self, x, y, dx, dy, colour):
        """Length of colour's unbroken line through (x, y) along (dx, dy),
        and the two cells just beyond its ends."""
        length = 1
        ends = []
        for sign in (1, -1):
            cx, cy = x + sign * dx, y + sign * dy
            while self.at(cx, cy) == colour:
                length += 1
                cx, cy = cx + sign * dx, cy + sign * dy
            ends.append((cx, cy))
        return length, ends


def makes_five(board, x, y, colour, rule):
    """Whether colour's stone on (x, y), already placed, wins under rule."""
    for dx, dy in DIRECTIONS:
        length, ends = board.run(x, y, dx, dy, colour)
        if length < 5:
            continue
        exact_only = rule == 1 or (rule == 4 and colour == BLACK)
        if length > 5 and exact_only:
            continue
        if rule == 8 and length == 5:
            other = WHITE if colour == BLACK else BLACK
            if all(board.at(ex, ey) == other for ex, ey in ends):
                continue
        return True
    return False


def exact_five_cells(board, x, y, dx, dy):
    """Empty cells along (dx, dy) within four of (x, y) where one more black
    stone makes exactly five through (x, y)."""
    cells = []
    for k in range(-4, 5):
        cx, cy = x + k * dx, y + k * dy
        if k == 0 or board.at(cx, cy) != 0:
            continue
        board.put(cx, cy, BLACK)
        length, _ = board.run(cx, cy, dx, dy, BLACK)
        through = length == 5 and _on_run(board, cx, cy, dx, dy, x, y)
        board.put(cx, cy, 0)
        if through:
            cells.append(k)
    return cells


def _on_run(board, x, y, dx, dy, px, py):
    """Whether (px, py) lies on black's unbroken run through (x, y)."""
    for sign in (1, -1):
        cx, cy = x, y
        while board.at(cx, cy) == BLACK:
            if (cx, cy) == (px, py):
                return True
            cx, cy = cx + sign * dx, cy + sign * dy
    return False


def fours_in_line(board, x, y, dx, dy):
    """Black's fours through (x, y) along one line: a straight four (its two
    five cells five apart with the four between) counts once, two separate
    fives count twice."""
    cells = exact_five_cells(board, x, y, dx, dy)
    if len(cells) >= 2 and max(cells) - min(cells) == 5:
        return 1
    return min(len(cells), 2)


def is_straight_four(board, x, y, dx, dy):
    cells = exact_five_cells(board, x, y, dx, dy)
    return len(cells) == 2 and max(cells) - min(cells) == 5


def has_three(board, x, y, dx, dy, depth):
    """Whether black's stone on (x, y) makes a three along the line: some
    empty cell nearby, itself no forbidden point and making no five, turns
    it into a straight four through (x, y)."""
    for k in range(-4, 5):
        cx, cy = x + k * dx, y + k * dy
        if k == 0 or board.at(cx, cy) != 0:
            continue
        board.put(cx, cy, BLACK)
        straight = is_straight_four(board, x, y, dx, dy) and not makes_five(board, cx, cy, BLACK, 4)
        board.put(cx, cy, 0)
        if straight and not is_forbidden(board, cx, cy, depth + 1):
            return True
    return False


def is_forbidden(board, x, y, depth=0):
    """Whether black may not play the empty cell (x, y) under renju: an
    overline, two fours or two threes, unless it makes exactly five."""
    board.put(x, y, BLACK)
    try:
        if makes_five(board, x, y, BLACK, 4):
            return False
        if any(board.run(x, y, dx, dy, BLACK)[0] > 5 for dx, dy in DIRECTIONS):
            return True
        if sum(fours_in_line(board, x, y, dx, dy) for dx, dy in DIRECTIONS) >= 2:
            return True
        if depth > 6:
            return False
        threes = sum(1 for dx, dy in DIRECTIONS if has_three(board, x, y, dx, dy, depth))
        return threes >= 2
    finally:
        board.put(x, y, 0)


# --- The brains -------------------------------------------------------------

class Brain:
    """One brain process; its answers are read by a thread of their own, so
    a silent brain cannot hang the match."""

    def __init__(self, command, log):
        self.log = log
        self.process = subprocess.Popen(shlex.split(command), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\r\n"))
        self.lines.put(None)

    def send(self, text):
        self.log.append("> " + text.replace("\n", " | "))
        try:
            self.process.stdin.write(text + "\n")
            self.process.stdin.flush()
        except (BrokenPipeError, OSError):
            pass

    def answer(self, timeout):
        """The next line that is not a MESSAGE or DEBUG, or None when the
        brain fell silent for timeout seconds or ended."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                line = self.lines.get(timeout=max(deadline - time.monotonic(), 0.001))
            except queue.Empty:
                return None
            if line is None:
                return None
            self.log.append("< " + line)
            if not line.upper().startswith(("MESSAGE", "DEBUG")):
                return line

    def close(self):
        self.send("END")
        try:
            self.process.wait(timeout=2)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


# --- One game ---------------------------------------------------------------

def play_game(args, opening, first_is_black, log):
    """Plays one game, telling it in log; returns the result for brain one
    (1, 0.5 or 0) and the reason."""
    commands = [args.brain1, args.brain2]
    black_index = 0 if first_is_black else 1
    brains = [Brain(commands[i], log) for i in (0, 1)]
    board = Board(args.size)
    spent = [0.0, 0.0]
    played = []  # (x, y, colour) in order
    try:
        told_turn = [args.turn, args.turn if args.turn2 is None else args.turn2]
        for index, brain in enumerate(brains):
            for key, value in (("timeout_turn", told_turn[index]), ("timeout_match", args.match),
                               ("max_memory", args.memory), ("rule", args.rule)):
                brain.send("INFO %s %d" % (key, value))
            brain.send("START %d" % args.size)
            if brain.answer(30) != "OK":
                return finish(1 - index, "no OK to START", log, black_index)
        for x, y in opening:
            colour = BLACK if len(played) % 2 == 0 else WHITE
            board.put(x, y, colour)
            played.append((x, y, colour))
        told = [False, False]
        while True:
            colour = BLACK if len(played) % 2 == 0 else WHITE
            mover = black_index if colour == BLACK else 1 - black_index
            brain = brains[mover]
            if args.match > 0:
                brain.send("INFO time_left %d" % max(int(args.match - spent[mover] * 1000), 0))
            brain.send(move_command(played, told[mover], colour))
            told[mover] = True
            start = time.monotonic()
            limit = (args.turn + args.tolerance) / 1000.0 if args.turn > 0 else 600
            text = brain.answer(limit)
            elapsed = time.monotonic() - start
            spent[mover] += elapsed
            if text is None:
                return finish(1 - mover, "no answer in time", log, black_index)
            if args.match > 0 and spent[mover] * 1000 > args.match + args.tolerance:
                return finish(1 - mover, "match time exceeded", log, black_index)
            cell = parse_cell(text, board)
            if cell is None:
                return finish(1 - mover, "illegal answer %r" % text, log, black_index)
            x, y = cell
            if args.rule == 4 and colour == BLACK and is_forbidden(board, x, y):
                return finish(1 - mover, "forbidden point %d,%d" % (x, y), log, black_index)
            board.put(x, y, colour)
            played.append((x, y, colour))
            log.append("move %d: %s %d,%d in %.0f ms" % (len(played), "black" if colour == BLACK else "white",
                                                         x, y, elapsed * 1000))
            if makes_five(board, x, y, colour, args.rule):
                return finish(mover, "five", log, black_index)
            if len(played) == args.size * args.size:
                return finish(None, "full board", log, black_index)
    finally:
        for brain in brains:
            brain.close()


def move_command(played, told, colour):
    """BOARD with every stone for a brain's first move, then TURN."""
    if told:
        x, y, _ = played[-1]
        return "TURN %d,%d" % (x, y)
    lines = ["%d,%d,%d" % (x, y, 1 if c == colour else 2) for x, y, c in played]
    return "\n".join(["BOARD"] + lines + ["DONE"]) if played else "BEGIN"


def parse_cell(text, board):
    try:
        x, y = (int(v) for v in text.split(","))
    except ValueError:
        return None
    if not board.inside(x, y) or board.at(x, y) != 0:
        return None
    return x, y


def finish(winner, reason, log, black_index):
    """The result for brain one: winner is the index of the brain that won,
    or None for a draw."""
    log.append("result: %s (%s); brain one played %s" % (
        "draw" if winner is None else "brain %s wins" % ("one" if winner == 0 else "two"), reason,
        "black" if black_index == 0 else "white"))
    score = 0.5 if winner is None else 1.0 if winner == 0 else 0.0
    return score, reason


# --- Openings and statistics ------------------------------------------------

def default_openings(size, count):
    """Three-stone openings around the centre: black on it, white beside it
    (straight or diagonal), black's second stone on a free cell of the 5 x 5
    square around the centre; one of each under the mirror that keeps the
    first two stones. The first count of them."""
    c = size // 2
    openings = []
    for white in ((1, 0), (1, 1)):
        seen = set()
        for dy in range(-2, 3):
            for dx in range(-2, 3):
                if (dx, dy) in ((0, 0), white):
                    continue
                mirror = (dx, -dy) if white == (1, 0) else (dy, dx)
                if mirror in seen:
                    continue
                seen.add((dx, dy))
                openings.append([(c, c), (c + white[0], c + white[1]), (c + dx, c + dy)])
    return openings[:count]


def read_openings(path):
    """One opening a line: protocol cells "x,y" separated by blanks, black first."""
    openings = []
    with open(path) as f:
        for line in f:
            line = line.split("#")[0].strip()
            if line:
                openings.append([tuple(int(v) for v in cell.split(",")) for cell in line.split()])
    return openings


def summary(scores):
    """W-L-D, the score with a 95% interval and the Elo difference with its."""
    n = len(scores)
    wins = sum(1 for s in scores if s == 1)
    losses = sum(1 for s in scores if s == 0)
    draws = n - wins - losses
    mean = sum(scores) / n
    variance = sum((s - mean) ** 2 for s in scores) / n
    half = 1.96 * math.sqrt(variance / n)
    low, high = max(mean - half, 0.0), min(mean + half, 1.0)
    return ("%d games: %d-%d-%d (W-L-D of brain one)\nscore %.1f%% [%.1f%%, %.1f%%] (95%%)\n"
            "Elo %s [%s, %s]" % (n, wins, losses, draws, 100 * mean, 100 * low, 100 * high,
                                 elo(mean), elo(low), elo(high)))


def elo(score):
    if score <= 0:
        return "-inf"
    if score >= 1:
        return "+inf"
    return "%+.0f" % (-400 * math.log10(1 / score - 1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("brain1", help="command of brain one, whose score is printed")
    parser.add_argument("brain2", help="command of brain two")
    parser.add_argument("--games", type=int, default=40, help="games in all, an even number (default 40)")
    parser.add_argument("--size", type=int, default=15)
    parser.add_argument("--rule", type=int, default=0, help="0 freestyle, 1 exactly five, 4 renju, 8 caro")
    parser.add_argument("--turn", type=int, default=1000, help="timeout_turn in ms (default 1000)")
    parser.add_argument("--turn2", type=int, help="timeout_turn told to brain two, for a brain that overruns "
                        "what it is told; the referee still holds it to --turn (default: --turn)")
    parser.add_argument("--match", type=int, default=0, help="timeout_match in ms, 0 for none")
    parser.add_argument("--memory", type=int, default=350 << 20, help="max_memory in bytes")
    parser.add_argument("--tolerance", type=int, default=100, help="ms a move may overrun (default 100)")
    parser.add_argument("--jobs", type=int, default=1, help="games played at once")
    parser.add_argument("--openings", help="file of openings, one a line (default: built in)")
    parser.add_argument("--log", help="folder for one log file per game")
    args = parser.parse_args()

    openings = read_openings(args.openings) if args.openings else default_openings(args.size, (args.games + 1) // 2)
    games = [(openings[(i // 2) % len(openings)], i % 2 == 0, i) for i in range(args.games)]
    if args.log:
        os.makedirs(args.log, exist_ok=True)
    scores = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {pool.submit(run_logged, args, *game): game for game in games}
        for future in concurrent.futures.as_completed(futures):
            score, reason = future.result()
            scores.append(score)
            number = futures[future][2]
            print("game %d: %s (%s)" % (number + 1, {1.0: "win", 0.5: "draw", 0.0: "loss"}[score], reason),
                  flush=True)
            if len(scores) % 20 == 0 and len(scores) < len(games):
                print("so far " + summary(scores), flush=True)
    print(summary(scores))


def run_logged(args, opening, first_is_black, number):
    log = ["opening " + " ".join("%d,%d" % cell for cell in opening)]
    score, reason = play_game(args, opening, first_is_black, log)
    if args.log:
        with open(os.path.join(args.log, "game%03d.txt" % (number + 1)), "w") as f:
            f.write("\n".join(log) + "\n")
    return score, reason


if __name__ == "__main__":
    main()

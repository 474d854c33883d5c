#!/usr/bin/env python3
"""Kills the real desktop program (SIGKILL) at seeded random moments while it buys coin packs
and claims rewards, and checks after every kill that the store is sound and holds every coin
change the program showed as done: the last "coins: N saved" line it wrote before the kill must
be the "z" the store holds afterwards, and the next start must load the store without setting it
aside. Runs under one virtual X server for all kills.

  kill_test.py PROGRAM [--kills N] [--seed S] [--keep DIR]

CI runs a few kills; the full run is --kills 200 (see README.md).
"""
import argparse
import os
import random
import re
import select
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

SAVED = re.compile(r"^coins: (-?\d+) saved$")
KINDS = {"bool": 0, "int": 1, "double": 3}

# Places on the map, in design units (origin bottom left).
ADD_COINS = (370, 710)
PACKS = [(400 + 160 * i, 400) for i in range(4)]
STORE_BUY = (520, 290)
DAILY_ICON = (170, 615)
DAILY_CLAIM = (820, 210)
FREE_VIDEO = (620, 630)
UPGRADE_SHOP = (150, 120)
# The buy buttons of the three cards the shop shows first.
CARD_BUYS = [(236, 176), (636, 176), (1036, 176)]
# Frames (40 a second) until the map answers, with margin, and between two taps of a step.
MAP_READY = 170
STEP = 14


def write_profile(path, coins):
    """A player past the tutorials whose daily reward is open and whose free video is ready."""
    now = time.time()
    db = sqlite3.connect(path)
    db.execute("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, type INTEGER, value)")
    for key, kind, value in [("z", "int", coins), ("n", "bool", 0), ("m6", "bool", 0),
                             ("l", "double", now - 90000.0), ("q", "double", now - 1000.0)]:
        db.execute("INSERT OR REPLACE INTO kv VALUES(?, ?, ?)", (key, KINDS[kind], value))
    db.commit()
    db.close()


def stored_coins(path):
    """The store's integrity check and its "z", read from a copy (the test must not be the one
    that replays the log into the file the game opens next)."""
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, "copy.db")
        for suffix in ("", "-wal"):
            if os.path.exists(path + suffix):
                shutil.copyfile(path + suffix, copy + suffix)
        db = sqlite3.connect(copy)
        check = db.execute("PRAGMA integrity_check").fetchone()[0]
        row = db.execute("SELECT value FROM kv WHERE key = 'z'").fetchone()
        db.close()
    return check, (row[0] if row else None)


def script(rng):
    """The round's taps: the daily claim, the free video, maybe the way into the shop, then coin
    packs (and, in the shop, upgrades) one after another."""
    taps, frame = [], MAP_READY
    if rng.random() < 0.5:
        taps += [(frame, DAILY_ICON), (frame + 2 * STEP, DAILY_CLAIM)]
        frame += 4 * STEP
    if rng.random() < 0.3:
        taps.append((frame, FREE_VIDEO))
        frame += 5 * 40 + 3 * STEP  # the host's 5 s video, then its reward
    in_shop = rng.random() < 0.5
    if in_shop:
        taps.append((frame, UPGRADE_SHOP))
        frame += 3 * STEP
    for _ in range(40):
        if in_shop and rng.random() < 0.6:
            taps.append((frame, rng.choice(CARD_BUYS)))
            frame += STEP
            continue
        taps += [(frame, ADD_COINS), (frame + STEP, rng.choice(PACKS)),
                 (frame + 2 * STEP, STORE_BUY)]
        frame += 3 * STEP
    return "".join("%d tap %d %d\n" % (f, x, y) for f, (x, y) in taps)


def start_x():
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x768x24",
                               "-nolisten", "tcp"], pass_fds=[write_fd],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            sys.exit("kill test: Xvfb did not start")
        number += chunk
    os.close(read_fd)
    return server, ":" + number.decode().strip()


def run_until_kill(program, store, input_path, env, after):
    """Starts the program, kills it `after` seconds later; its standard error lines."""
    proc = subprocess.Popen([program, "--store", store, "--input", input_path],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    deadline, out = time.monotonic() + after, b""
    while True:
        left = deadline - time.monotonic()
        if left <= 0:
            break
        ready, _, _ = select.select([proc.stderr], [], [], left)
        if ready:
            chunk = os.read(proc.stderr.fileno(), 65536)
            if not chunk:
                break  # the program ended by itself
            out += chunk
    proc.send_signal(signal.SIGKILL)
    proc.wait()
    # What it wrote before the kill is all in the pipe.
    out += proc.stderr.read()
    proc.stderr.close()
    return out.decode("utf-8", "replace").splitlines()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--kills", type=int, default=8)
    parser.add_argument("--seed", type=int, default=20261225)
    parser.add_argument("--keep", help="folder to keep the store and logs in")
    args = parser.parse_args()

    work = args.keep or tempfile.mkdtemp(prefix="tv-kill-")
    os.makedirs(work, exist_ok=True)
    store = os.path.join(work, "store.db")
    for suffix in ("", "-wal", "-shm"):
        if os.path.exists(store + suffix):
            os.remove(store + suffix)
    rng = random.Random(args.seed)
    # The seeded list of kill moments, in seconds after the start (the map answers after ~4 s).
    moments = [rng.uniform(4.5, 9.0) for _ in range(args.kills)]
    server, display = start_x()
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    env.pop("TARVELMONT_OFFLINE", None)
    lost = shown_total = 0
    coins = 5000
    try:
        for round_, after in enumerate(moments, 1):
            write_profile(store, coins)
            input_path = os.path.join(work, "input.txt")
            with open(input_path, "w") as f:
                f.write(script(rng))
            lines = run_until_kill(args.program, store, input_path, env, after)
            with open(os.path.join(work, "round-%03d.log" % round_), "w") as f:
                f.write("\n".join(lines) + "\n")
            saved = [int(m.group(1)) for m in map(SAVED.match, lines) if m]
            check, z = stored_coins(store)
            aside = [n for n in os.listdir(work) if ".bad-" in n]
            shown = saved[-1] if saved else coins
            shown_total += len(saved)
            verdict = "ok"
            if check != "ok" or aside:
                verdict = "store not sound (%s, %s)" % (check, aside)
            elif z != shown:
                verdict = "store holds %s, %s shown as saved" % (z, shown)
                lost += 1
            print("kill %3d at %.2f s: %d changes shown, last %d; store %s: %s"
                  % (round_, after, len(saved), shown, z, verdict), flush=True)
            if verdict != "ok" and z == shown:
                return 1
            coins = z if isinstance(z, int) and z < 1_000_000_000 else 5000
    finally:
        server.terminate()
        server.wait()
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
    print("kill test: %d kills, %d coin changes shown, %d lost" % (len(moments), shown_total, lost))
    return 1 if lost else 0


if __name__ == "__main__":
    sys.exit(main())

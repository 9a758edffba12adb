#!/usr/bin/env python3
"""The Windows analyser, under wine, says what the Linux one says about the
same recordings: the fuzz corpora (WAV, AIFF, AU, CAF, FLAC, Ogg Vorbis,
Opus, damaged headers), each as a summary and in CSV (two also in the other
formats), run from
the recordings' own folder so that both name them alike. Numbers agree to
one part in a million (libsoxr's vector paths differ by build: a resampled
file's peak magnitudes differ in the eighth digit); words, notes, counts
and exit statuses exactly. MP3 is the one difference by design: the Windows
build's libsndfile has no MPEG decoder, and the file is refused as a format
it does not know. Takes the Windows analyser and wine-run.sh; the Linux
analyser is TONESCRIBE_LINUX_ANALYSER (test.sh sets it)."""
import os
import re
import subprocess
import sys

windows, runner = sys.argv[1], sys.argv[2]
linux = os.environ["TONESCRIBE_LINUX_ANALYSER"]
here = os.path.dirname(os.path.abspath(__file__))
corpora = [os.path.join(here, "..", "fuzz", "corpus"), os.path.join(here, "..", "fuzz",
                                                                     "encoded-corpus")]
number = re.compile(r"^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$")


def run(command, folder):
    done = subprocess.run(command, cwd=folder, capture_output=True, text=True, errors="replace",
                          timeout=120)
    return done.returncode, done.stdout, done.stderr


def same(a, b):
    """Token by token, numbers within a part in a million."""
    ta, tb = re.split(r"([\s,:{}\[\]\"]+)", a), re.split(r"([\s,:{}\[\]\"]+)", b)
    if len(ta) != len(tb):
        return False
    for x, y in zip(ta, tb):
        if x == y:
            continue
        if number.match(x) and number.match(y):
            fx, fy = float(x), float(y)
            if abs(fx - fy) <= 1e-6 * max(abs(fx), abs(fy)) + 1e-9:
                continue
        return False
    return True


failures, checked = [], 0
for corpus in corpora:
    for name in sorted(os.listdir(corpus)):
        # Every file read and measured; the other writers, which read
        # nothing of the system, on two of them.
        runs = [["--summary"], ["--format", "csv"]]
        if name in ("mono-44100.wav", "flac-16-48000-stereo"):
            runs += [["--format", "json"], ["--format", "jsonl"], ["--held-notes"]]
        for options in runs:
            lin = run([linux] + options + [name], corpus)
            win = run([runner, windows] + options + [name], corpus)
            if win[0] not in (0, lin[0]) and not win[2].startswith("tonescribe-analyse"):
                # Not the analyser's failure but wine's (seen once in a
                # hundred runs: exit 1, nothing said): once more.
                print(f"{name}: wine failed ({win}); run again")
                win = run([runner, windows] + options + [name], corpus)
            checked += 1
            what = f"{name} {' '.join(options)}"
            if name.startswith("mp3"):
                if win[0] == 0 or "not an audio file that can be read" not in win[2]:
                    failures.append(f"{what}: the Windows analyser should refuse MP3: {win}")
                continue
            if lin[0] != win[0]:
                failures.append(f"{what}: exit {lin[0]} on Linux, {win[0]} on Windows: {win[2]}")
            elif not same(lin[1], win[1]):
                failures.append(f"{what}: the output differs:\n{lin[1][:600]}\n---\n{win[1][:600]}")
            elif lin[2] != win[2]:
                failures.append(f"{what}: the message differs:\n{lin[2]}\n---\n{win[2]}")
# A recording named outside any one code page (French and Greek) is read
# as one named in ASCII: the command line reaches the analyser whole.
import shutil  # noqa: E402
import tempfile  # noqa: E402

with tempfile.TemporaryDirectory(dir=os.environ.get("TONESCRIBE_TEST_WORK")) as folder:
    name = "Récital ελληνικά.wav"
    shutil.copyfile(os.path.join(corpora[0], "mono-44100.wav"), os.path.join(folder, name))
    lin = run([linux, "--summary", name], folder)
    win = run([runner, windows, "--summary", name], folder)
    checked += 1
    if lin[0] != 0 or win[0] != 0 or not same(lin[1], win[1]):
        failures.append(f"{name}: read on Linux {lin}, on Windows {win}")
print(f"{checked} runs compared, {len(failures)} differ")
for failure in failures:
    print(failure)
sys.exit(1 if failures or checked < 50 else 0)

#!/usr/bin/env python3
"""The Windows program's window under wine, driven from outside as a user
drives it (xdotool's keys on the private X server), seen from outside (xwd's
pictures of the window, the sink's monitor recorded with parec and measured
by the Linux analyser):

- the window comes up with its caption, for each of the five displays;
- the arrow keys' tone reaches the sound server at its pitch;
- a recording given on the command line ("Open with") plays: the caption
  names it and its sound reaches the sink; another dropped on the window
  (XDND, as a file manager drops it) plays instead;
- a square wave chosen on the command line reaches it with its odd partials
  at 1/3, 1/5, 1/7 of the fundamental and no even ones;
- Play records what is played into the server (a player's 660 Hz, through
  the default input, wine's microphone path: wine 8 records no loopback),
  and each display draws it;
- Ctrl+S writes the picture shown (a PNG) and the sound (a WAV) that the
  Linux analyser reads back at the pitch played.

test.sh provides the X server, the PulseAudio server, the wine prefix and
the environment naming them."""
import glob
import os
import shutil
import struct
import subprocess
import sys
import time
import wave

import xdnd_drop

folder = os.environ["TONESCRIBE_WINDOWS_FOLDER"]
analyser = os.environ["TONESCRIBE_LINUX_ANALYSER"]
work = os.environ["TONESCRIBE_TEST_WORK"]
runner = sys.argv[1]
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)
        # What the program said (on a crash, wine's backtrace), kept to read.
        for path in sorted(glob.glob(os.path.join(work, "window-*.log"))):
            with open(path, errors="replace") as log:
                text = log.read()
            if text:
                print(f"--- {os.path.basename(path)} (its last 3000 characters)\n{text[-3000:]}",
                      flush=True)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.strip()


class Window:
    started = 0

    def __init__(self, *args):
        Window.started += 1
        self.log = open(os.path.join(work, f"window-{Window.started}.log"), "wb")
        self.process = subprocess.Popen([runner, os.path.join(folder, "tonescribe.exe"), *args],
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.id = ""
        deadline = time.time() + 30
        while not self.id and time.time() < deadline:
            found = xdotool("search", "--onlyvisible", "--name", " - Tonescribe$").split()
            self.id = found[0] if found else ""
            time.sleep(0.2)
        time.sleep(1)  # its first frame

    def caption(self):
        return xdotool("getwindowname", self.id)

    def keys(self, *keys, to=None):
        for key in keys:
            xdotool("key", "--window", to or self.id, key)
            time.sleep(0.05)

    def play(self):
        # The toolbar's first button, Play: where it is on a window of wine's
        # with no window manager (the keyboard's context menu cannot be
        # driven from outside there: its popup takes no sent keys).
        xdotool("mousemove", "--window", self.id, "26", "39", "click", "1")

    def dialog(self, name):
        """A window of the program's that `name` captions, once it is up."""
        deadline = time.time() + 10
        while time.time() < deadline:
            found = xdotool("search", "--onlyvisible", "--name", f"^{name}$").split()
            if found:
                time.sleep(0.5)
                return found[0]
            time.sleep(0.2)
        return None

    def picture(self):
        """The window's pixels as (width, height, [(r, g, b)...])."""
        data = subprocess.run(["xwd", "-silent", "-id", self.id], capture_output=True).stdout
        header = struct.unpack(">25I", data[:100])
        size, width, height = header[0], header[4], header[5]
        bits, line, colours = header[11], header[12], header[19]
        pixels = data[size + 12 * colours:]
        rgb = []
        for y in range(height):
            row = pixels[y * line:(y + 1) * line]
            for x in range(width):
                (value,) = struct.unpack("<I", row[x * 4:x * 4 + 4]) if bits == 32 else (0,)
                rgb.append(((value >> 16) & 255, (value >> 8) & 255, value & 255))
        return width, height, rgb

    def close(self):
        self.process.kill()
        subprocess.run(["wineserver", "-k"], capture_output=True)
        self.process.wait()
        self.log.close()
        time.sleep(0.5)


def changed(before, after):
    """Pixels of the view (below the menu and the toolbar) that a frame
    drew over the intro screen: the trace, the spectrum, the note."""
    width = after[0]
    return sum(1 for a, b in zip(before[2][60 * width:], after[2][60 * width:]) if a != b)


def readout(path):
    """The read-out the Linux analyser gives `path`; 0 where it gives none
    ("-": nothing with a pitch, as silence)."""
    out = subprocess.run([analyser, "--summary", path], capture_output=True, text=True).stdout
    fields = out.split()
    if "readout_hz" not in fields:
        return 0.0
    try:
        return float(fields[fields.index("readout_hz") + 1])
    except (IndexError, ValueError):
        return 0.0


def monitor_raw(seconds):
    """The sink's monitor for a few seconds: 16-bit mono samples, as bytes."""
    return subprocess.run(["timeout", str(seconds), "parec", "--device=test_sink.monitor",
                           "--raw", "--format=s16le", "--rate=44100", "--channels=1"],
                          capture_output=True).stdout


def monitor_hz(seconds=3):
    """The sink's monitor for a few seconds, as the Linux analyser hears it."""
    raw = monitor_raw(seconds)
    path = os.path.join(work, "monitor.wav")
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(44100)
        out.writeframes(raw)
    return readout(path)


def until(done, seconds):
    """Polls `done` until it gives something true, for at most `seconds`:
    wine on a busy two-core machine is slower than here."""
    deadline = time.time() + seconds
    while True:
        value = done()
        if value or time.time() > deadline:
            return value
        time.sleep(0.25)


def saved(pattern):
    places = glob.glob(os.path.join(os.environ["WINEPREFIX"], "drive_c", "users", "*",
                                    "Pictures", pattern))
    places += glob.glob(os.path.join(os.environ["HOME"], "Pictures", pattern))
    return sorted(places, key=os.path.getmtime)


# The arrow keys' tone: Right once, then up to loud, as on Linux (230 Hz).
window = Window()
check(window.caption() == "Oscilloscope - Tonescribe", f"caption {window.caption()!r}")
window.keys("Right", *["Up"] * 20)
heard = []


def tone_heard():
    # An idle null sink's monitor can take two seconds to start.
    heard.append(monitor_hz())
    return abs(heard[-1] - 230) < 44100 / 4096


until(tone_heard, 12)
check(abs(heard[-1] - 230) < 44100 / 4096, f"the tone reaches the sink at {heard[-1]} Hz (230)")
window.close()

# A player's tone into the server; Play records it through the default input.
player = subprocess.Popen(["pacat", "--playback", "--device=test_sink", "--format=s16le",
                           "--rate=44100", "--channels=1", "--raw"], stdin=subprocess.PIPE)
samples = struct.pack("<44100h", *[int(8000 * __import__("math").sin(
    2 * 3.141592653589793 * 660 * i / 44100)) for i in range(44100)])
feeder_stop = [False]


def feed():
    while not feeder_stop[0]:
        try:
            player.stdin.write(samples)
            player.stdin.flush()
        except (BrokenPipeError, ValueError):
            return


import threading  # noqa: E402

feeder = threading.Thread(target=feed, daemon=True)
feeder.start()
captions = {"oscilloscope": "Oscilloscope - Tonescribe", "fourier": "Fourier Transform - Tonescribe",
            "spectrogram": "Spectrogram - Tonescribe", "tuner": "Tuner - Tonescribe",
            "level": "Level - Tonescribe"}
for display, caption in captions.items():
    window = Window("--display", display)
    check(window.caption() == caption, f"{display}: caption {window.caption()!r}")
    before = window.picture()
    window.play()
    drawn = [0]

    def frame_drawn():
        drawn[0] = changed(before, window.picture())
        return drawn[0] > 3000

    until(frame_drawn, 15)
    time.sleep(2)  # a few buffers of the player's tone for the sound saved below
    check(drawn[0] > 3000, f"{display}: draws what it records ({drawn[0]} pixels drawn)")
    if display == "oscilloscope":
        window.keys("ctrl+s")
        save = window.dialog("Save")
        # The name offered: tonescribe-DATE.png, in the user's Pictures.
        window.keys("Return", to=save)
        pictures = until(lambda: saved("tonescribe-*.png"), 10)
        check(bool(pictures) and open(pictures[-1], "rb").read(8) == b"\x89PNG\r\n\x1a\n",
              f"Ctrl+S writes a PNG ({pictures[-1:]})")
        window.keys("ctrl+s")
        save = window.dialog("Save")
        # A name of its own, and the sound's kind chosen below it (wine's
        # dialog gives a typed "sound.wav" the chosen kind's ".png").
        window.keys("End", "shift+Home", to=save)
        xdotool("type", "--window", save or "", "--delay", "30", "sound")
        window.keys("Tab", "Down", "Return", to=save)
        sounds = until(lambda: saved("sound.wav"), 10)
        time.sleep(1)  # written whole: the safe writer renames it into place
        hz = readout(sounds[-1]) if sounds else 0
        check(abs(hz - 660) < 44100 / 4096,
              f"Ctrl+S writes the sound recorded, read back at {hz} Hz (660)")
    window.close()
feeder_stop[0] = True
player.kill()


def monitor(seconds):
    """The sink's monitor for a few seconds, as 16-bit samples."""
    raw = monitor_raw(seconds)
    return struct.unpack(f"<{len(raw) // 2}h", raw[:len(raw) // 2 * 2])


def amplitude(samples, hz):
    """The amplitude of `hz` over the last second of `samples` (Goertzel)."""
    import math
    c = 2 * math.cos(2 * math.pi * hz / 44100)
    s1 = s2 = 0.0
    for v in samples[-44100:]:
        s1, s2 = v + c * s1 - s2, s1
    return 2 * math.sqrt(max(s1 * s1 + s2 * s2 - c * s1 * s2, 0.0)) / 44100


# A recording opened as "Open with" opens it: the caption names it, and the
# sink carries its sound (the Linux analyser reads the pitch back). Its name
# is outside any one code page (French and Greek), as a teacher's files may
# be: the program reads its command line whole.
recording = os.path.join(work, "Récital ελληνικά.wav")
with wave.open(recording, "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(44100)
    out.writeframes(struct.pack(f"<{44100 * 8}h", *[int(8000 * __import__("math").sin(
        2 * 3.141592653589793 * 523.25 * i / 44100)) for i in range(44100 * 8)]))
window = Window(subprocess.run(["winepath", "-w", recording], capture_output=True,
                               text=True).stdout.strip())
check(window.caption() == "Récital ελληνικά.wav - Oscilloscope - Tonescribe",
      f"a recording opened: caption {window.caption()!r}")
played = []


def recording_heard():
    played.append(monitor_hz())
    return abs(played[-1] - 523) < 44100 / 4096


until(recording_heard, 12)
check(abs(played[-1] - 523) < 44100 / 4096, f"the recording reaches the sink at {played[-1]} Hz (523)")

# Another dropped on the window, as the file manager drops it (XDND, which
# wine hands to the program as the system's drop): it plays instead.
dropped = os.path.join(work, "dropped.wav")
shutil.copyfile(recording, dropped)
accepted = xdnd_drop.drop(int(window.id, 0), dropped)
check(accepted, "the window takes a file dropped on it")
until(lambda: window.caption() == "dropped.wav - Oscilloscope - Tonescribe", 5)
check(window.caption() == "dropped.wav - Oscilloscope - Tonescribe",
      f"a dropped recording plays: caption {window.caption()!r}")
window.close()

# The square wave, as a lesson on timbre plays it (kept as the voice: last).
window = Window("--waveform", "square", "--tone", "1000")
levels = {}


def square_heard():
    import math
    samples = monitor(3)
    if len(samples) < 44100:
        return False
    first = amplitude(samples, 1000)
    if first < 500:
        return False
    for n in range(2, 8):
        levels[n] = 20 * math.log10(max(amplitude(samples, 1000 * n), 1e-9) / first)
    return True


until(square_heard, 15)
for n in (3, 5, 7):
    expected = -20 * __import__("math").log10(n)
    got = levels.get(n, 0.0)
    check(abs(got - expected) < 0.5, f"the square's partial {n} at {got:.2f} dB ({expected:.2f})")
for n in (2, 4, 6):
    check(levels.get(n, 0.0) < -40, f"no even partial {n} ({levels.get(n, 0.0):.1f} dB)")
window.close()

print(f"{len(failures)} of the window's checks failed")
sys.exit(1 if failures else 0)

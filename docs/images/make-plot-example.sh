#!/usr/bin/env bash
# Makes plot-example.png, the picture README.md and tonescribe-analyse(1)
# show: a C major scale sung by General MIDI's "Voice Oohs" (Debian's
# timgm6mb-soundfont, rendered by fluidsynth), getting louder note by note,
# drawn by tonescribe-analyse --plot. Argument: the build folder.
set -euo pipefail
build=$(cd "${1:-build/release}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work/scale.mid" <<'PY'
import struct, sys
def vlq(n):
    out = [n & 0x7f]
    n >>= 7
    while n:
        out.insert(0, 0x80 | (n & 0x7f))
        n >>= 7
    return bytes(out)
track = vlq(0) + bytes([0xc0, 53])                      # Voice Oohs
for i, note in enumerate([60, 62, 64, 65, 67, 69, 71, 72]):
    velocity = 40 + 11 * i                              # louder each note
    track += vlq(0 if i == 0 else 24) + bytes([0x90, note, velocity])
    track += vlq(96) + bytes([0x80, note, 0])           # half a second each
track += vlq(96) + bytes([0xff, 0x2f, 0])
with open(sys.argv[1], "wb") as f:
    f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, 96))
    f.write(b"MTrk" + struct.pack(">I", len(track)) + track)
PY
fluidsynth -ni -q -g 1.0 -r 44100 -F "$work/scale.wav" /usr/share/sounds/sf2/TimGM6mb.sf2 \
  "$work/scale.mid" >/dev/null
cd "$work"
"$build/tonescribe-analyse" --plot "$here/plot-example.png" --size 1200x675 \
  --title "A C major scale, sung" scale.wav

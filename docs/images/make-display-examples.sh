#!/usr/bin/env bash
# Makes spectrogram-example.png, tuner-example.png and level-example.png, the
# pictures README.md shows of the window's spectrogram, tuner and level meter:
# drawn by the window's own code from synthetic sounds (a melody with a rest
# and a glide; the tone at A4 6 cents sharp; tones at three levels) by the
# display tests, which keep them when asked.
# Argument: the build folder.
set -euo pipefail
build=$(cd "${1:-build/release}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
QT_QPA_PLATFORM=offscreen TONESCRIBE_EXAMPLE_PICTURES="$here" \
  "$build/tests/display_test" --gtest_filter=AddedDisplays.TheExamplePictures:LevelDisplays.TheExamplePicture

#!/usr/bin/env bash
# What the include probes cannot see. An include of "../x.h" resolves beside
# the including file, in the source tree itself, and so escapes the layer
# trees that keep each folder to what it links; and the operating system's
# own headers (POSIX's and Windows') belong in platform/base (and in the
# files that name the system they bind: the sound server's, the display
# servers' presenters). Both are refused here. Run with the project's root as its first argument.
set -euo pipefail
cd "$1"
status=0
if grep -rnE '#\s*include\s*"\.\./' --include='*.cpp' --include='*.h' \
     analysis audio app display document platform res tools view tests bench; then
  echo "the includes above reach outside their layer through the source tree" >&2
  status=1
fi
posix='#\s*include\s*<(unistd|fcntl|poll|dirent|pwd|signal|termios|dlfcn|pthread|windows|io|sys/[a-z_]+)\.h>'
if grep -rnE "$posix" --include='*.cpp' --include='*.h' \
     analysis audio app display document tools view; then
  echo "the files above call the operating system outside platform/base" >&2
  status=1
fi
exit $status

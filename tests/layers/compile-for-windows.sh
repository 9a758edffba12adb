#!/usr/bin/env bash
# Every source file of the program's own folders (analysis, display,
# document, audio, view, app) compiles against another system's headers:
# MinGW-w64's, the headers a Windows build of Tonescribe uses, with the
# include paths each file builds with here (Qt's headers are the same for
# every system, their Windows parts chosen by the compiler's _WIN32). Only a
# syntax check: it proves the code names nothing of POSIX and that the
# platform layer's Windows-named types meet the system's without a clash.
# Run from the build folder (compile_commands.json), the source folder
# as its first argument.
set -euo pipefail
compiler=x86_64-w64-mingw32-g++-posix
command -v "$compiler" >/dev/null || {
  echo "$compiler is needed (install-deps.sh installs g++-mingw-w64-x86-64-posix)" >&2
  exit 1
}
extra=$(mktemp -d)
trap 'rm -rf "$extra"' EXIT
# FFTW's, libsndfile's and libsoxr's headers are the same on every system;
# MinGW's include path lacks them.
for header in fftw3.h sndfile.h soxr.h; do
  ln -s "/usr/include/$header" "$extra/$header"
done
python3 - "$compiler" "$extra" "$1" <<'PY'
import json, os, shlex, subprocess, sys
compiler, extra, source = sys.argv[1], sys.argv[2], os.path.realpath(sys.argv[3])
folders = ("analysis", "display", "document", "audio", "view", "app")
failed, checked = [], 0
for entry in json.load(open("compile_commands.json")):
    relative = os.path.relpath(entry["file"], source)
    if not relative.startswith(tuple(f + "/" for f in folders)):
        continue
    args = shlex.split(entry["command"])
    flags, i = [], 0
    while i < len(args):
        if args[i] == "-isystem":
            flags += args[i:i + 2]
            i += 2
            continue
        if args[i].startswith(("-I", "-D")):
            flags.append(args[i])
        i += 1
    run = subprocess.run([compiler, "-std=c++20", "-fsyntax-only", "-I" + extra] + flags +
                         [entry["file"]], capture_output=True, text=True,
                         cwd=entry["directory"])
    checked += 1
    if run.returncode != 0:
        failed.append(relative)
        print(f"{relative} does not compile for Windows:\n{run.stderr[:3000]}")
print(f"{checked} files checked against MinGW-w64's headers, {len(failed)} failed")
sys.exit(1 if failed or checked < 40 else 0)
PY

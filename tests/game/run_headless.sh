#!/bin/sh
# Starts the program headless (SDL's offscreen video, Mesa, no sound device)
# on a copy of the data tree, lets it run its frames, then asks it to close
# as the window system would (SDL turns the termination signal into a quit
# request). Passes when start-up succeeded and the program exited with 0.
set -u
program="$1"
data="$2"
seconds="${3:-6}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$data" "$work/data"
# The program finds its data folders beside its own file, as installed.
cp "$program" "$(dirname "$program")/fxc" "$work/data/"
cd "$work/data" || exit 1
export SDL_VIDEODRIVER=offscreen
export ALSOFT_DRIVERS=null
export XDG_DATA_HOME="$work/userdata"
export XDG_RUNTIME_DIR="$work"
timeout --preserve-status -s TERM "$seconds" ./"$(basename "$program")"
status=$?
if [ "$status" -ne 0 ]; then
    echo "the program exited with $status"
    find "$work" -name '*.log' -exec sh -c 'echo "== $1"; tail -n 40 "$1"' _ {} \;
    exit 1
fi
if ! grep -rqa "Application::Initialize succeeded" "$work"; then
    echo "start-up did not succeed"
    find "$work" -name '*.log' -exec sh -c 'echo "== $1"; tail -n 40 "$1"' _ {} \;
    exit 1
fi
exit 0

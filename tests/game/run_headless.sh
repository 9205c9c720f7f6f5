#!/bin/sh
# Starts the program headless (SDL's offscreen video, Mesa, no sound device)
# on a copy of the data tree with the generated files of the build tree laid
# over it, waits until start-up has succeeded, lets it run
# its frames for a while, then asks it to close as the window system would
# (SDL turns the termination signal into a quit request). Passes when
# start-up succeeded and the program exited with 0.
set -u
program="$1"
data="$2"
generated="$3"
seconds="${4:-3}"
# Start-up of the sanitized build on a machine with every core busy takes minutes; the
# limit only ends a run that hangs.
limit=900
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$data" "$work/data"
cp -R "$generated/." "$work/data/"
# The program finds its data folders beside its own file, as installed.
cp "$program" "$(dirname "$program")/fxc" "$work/data/"
cd "$work/data" || exit 1
export SDL_VIDEODRIVER=offscreen
export ALSOFT_DRIVERS=null
export XDG_DATA_HOME="$work/userdata"
export XDG_RUNTIME_DIR="$work"
./"$(basename "$program")" &
pid=$!
started=0
begin=$(date +%s)
waited=0
while [ "$waited" -lt "$limit" ] && kill -0 "$pid" 2>/dev/null; do
    if grep -rqa "Application::Initialize succeeded" "$work/userdata" 2>/dev/null; then
        started=1
        break
    fi
    sleep 1
    waited=$(($(date +%s) - begin))
done
# The program may also have ended on its own after a successful start (the
# main menu quits when there is no user and no screen to ask for one).
if grep -rqa "Application::Initialize succeeded" "$work/userdata" 2>/dev/null; then
    started=1
fi
if [ "$started" -eq 1 ] && kill -0 "$pid" 2>/dev/null; then
    sleep "$seconds"
fi
kill -TERM "$pid" 2>/dev/null
wait "$pid"
status=$?
show_logs() {
    find "$work" -name '*.log' -exec sh -c 'echo "== $1"; tail -n 40 "$1"' _ {} \;
}
if [ "$started" -ne 1 ]; then
    echo "start-up did not succeed (waited ${waited} s)"
    show_logs
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "the program exited with $status"
    show_logs
    exit 1
fi
exit 0

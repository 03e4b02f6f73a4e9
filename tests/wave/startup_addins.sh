#!/usr/bin/env bash
# The real program, started on an X server of its own, loads Wavport from its
# add-in folder and logs it. Usage: startup_addins.sh <program>
set -u
program=${1:?program}
work=$(mktemp -d)
trap 'kill -- -"$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
# The X keyboard library reads a name past its end while Qt connects to the
# display; that is not ours, and AddressSanitizer would end the program there.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"
HOME=$work XDG_RUNTIME_DIR=$work/run VARIR_DEBUG_TRACE=1 QT_QPA_PLATFORM=xcb \
  setsid xvfb-run -a -s "-screen 0 1280x1024x24" "$program" >"$work/out" 2>"$work/err" &
pid=$!
for _ in $(seq 1 600); do
  if grep -q "Add-ins: Wavport.adm loaded" "$work/err"; then
    grep "Add-ins:" "$work/err"
    exit 0
  fi
  if ! kill -0 "$pid" 2>/dev/null; then
    break
  fi
  sleep 0.1
done
echo "Wavport was not logged as loaded; the program's error output:" >&2
cat "$work/err" >&2
exit 1

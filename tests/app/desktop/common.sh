# Shared by the tests that start the real program. Their first argument is its path.
set -euo pipefail

game="$1"
scratch="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

export XDG_DATA_HOME="$scratch" ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
data="$scratch/pelagon"
mkdir "$data"
echo '{"ntpHost": "", "assumeOnline": true}' >"$data/host.json"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Waits up to a minute for a command to succeed.
await() {
  for _ in $(seq 1200); do
    "$@" && return
    sleep 0.05
  done
  fail "gave up waiting for: $*"
}

start_display() {
  Xvfb -displayfd 3 -screen 0 540x960x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
  await test -s "$scratch/display"
  export DISPLAY=":$(cat "$scratch/display")"
}

# A field of the saved player.
saved() { jq -e ".Player.$1" "$data/player.esl"; }

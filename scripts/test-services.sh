# Services the desktop tests need; meant to be sourced (". scripts/test-services.sh")
# before ctest. It starts, each on its own and each allowed to fail:
#   - XDG_RUNTIME_DIR: a fresh 0700 folder (Qt and PulseAudio want one);
#   - Xvfb on a free display, exported as GRIDWRIGHT_TEST_XDISPLAY for the
#     tests that need a real X server (the others run offscreen);
#   - a PulseAudio daemon with a null sink "cues" as the default sink;
#   - cupsd with a cups-pdf queue "PDF" as the default printer.
# A service that does not come up leaves its variable unset; the tests that
# need it then skip with a message. Nothing here waits on input or for long.
# stop_test_services stops what was started here.

_gw_services_log() { echo "test-services: $*" >&2; }

_gw_wait_for() { # tries command... : up to 5 s in steps of 0.1 s
  local tries=$1; shift
  while [ "$tries" -gt 0 ]; do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}

_gw_start_runtime_dir() {
  GRIDWRIGHT_TEST_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/gridwright-run.XXXXXX") || return 1
  chmod 0700 "$GRIDWRIGHT_TEST_RUNTIME_DIR"
  export XDG_RUNTIME_DIR="$GRIDWRIGHT_TEST_RUNTIME_DIR"
}

_gw_start_xvfb() {
  command -v Xvfb >/dev/null 2>&1 || { _gw_services_log "Xvfb not installed"; return 1; }
  local displayfile="$GRIDWRIGHT_TEST_RUNTIME_DIR/xvfb-display"
  : >"$displayfile"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$displayfile" </dev/null >/dev/null 2>&1 &
  GRIDWRIGHT_TEST_XVFB_PID=$!
  if ! _gw_wait_for 50 test -s "$displayfile"; then
    _gw_services_log "Xvfb did not start"
    kill "$GRIDWRIGHT_TEST_XVFB_PID" 2>/dev/null
    unset GRIDWRIGHT_TEST_XVFB_PID
    return 1
  fi
  export GRIDWRIGHT_TEST_XDISPLAY=":$(head -n1 "$displayfile" | tr -d '[:space:]')"
}

_gw_start_pulseaudio() {
  command -v pulseaudio >/dev/null 2>&1 || { _gw_services_log "pulseaudio not installed"; return 1; }
  # Talks only over the socket in XDG_RUNTIME_DIR; as root it just warns.
  if ! timeout 10 pulseaudio --daemonize=yes -n --exit-idle-time=-1 \
      -L module-native-protocol-unix -L "module-null-sink sink_name=cues" \
      </dev/null >/dev/null 2>&1; then
    _gw_services_log "pulseaudio did not start"
    return 1
  fi
  if ! _gw_wait_for 50 timeout 2 pactl info; then
    _gw_services_log "pulseaudio does not answer"
    return 1
  fi
  timeout 5 pactl set-default-sink cues >/dev/null 2>&1
  GRIDWRIGHT_TEST_PULSE_STARTED=1
  export GRIDWRIGHT_TEST_SOUND_SINK=cues
}

_gw_start_cups() {
  # An ordinary user's PATH lacks /usr/sbin, where cupsd lives.
  command -v cupsd >/dev/null 2>&1 || PATH="$PATH:/usr/sbin"
  command -v cupsd >/dev/null 2>&1 || { _gw_services_log "cupsd not installed"; return 1; }
  if timeout 2 lpstat -r 2>/dev/null | grep -q "is running"; then
    GRIDWRIGHT_TEST_CUPSD_PID=
  else
    cupsd -f </dev/null >/dev/null 2>&1 &
    GRIDWRIGHT_TEST_CUPSD_PID=$!
    if ! _gw_wait_for 50 sh -c 'timeout 2 lpstat -r | grep -q "is running"'; then
      _gw_services_log "cupsd did not start"
      kill "$GRIDWRIGHT_TEST_CUPSD_PID" 2>/dev/null
      unset GRIDWRIGHT_TEST_CUPSD_PID
      return 1
    fi
  fi
  if ! timeout 2 lpstat -p PDF >/dev/null 2>&1; then
    timeout 10 lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd \
      </dev/null >/dev/null 2>&1 || { _gw_services_log "no cups-pdf queue"; return 1; }
  fi
  timeout 5 lpadmin -d PDF >/dev/null 2>&1
  export GRIDWRIGHT_TEST_PRINTER=PDF
}

stop_test_services() {
  if [ -n "${GRIDWRIGHT_TEST_PULSE_STARTED:-}" ]; then
    timeout 5 pulseaudio --kill >/dev/null 2>&1
    unset GRIDWRIGHT_TEST_PULSE_STARTED GRIDWRIGHT_TEST_SOUND_SINK
  fi
  if [ -n "${GRIDWRIGHT_TEST_XVFB_PID:-}" ]; then
    kill "$GRIDWRIGHT_TEST_XVFB_PID" 2>/dev/null
    unset GRIDWRIGHT_TEST_XVFB_PID GRIDWRIGHT_TEST_XDISPLAY
  fi
  if [ -n "${GRIDWRIGHT_TEST_CUPSD_PID:-}" ]; then
    kill "$GRIDWRIGHT_TEST_CUPSD_PID" 2>/dev/null
    unset GRIDWRIGHT_TEST_CUPSD_PID GRIDWRIGHT_TEST_PRINTER
  fi
  if [ -n "${GRIDWRIGHT_TEST_RUNTIME_DIR:-}" ]; then
    rm -rf "$GRIDWRIGHT_TEST_RUNTIME_DIR"
    unset GRIDWRIGHT_TEST_RUNTIME_DIR
  fi
}

_gw_start_runtime_dir || _gw_services_log "no runtime folder"
_gw_start_xvfb || true
_gw_start_pulseaudio || true
_gw_start_cups || true
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

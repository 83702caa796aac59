# Sourced by the end-to-end scripts: starts a private Xvfb on a free display
# and stops it when the script exits. A server that does not answer (another
# one that was just stopping can take the new one's socket with it) is
# replaced by a fresh one.
qvx_start_xvfb() {
  local attempt fifo num
  for attempt in 1 2 3; do
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    QVX_XVFB_PID=$!
    num=
    read -r -t 20 num <"$fifo" || true
    rm -f "$fifo"
    if [ -n "$num" ]; then
      export DISPLAY=":$num"
      for _ in $(seq 50); do
        if xdpyinfo >/dev/null 2>&1; then
          trap 'kill $QVX_XVFB_PID 2>/dev/null || true' EXIT
          return 0
        fi
        sleep 0.1
      done
    fi
    kill "$QVX_XVFB_PID" 2>/dev/null || true
    wait "$QVX_XVFB_PID" 2>/dev/null || true
  done
  echo "Xvfb did not start" >&2
  return 1
}

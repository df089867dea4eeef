# SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that check the built game from outside.
#
# begin_checks NAME: a scratch folder /tmp/tessaryn-NAME-XXXX in $scratch; on
# exit every process whose pid is in `started` is ended, the last started
# first, and the scratch folder removed (KEEP_SCRATCH=1 keeps it).
# pass, fail NAME [DETAILS], check NAME COMMAND...: the tally in passed and
# failed, a failure printed with its details.
# wait_for TRIES COMMAND...: runs the command every 0.1 s until it succeeds, at
# most TRIES times.
passed=0 failed=0
started=()
begin_checks() {
  scratch=$(mktemp -d "/tmp/tessaryn-$1-XXXX")
  trap end_checks EXIT
}
end_checks() {
  local i
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    if kill -0 "${started[i]}" 2>/dev/null; then kill "${started[i]}" 2>/dev/null || true; fi
    wait "${started[i]}" 2>/dev/null || true
  done
  [ -n "${KEEP_SCRATCH:-}" ] && echo "kept $scratch" || rm -rf "$scratch"
}
pass() { passed=$((passed + 1)); }
fail() { echo "FAIL $1"; [ -n "${2:-}" ] && printf '%s\n' "$2" | sed 's/^/    /'; failed=$((failed + 1)); }
check() { local name=$1 out; shift; if out=$("$@" 2>&1); then pass; else fail "$name" "$out"; fi; }
wait_for() { local tries=$1; shift; for _ in $(seq "$tries"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done; return 1; }

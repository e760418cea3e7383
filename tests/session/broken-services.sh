#!/usr/bin/env bash
# desktop-session.sh must refuse to run its command when a service of the session does not
# start, and show that service's log. Each service is replaced in turn by a stand-in that
# writes a line to its log and exits.
set -uo pipefail
session="$(dirname "$0")/../desktop-session.sh"
bin=$(mktemp -d /tmp/zac-broken.XXXXXX)
trap 'rm -rf "$bin"' EXIT

failures=0
for service in Xvfb dbus-launch openbox trayer pulseaudio; do
    rm -f "$bin"/*
    printf '#!/bin/sh\necho "%s stand-in: refusing to start" >&2\nexit 1\n' "$service" >"$bin/$service"
    chmod 755 "$bin/$service"
    err=$(PATH="$bin:$PATH" "$session" echo "the command ran" 2>&1 >/dev/null)
    status=$?
    if ((status == 0)); then
        echo "FAIL: with $service broken the session still ran its command" >&2
        failures=$((failures + 1))
    elif ! grep -q "did not start" <<<"$err" || ! grep -q "$service stand-in: refusing to start" <<<"$err"; then
        echo "FAIL: with $service broken the session did not show its log; it said:" >&2
        echo "$err" >&2
        failures=$((failures + 1))
    else
        echo "ok: $service broken -> $(head -n1 <<<"$err")"
    fi
done
exit $((failures > 0))

#!/usr/bin/env bash
# The runtime folder scripts/run gives the program: where the session has none or an unusable one,
# one folder per user (0700, ours, the same for every run, so a second run finds the first one's
# program), or a private one removed afterwards where that folder is not safe to use; the session's
# own otherwise. And how a run tells that a stand-in server already serves a data folder, and on
# which ports (HTTP and relay).
# Arguments: the source folder, the build's picture tool (optional), the stand-in server (optional).
set -u
source "$1/scripts/common.sh"
fail() { echo "FAIL: $*"; exit 1; }

scratch="$(mktemp -d)"
server_pid=""
trap '[ -n "$server_pid" ] && kill -9 "$server_pid" 2>/dev/null; rm -rf -- "$scratch"' EXIT
# The per-user folder is made under TMPDIR; this test's own.
export TMPDIR="$scratch"
user_dir="$scratch/lumetra-runtime-$(id -u)"

check_ours() {
    [ -n "${XDG_RUNTIME_DIR:-}" ] || fail "$1: no runtime folder"
    [ -d "$XDG_RUNTIME_DIR" ] && [ -O "$XDG_RUNTIME_DIR" ] || fail "$1: $XDG_RUNTIME_DIR is not our folder"
    [ "$(stat -c %a "$XDG_RUNTIME_DIR")" = 700 ] || fail "$1: $XDG_RUNTIME_DIR is not private"
}

# No folder: the per-user one, made once and found again, and kept for the next run.
unset XDG_RUNTIME_DIR
use_user_runtime_dir
check_ours "unset"
[ "$XDG_RUNTIME_DIR" = "$user_dir" ] || fail "unset: $XDG_RUNTIME_DIR instead of $user_dir"
touch "$user_dir/mark"
remove_private_runtime_dir
[ -e "$user_dir/mark" ] || fail "unset: the per-user folder was removed"
unset XDG_RUNTIME_DIR
use_user_runtime_dir
[ "$XDG_RUNTIME_DIR" = "$user_dir" ] || fail "second run: $XDG_RUNTIME_DIR instead of $user_dir"

export XDG_RUNTIME_DIR="/nonexistent/runtime"
use_user_runtime_dir
[ "$XDG_RUNTIME_DIR" = "$user_dir" ] || fail "missing folder: $XDG_RUNTIME_DIR instead of $user_dir"

# A per-user folder others could write into, or a link in its place, is not used: a private
# folder is made for this run and removed afterwards.
check_private() {
    check_ours "$1"
    [ "$XDG_RUNTIME_DIR" != "$user_dir" ] || fail "$1: the unsafe folder was used"
    local made="$XDG_RUNTIME_DIR"
    remove_private_runtime_dir
    [ ! -e "$made" ] || fail "$1: $made left behind"
}
chmod 0777 "$user_dir"
unset XDG_RUNTIME_DIR
use_user_runtime_dir 2>/dev/null
check_private "loose mode"
rm -rf -- "$user_dir"
mkdir -m 0700 "$scratch/elsewhere"
ln -s "$scratch/elsewhere" "$user_dir"
unset XDG_RUNTIME_DIR
use_user_runtime_dir 2>/dev/null
check_private "link"
rm -f -- "$user_dir"

own="$(mktemp -d)"
chmod 0700 "$own"
export XDG_RUNTIME_DIR="$own"
use_user_runtime_dir
[ "$XDG_RUNTIME_DIR" = "$own" ] || fail "the session's folder was replaced"
remove_private_runtime_dir
[ -d "$own" ] || fail "the session's folder was removed"
rmdir "$own"

# A Qt program started this way (the build's picture tool) says nothing about the folder.
if [ -n "${2:-}" ]; then
    unset XDG_RUNTIME_DIR
    use_user_runtime_dir
    out="$(QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$2" 2>&1)"
    case "$out" in *XDG_RUNTIME_DIR*) fail "the program still warns: $out" ;; esac
    case "$out" in *usage*) ;; *) fail "the program did not run: $out" ;; esac
fi

# A run sees the server that serves a data folder, and no longer once it was killed.
if [ -n "${3:-}" ]; then
    data="$scratch/data"
    server_serving "$data" && fail "a server seen before any started"
    ASAN_OPTIONS=detect_leaks=0 "$3" --data "$data" --http-port 0 --relay-port 0 --no-demo \
        >"$scratch/server.out" 2>&1 &
    server_pid=$!
    for _ in $(seq 600); do
        grep -q '^http-port:' "$scratch/server.out" && break
        kill -0 "$server_pid" 2>/dev/null || fail "the server ended: $(cat "$scratch/server.out")"
        sleep 0.1
    done
    grep -q '^http-port:' "$scratch/server.out" || fail "the server did not start"
    server_serving "$data" || fail "the running server not seen"
    real_port="$(sed -n 's/^http-port: //p' "$scratch/server.out")"
    [ "$(server_port "$data")" = "$real_port" ] || fail "port beside the lock: $(server_port "$data"), not $real_port"

    # A run with another runtime folder (or none of the first run's files) uses that server on
    # its own port, starts none, and a second server refused by the lock leaves the port alone.
    hand_started="$server_pid"
    other_runtime="$(mktemp -d)"
    server_pid=""
    server_port_in_use=""
    XDG_RUNTIME_DIR="$other_runtime" LUMETRA_SERVER_PORT=1 use_standin_server "$3" "$data" 2>/dev/null \
        || fail "the serving server not reused"
    [ "$server_port_in_use" = "$real_port" ] || fail "reused on port $server_port_in_use, not $real_port"
    [ -z "$server_pid" ] || fail "a second server was started"
    real_relay="$(sed -n 's/^relay-port: //p' "$scratch/server.out")"
    [ -n "$real_relay" ] && [ "$server_relay_port_in_use" = "$real_relay" ] \
        || fail "reused with relay port $server_relay_port_in_use, not $real_relay"
    # A serving server that opened no relay (an older one) is not used: the program would guess
    # the relay's port and send the login data to whatever listens there.
    mv "$data/lumetra-server.relay-port" "$scratch/relay-port.kept"
    server_port_in_use=""
    XDG_RUNTIME_DIR="$other_runtime" use_standin_server "$3" "$data" >"$scratch/norelay.out" 2>&1 \
        && fail "a server without a relay was used (relay port $server_relay_port_in_use)"
    [ -z "$server_port_in_use" ] && [ -z "$server_relay_port_in_use" ] \
        || fail "without a relay: ports handed on: $server_port_in_use $server_relay_port_in_use"
    grep -q "opened no relay" "$scratch/norelay.out" || fail "without a relay: no clear message: $(cat "$scratch/norelay.out")"
    mv "$scratch/relay-port.kept" "$data/lumetra-server.relay-port"
    rmdir "$other_runtime"
    ASAN_OPTIONS=detect_leaks=0 "$3" --data "$data" --http-port 0 --relay-port 0 --no-demo \
        >/dev/null 2>&1 && fail "a second server served the same folder"
    [ "$(server_port "$data")" = "$real_port" ] || fail "the refused server changed the port"
    server_pid="$hand_started"

    kill -9 "$server_pid"
    wait "$server_pid" 2>/dev/null
    server_pid=""
    server_serving "$data" && fail "a killed server still seen"
    # Its port file stays behind, but names no server.
    server_port "$data" >/dev/null && fail "a killed server's port still given"

    # The next server replaces the stale port with its own and takes it away when it stops.
    ASAN_OPTIONS=detect_leaks=0 "$3" --data "$data" --http-port 0 --relay-port 0 --no-demo \
        >"$scratch/server2.out" 2>&1 &
    server_pid=$!
    for _ in $(seq 600); do
        grep -q '^http-port:' "$scratch/server2.out" && break
        kill -0 "$server_pid" 2>/dev/null || fail "the next server ended: $(cat "$scratch/server2.out")"
        sleep 0.1
    done
    next_port="$(sed -n 's/^http-port: //p' "$scratch/server2.out")"
    [ -n "$next_port" ] && [ "$(server_port "$data")" = "$next_port" ] || fail "next server's port not beside the lock"
    kill -TERM "$server_pid"
    wait "$server_pid" 2>/dev/null
    server_pid=""
    [ ! -e "$data/lumetra-server.port" ] || fail "a stopped server left its port behind"
    [ ! -e "$data/lumetra-server.relay-port" ] || fail "a stopped server left its relay port behind"

    # A run that starts its own server waits until that server listens and takes the port it
    # wrote, not the one it asked for; a stale port file from a killed server is not taken.
    own_data="$scratch/own"
    mkdir -p "$own_data"
    echo 1 >"$own_data/lumetra-server.port"
    server_pid=""
    server_port_in_use=""
    ASAN_OPTIONS=detect_leaks=0 LUMETRA_SERVER_PORT=0 LUMETRA_SERVER_RELAY_PORT=0 \
        use_standin_server "$3" "$own_data" >"$scratch/own.out" 2>&1 || fail "own server: $(cat "$scratch/own.out")"
    [ -n "$server_pid" ] || fail "own server: no process"
    kill -0 "$server_pid" 2>/dev/null || fail "own server: not running"
    server_serving "$own_data" || fail "own server: returned before it held its folder"
    [ "$server_port_in_use" != 1 ] && [ "$server_port_in_use" -gt 0 ] \
        || fail "own server: port $server_port_in_use"
    grep -q "^http-port: $server_port_in_use\$" "$scratch/own.out" \
        || fail "own server: port $server_port_in_use is not the one it listens on: $(cat "$scratch/own.out")"
    grep -q "^relay-port: $server_relay_port_in_use\$" "$scratch/own.out" \
        || fail "own server: relay port $server_relay_port_in_use is not the one it listens on: $(cat "$scratch/own.out")"
    kill -TERM "$server_pid"
    wait "$server_pid" 2>/dev/null
    server_pid=""

    # With the port held by another program the server cannot listen: the run stops with a
    # message and never hands that program's port on.
    python3 -c 'import socket, sys, time
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(1)
print(s.getsockname()[1], flush=True)
time.sleep(600)' >"$scratch/holder.port" &
    holder=$!
    for _ in $(seq 100); do
        [ -s "$scratch/holder.port" ] && break
        sleep 0.1
    done
    held="$(head -n 1 "$scratch/holder.port")"
    [ -n "$held" ] || { kill "$holder"; fail "no port holder"; }

    # The relay's port held by another program: the server's relay takes a free one, and the run
    # hands on that one, never the held one.
    server_port_in_use=""
    ASAN_OPTIONS=detect_leaks=0 LUMETRA_SERVER_PORT=0 LUMETRA_SERVER_RELAY_PORT="$held" \
        use_standin_server "$3" "$scratch/relayheld" >"$scratch/relayheld.out" 2>&1 \
        || { kill "$holder"; fail "relay port held: no server: $(cat "$scratch/relayheld.out")"; }
    [ "$server_relay_port_in_use" -gt 0 ] && [ "$server_relay_port_in_use" != "$held" ] \
        || { kill "$holder"; fail "relay port held: relay port $server_relay_port_in_use handed on"; }
    grep -q "^relay-port: $server_relay_port_in_use\$" "$scratch/relayheld.out" \
        || { kill "$holder"; fail "relay port held: $server_relay_port_in_use is not where the relay listens: $(cat "$scratch/relayheld.out")"; }
    grep -q "the relay port $held is in use by another program" "$scratch/relayheld.out" \
        || { kill "$holder"; fail "relay port held: not said: $(cat "$scratch/relayheld.out")"; }
    kill -TERM "$server_pid"
    wait "$server_pid" 2>/dev/null
    server_pid=""

    server_port_in_use=""
    if ASAN_OPTIONS=detect_leaks=0 LUMETRA_SERVER_PORT="$held" LUMETRA_SERVER_RELAY_PORT=0 \
        use_standin_server "$3" "$scratch/held" >"$scratch/held.out" 2>&1; then
        kill "$holder"
        fail "a server on a held port was taken (port $server_port_in_use)"
    fi
    kill "$holder"
    wait "$holder" 2>/dev/null
    [ -z "$server_port_in_use" ] || fail "held port handed on: $server_port_in_use"
    [ -z "$server_pid" ] || fail "held port: a server process is left"
    grep -q "is port $held in use by another program" "$scratch/held.out" \
        || fail "held port: no clear message: $(cat "$scratch/held.out")"
fi
echo PASS

# Sourced by the scripts: paths, ccache settings and a configure-and-build helper.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/lumetra-ccache}"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
# Paths under the checkout are hashed relative to it, and debug info names the checkout ".", so a
# fresh clone at another path (CI) reuses what an earlier build compiled.
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
export CCACHE_COMPILERCHECK=content
jobs="${JOBS:-$(nproc)}"

# configure_build DIR [cmake options...]
configure_build() {
    local dir="$1"; shift
    cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
}

# use_user_runtime_dir: Qt keeps sockets and locks in the session's runtime folder and, without
# one, warns at every look-up of it. A desktop login provides the folder; a bare shell, ssh or a
# container may not. Then one folder per user under the temporary folder stands in for it, the
# same for every run, so a second run finds the program and the server of the first one (the
# program hands a file to the copy that runs). It must be a real folder (no link) of the user's
# own with mode 0700; where another user's or a loose one is in the way, a private folder is made
# for this run only and remove_private_runtime_dir deletes it again.
private_runtime_dir=""
use_user_runtime_dir() {
    if [ -n "${XDG_RUNTIME_DIR:-}" ] && [ -d "$XDG_RUNTIME_DIR" ] && [ -O "$XDG_RUNTIME_DIR" ]; then
        return 0
    fi
    local dir
    dir="${TMPDIR:-/tmp}/lumetra-runtime-$(id -u)"
    if [ ! -e "$dir" ] && [ ! -L "$dir" ]; then
        (umask 077 && mkdir "$dir") 2>/dev/null || true
    fi
    if [ -d "$dir" ] && [ ! -L "$dir" ] && [ -O "$dir" ] && [ "$(stat -c %a "$dir")" = "700" ]; then
        export XDG_RUNTIME_DIR="$dir"
        return 0
    fi
    echo "warning: $dir is not a folder of your own with mode 0700; this run uses a private one" >&2
    private_runtime_dir="$(mktemp -d "${TMPDIR:-/tmp}/lumetra-runtime.XXXXXX")"
    chmod 0700 "$private_runtime_dir"
    export XDG_RUNTIME_DIR="$private_runtime_dir"
}
remove_private_runtime_dir() {
    if [ -n "$private_runtime_dir" ]; then
        rm -rf -- "$private_runtime_dir"
        private_runtime_dir=""
    fi
}

# server_serving DATA: true while a stand-in server holds the lock of its data folder DATA.
server_serving() {
    local lock="$1/lumetra-server.lock"
    [ -f "$lock" ] || return 1
    ! flock -n "$lock" true 2>/dev/null
}

# server_port DATA: the HTTP port of the stand-in server that serves DATA, as that server wrote it
# beside its lock; nothing when none serves it. A server that has just started writes the port once
# it listens, so this waits for it (up to LUMETRA_SERVER_PORT_WAIT seconds, default 120).
server_port() {
    local file="$1/lumetra-server.port" port="" waited=0 limit="${LUMETRA_SERVER_PORT_WAIT:-120}"
    while server_serving "$1"; do
        port="$(head -n 1 "$file" 2>/dev/null || true)"
        if [[ "$port" =~ ^[0-9]+$ ]] && [ "$port" -gt 0 ]; then
            echo "$port"
            return 0
        fi
        [ "$waited" -ge "$((limit * 10))" ] && break
        sleep 0.1
        waited=$((waited + 1))
    done
    return 1
}

# server_relay_port DATA: the relay port of the stand-in server that serves DATA, as that server
# wrote it beside its lock before its HTTP port (so once server_port gave that one, this one is
# final); nothing when that server opened no relay.
server_relay_port() {
    local port
    port="$(head -n 1 "$1/lumetra-server.relay-port" 2>/dev/null || true)"
    if [[ "$port" =~ ^[0-9]+$ ]] && [ "$port" -gt 0 ]; then
        echo "$port"
        return 0
    fi
    return 1
}

# use_standin_server SERVER DATA: the stand-in server for a run. Where one already serves DATA (an
# earlier run's, or one started by hand), a second would write the same folder, so the run uses
# that one on the port it wrote beside its lock; otherwise SERVER starts on DATA at
# LUMETRA_SERVER_PORT (default 8765) and the run waits until that server listens: it writes its
# port beside its lock only then. The port is taken from that file, never assumed, so a port held
# by another program never reaches the program: the server then ends, and so does the run, with a
# message. The relay's port (LUMETRA_SERVER_RELAY_PORT, default 8080, or a free one when another
# program holds that) is taken the same way, from the file the server wrote beside its port: a
# server that opened no relay is not used, since the program would send the account's login data
# to whatever answers on the port it would guess. Sets server_port_in_use and
# server_relay_port_in_use, and server_pid when it started one (also when it failed, for the
# caller's clean-up).
# stop_started_server: ends the stand-in server this script started (server_pid) and forgets it.
stop_started_server() {
    kill "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
    server_pid=""
}

use_standin_server() {
    local server="$1" data="$2"
    server_relay_port_in_use=""
    if server_serving "$data"; then
        if ! server_port_in_use="$(server_port "$data")"; then
            echo "error: a stand-in server holds $data but has not written its port" \
                "($data/lumetra-server.port); stop it or set LUMETRA_SERVER_DATA to another folder" >&2
            return 1
        fi
        if ! server_relay_port_in_use="$(server_relay_port "$data")"; then
            server_port_in_use=""
            echo "error: the stand-in server that serves $data opened no relay" \
                "(no $data/lumetra-server.relay-port; an older server, or see its messages); stop it" \
                "and run again, or set LUMETRA_SERVER_DATA to another folder" >&2
            return 1
        fi
        echo "Using the stand-in server that already serves $data" \
            "(port $server_port_in_use, relay port $server_relay_port_in_use)" >&2
        return 0
    fi
    local wanted="${LUMETRA_SERVER_PORT:-8765}"
    local port_file="$data/lumetra-server.port"
    # Port files without a server are a killed server's: they must not pass for the new one's.
    rm -f -- "$port_file" "$data/lumetra-server.relay-port"
    server_port_in_use=""
    # shellcheck disable=SC2086
    "$server" --data "$data" --http-port "$wanted" ${LUMETRA_SERVER_RELAY_PORT:+--relay-port "$LUMETRA_SERVER_RELAY_PORT"} &
    server_pid=$!
    local port="" waited=0 limit="${LUMETRA_SERVER_PORT_WAIT:-120}"
    while [ "$waited" -lt "$((limit * 10))" ]; do
        if ! kill -0 "$server_pid" 2>/dev/null; then
            wait "$server_pid" 2>/dev/null
            server_pid=""
            echo "error: the stand-in server did not start (see its message above); is port $wanted" \
                "in use by another program? Set LUMETRA_SERVER_PORT to a free port" >&2
            return 1
        fi
        if server_serving "$data"; then
            port="$(head -n 1 "$port_file" 2>/dev/null || true)"
            if [[ "$port" =~ ^[0-9]+$ ]] && [ "$port" -gt 0 ]; then
                if ! server_relay_port_in_use="$(server_relay_port "$data")"; then
                    echo "error: the stand-in server opened no relay (see its message above); it is" \
                        "stopped" >&2
                    stop_started_server
                    return 1
                fi
                server_port_in_use="$port"
                return 0
            fi
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    echo "error: the stand-in server did not listen within $limit seconds" \
        "(LUMETRA_SERVER_PORT_WAIT); it is stopped" >&2
    stop_started_server
    return 1
}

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

# use_private_runtime_dir: Qt keeps sockets and locks in the session's runtime folder and, without
# one, warns at every look-up of it. A desktop login provides the folder; a bare shell, ssh or a
# container may not. Then a private one (mode 0700) is made for the program and its server;
# remove_private_runtime_dir deletes it again.
private_runtime_dir=""
use_private_runtime_dir() {
    if [ -n "${XDG_RUNTIME_DIR:-}" ] && [ -d "$XDG_RUNTIME_DIR" ] && [ -O "$XDG_RUNTIME_DIR" ]; then
        return 0
    fi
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

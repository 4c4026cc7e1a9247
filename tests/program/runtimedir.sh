#!/usr/bin/env bash
# The runtime folder scripts/run gives the program: a private one (0700, ours) where the session
# has none or an unusable one, the session's own otherwise, and the private one removed afterwards.
set -u
source "$1/scripts/common.sh"
fail() { echo "FAIL: $*"; exit 1; }

check_private() {
    [ -n "${XDG_RUNTIME_DIR:-}" ] || fail "$1: no runtime folder"
    [ -d "$XDG_RUNTIME_DIR" ] && [ -O "$XDG_RUNTIME_DIR" ] || fail "$1: $XDG_RUNTIME_DIR is not our folder"
    [ "$(stat -c %a "$XDG_RUNTIME_DIR")" = 700 ] || fail "$1: $XDG_RUNTIME_DIR is not private"
    local made="$XDG_RUNTIME_DIR"
    remove_private_runtime_dir
    [ ! -e "$made" ] || fail "$1: $made left behind"
}

unset XDG_RUNTIME_DIR
use_private_runtime_dir
check_private "unset"

export XDG_RUNTIME_DIR="/nonexistent/runtime"
use_private_runtime_dir
[ "$XDG_RUNTIME_DIR" != "/nonexistent/runtime" ] || fail "missing folder kept"
check_private "missing"

own="$(mktemp -d)"
chmod 0700 "$own"
export XDG_RUNTIME_DIR="$own"
use_private_runtime_dir
[ "$XDG_RUNTIME_DIR" = "$own" ] || fail "the session's folder was replaced"
remove_private_runtime_dir
[ -d "$own" ] || fail "the session's folder was removed"
rmdir "$own"

# A Qt program started this way (the build's picture tool) says nothing about the folder.
if [ -n "${2:-}" ]; then
    unset XDG_RUNTIME_DIR
    use_private_runtime_dir
    out="$(QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$2" 2>&1)"
    remove_private_runtime_dir
    case "$out" in *XDG_RUNTIME_DIR*) fail "the program still warns: $out" ;; esac
    case "$out" in *usage*) ;; *) fail "the program did not run: $out" ;; esac
fi
echo PASS

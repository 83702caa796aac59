#!/usr/bin/env bash
# Runs a program of the Windows build under Wine:
#   wine-run.sh QT_PREFIX PROGRAM.exe [ARGUMENTS...]
# It is the Windows build's CMake emulator, so ctest runs every test .exe
# through it. Qt's DLLs and plugins come from QT_PREFIX, the MinGW runtime
# from the compiler's folders. WINEPREFIX and DISPLAY are taken as set
# (tools/windows.sh test sets a fresh prefix and a private Xvfb); Wine's own
# messages and its first-start dialogs stay off.
set -euo pipefail
qt=$1
shift
exe=$1
shift

winpath() { printf 'Z:%s' "${1//\//\\}"; }

runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
winpthread=$(dirname "$(readlink -f "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")")
export WINEPATH="$(winpath "$qt/bin");$(winpath "$runtime");$(winpath "$winpthread")"
export QT_PLUGIN_PATH="$(winpath "$qt/plugins")"
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/qvx/wineprefix}

# Wine leaves the QT_* variables of the Unix environment out of the Windows
# one, so the platform the tests ask for goes on the command line (Qt's GUI
# applications take -platform).
args=("$@")
if [ -n "${QT_QPA_PLATFORM:-}" ]; then
  args+=(-platform "$QT_QPA_PLATFORM")
fi

# A QtTest program's own output does not reach the Unix side through Wine:
# it writes a file instead, which is shown when the program ends.
case $(basename "$exe") in
  tst_*.exe)
    case " ${args[*]} " in
      *" -o "*) ;;
      *)
        log=$(mktemp /tmp/qvx-test-XXXXXX.txt)
        rc=0
        wine "$exe" "${args[@]}" -o "$(winpath "$log"),txt" || rc=$?
        tr -d '\r' <"$log"
        rm -f "$log"
        exit $rc
        ;;
    esac
    ;;
esac
exec wine "$exe" "${args[@]}"

#!/usr/bin/env bash
# Makes the Wine prefix the Windows checks share, once, and waits until Wine
# has written it whole.
set -eu
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >/dev/null 2>&1
fi
wineserver -w
[ -f "$WINEPREFIX/system.reg" ] || { echo "FAIL: Wine made no prefix in $WINEPREFIX" >&2; exit 1; }
echo "PASS: the Wine prefix is ready"

#!/usr/bin/env bash
# Makes docs/main-window.png: the real program, offscreen, on a sample
# profile written into a temporary data folder; and docs/import-window.png:
# the real program's import window logged in to the tests' fake service
# (no real account or network), showing a trunked system of its world.
# scripts/screenshot.sh [MAIN.png [IMPORT.png]]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j6 --target bandwright_screenshot bandwright_import_screenshot >/dev/null
out="${1:-docs/main-window.png}"
import_out="${2:-docs/import-window.png}"
home="$(mktemp -d)"
import_home="$(mktemp -d)"
trap 'rm -rf "$home" "$import_home"' EXIT
mkdir -p "$home/Banks" "$(dirname "$out")" "$(dirname "$import_out")"

crlf() { sed 's/$/\r/'; }
crlf > "$home/Main.ini" <<'INI'
[Settings]
SrchName=Local Search
[ScanBanks]
Bank01=Fire Dispatch
Bank02=Police
Bank03=Air
Bank04=Marine
Bank05=Ham
Bank06=Weather
Bank07=Rail
Bank08=Events
Bank09=Business
Bank10=Spare
INI
crlf > "$home/Banks/Fire Dispatch.B83" <<'INI'
[BankInfo]
Revision=1
[ChnlInfo]
Channel01=154.130000,County Fire Dispatch,False,True,False
Channel02=154.265000,Fireground 1,False,True,False
Channel03=154.280000,Fire Mutual Aid,True,True,False
Channel04=154.295000,Fireground 3,False,True,False
Channel05=153.830000,Fire Tac 2,False,True,False
Channel06=155.340000,EMS Hospital Link,False,True,False
Channel07=155.175000,EMS Ops,False,True,False
Channel08=453.150000,City Fire Ops,False,True,False
Channel09=460.575000,Fire Command,True,True,False
Channel10=154.430000,Fire Tac 5,False,True,False
Channel11=000.000000,,False,False,True
Channel12=000.000000,,False,False,True
Channel13=000.000000,,False,False,True
Channel14=000.000000,,False,False,True
Channel15=000.000000,,False,False,True
Channel16=000.000000,,False,False,True
Channel17=000.000000,,False,False,True
Channel18=000.000000,,False,False,True
Channel19=000.000000,,False,False,True
Channel20=000.000000,,False,False,True
INI
BANDWRIGHT_HOME="$home" HOME="$home" XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=offscreen \
  build/app/bandwright_screenshot "$out"
echo "$out"

BANDWRIGHT_HOME="$import_home" HOME="$import_home" XDG_CONFIG_HOME="$import_home/config" QT_QPA_PLATFORM=offscreen \
  build/tests/import/bandwright_import_screenshot "$import_out"
echo "$import_out"

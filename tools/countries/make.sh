#!/bin/sh
# Makes assets/countries.csv again from sources/facts.csv and the pinned CLDR
# packages (currency signs). Usage: tools/countries/make.sh
set -eu
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
[ -d node_modules ] || npm ci --no-audit --no-fund
node make.mjs

#!/usr/bin/env bash
# Installs the build tree as a system install would (prefix /usr) into the
# folder ROOT, emptied first. Usage: install_tree.sh CMAKE BUILD_DIR ROOT
set -euo pipefail
cmake=${1:?cmake} build=${2:?build folder} root=${3:?install root}
rm -rf "$root"
DESTDIR=$root "$cmake" --install "$build" --prefix /usr

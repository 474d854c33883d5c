#!/usr/bin/env bash
# Every C++ source and header of the project is as .clang-format says (clang-format 14, the
# Debian package setup.sh installs). Names each file that is not; fix with clang-format -i FILE.
set -euo pipefail
cd "$(dirname "$0")/../.."
find engine platform game tools bench tests \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run -Werror
echo "format: every source is clean"

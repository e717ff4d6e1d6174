#!/bin/sh
# Formats the C++ sources of the tree with clang-format (version 14, Debian 12),
# or with --verifier, fails when a file would change.
set -eu
cd "$(dirname "$0")/.."
fichiers=$(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--verifier" ]; then
  clang-format --dry-run -Werror $fichiers
else
  clang-format -i $fichiers
fi

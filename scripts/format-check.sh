#!/usr/bin/env bash
# Fails, naming each file, when a C++ source of the tree is not laid out as .clang-format says
# (`make format` lays them out).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "format-check: clang-format is missing" >&2; exit 1; }
count=$(git ls-files '*.cpp' '*.h' | wc -l)
# One error line per file that is not laid out ("FILE:LINE:COL: error: code should be clang-formatted").
bad=$(git ls-files -z '*.cpp' '*.h' | xargs -0 -P "$(nproc)" -n 16 clang-format --dry-run -Werror --ferror-limit=1 2>&1 |
  sed -nE 's/^(.+):[0-9]+:[0-9]+: error: .*/\1/p' | sort -u || true)
if [ -n "$bad" ]; then
  sed 's/^/format-check: not laid out by clang-format: /' <<<"$bad" >&2
  echo "format-check: $(wc -l <<<"$bad") file(s); run make format" >&2
  exit 1
fi
echo "format-check: $count files laid out"

#!/usr/bin/env bash
# Checks that the project's own C++ sources and headers match the repository's
# .clang-format. The file list is gathered when the test runs, so files added
# after configuring are covered too.
# Usage: check_format.sh CLANG_FORMAT SOURCE_ROOT
set -uo pipefail

clang_format=${1:?clang-format program}
root=${2:?source root}
folders=(engine making cli play print shell tests bench)

if ! command -v "$clang_format" >/dev/null 2>&1; then
  echo "clang-format not found ($clang_format); scripts/setup.sh installs it" >&2
  exit 1
fi
if [ ! -f "$root/.clang-format" ]; then
  echo "no .clang-format at $root" >&2
  exit 1
fi
# Rejects a configuration this clang-format cannot read (unknown keys, bad values).
if ! (cd "$root" && "$clang_format" --style=file --dump-config >/dev/null); then
  echo "$root/.clang-format is not accepted by $("$clang_format" --version)" >&2
  exit 1
fi

files=()
for folder in "${folders[@]}"; do
  [ -d "$root/$folder" ] || continue
  while IFS= read -r -d '' f; do
    files+=("$f")
  done < <(find "$root/$folder" -type f \
             \( -name '*.cpp' -o -name '*.cc' -o -name '*.cxx' \
                -o -name '*.h' -o -name '*.hpp' -o -name '*.hh' \) \
             -not -path '*/data/*' -print0 | sort -z)
done

if [ ${#files[@]} -eq 0 ]; then
  echo "no C++ files found under $root"
  exit 0
fi

"$clang_format" --style=file --fallback-style=none --dry-run --Werror "${files[@]}"
status=$?
if [ $status -ne 0 ]; then
  echo "The files named above differ from .clang-format; 'clang-format -i FILE' fixes them." >&2
else
  echo "${#files[@]} files match .clang-format"
fi
exit $status

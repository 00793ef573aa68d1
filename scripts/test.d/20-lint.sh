#!/usr/bin/env bash
# Formatting, clang-tidy and cppcheck over the project's own C++ sources,
# using the compile commands of the Linux build (stage 10).
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
[ -f build/compile_commands.json ] || cmake --preset default >/dev/null || exit 1
failed=0

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "clang-format: run clang-format -i on the files above"
  failed=1
fi

# Only the files the Linux build compiles have compile commands.
mapfile -t compiled < <(python3 -c '
import json, os
root = os.getcwd() + "/"
for entry in json.load(open("build/compile_commands.json")):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if path.startswith(root) and "/build" not in path[len(root) - 1:]:
        print(path[len(root):])
' | sort -u)
if ! clang-tidy -p build --quiet "${compiled[@]}" 2>/dev/null; then
  echo "clang-tidy: findings above"
  failed=1
fi

if ! cppcheck --project=build/compile_commands.json --library=googletest \
    --enable=warning,style,performance,portability --inline-suppr \
    --suppress=missingIncludeSystem --suppress=unusedStructMember \
    --error-exitcode=1 --quiet -i build; then
  echo "cppcheck: findings above"
  failed=1
fi
exit $failed

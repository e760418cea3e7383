#!/usr/bin/env bash
# Fails when the translation files (i18n/*.ts) are out of date with the sources: a text of the
# program that they lack, or one they still hold that the program no longer has. Every C++ file
# of src/ is read, the modules loaded at run time (calendar, sound) and the product information
# included, so no folder can drop out. "--fix" brings the files up to date in place instead; a new
# text then waits there, marked unfinished, for its German and French words (Qt Linguist, or by
# hand), and shows in English until it has them.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=""
for candidate in lupdate6 /usr/lib/qt6/bin/lupdate lupdate; do
    if command -v "$candidate" >/dev/null 2>&1 && "$candidate" -version 2>&1 | grep -q ' 6\.'; then
        lupdate=$candidate
        break
    fi
done
if [[ -z "$lupdate" ]]; then
    echo "check-translations.sh: Qt 6's lupdate is not installed (scripts/setup.sh installs qt6-l10n-tools)" >&2
    exit 1
fi

mapfile -t ts_files < <(git ls-files -- 'i18n/*.ts' | sort -u)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The sources, in one fixed order. The product information is a template the build fills in; its
# texts are read from a copy that lupdate takes for C++.
mapfile -t sources < <(git ls-files -- 'src/*.cpp' 'src/*.h' | sort -u)
cp src/common/ProductInfo.cpp.in "$work/ProductInfo.cpp"
sources+=("$work/ProductInfo.cpp")

# update <ts files...>: the files brought up to date with the sources.
# Its warning about classes that translate without Q_OBJECT (they declare their functions with
# Q_DECLARE_TR_FUNCTIONS, which it does not read) says nothing wrong.
update() {
    "$lupdate" -silent -no-obsolete -locations none -I src "${sources[@]}" -ts "$@" 2> >(grep -v 'lacks Q_OBJECT macro' >&2)
}

if [[ "${1:-}" == "--fix" ]]; then
    update "${ts_files[@]}"
    unfinished=$(cat "${ts_files[@]}" | grep -c 'type="unfinished"' || true)
    echo "check-translations.sh: ${ts_files[*]} brought up to date; $unfinished translations wait for their words"
    exit 0
fi

copies=()
for ts in "${ts_files[@]}"; do
    cp "$ts" "$work/$(basename "$ts")"
    copies+=("$work/$(basename "$ts")")
done
update "${copies[@]}"
stale=()
for ts in "${ts_files[@]}"; do
    if ! cmp -s "$ts" "$work/$(basename "$ts")"; then
        stale+=("$ts")
        diff -u "$ts" "$work/$(basename "$ts")" | head -n 40 | sed 's/^/    /' >&2 || true
    fi
done
if ((${#stale[@]})); then
    echo "These translation files are out of date with the sources (scripts/check-translations.sh --fix" \
        "brings them up to date; then give the new texts their words):" >&2
    printf '  %s\n' "${stale[@]}" >&2
    exit 1
fi
echo "check-translations.sh: ${#ts_files[@]} translation files up to date with ${#sources[@]} sources"

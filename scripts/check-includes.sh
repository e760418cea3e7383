#!/usr/bin/env bash
# Fails when a file of src/ includes from a folder that is not below its own in the program's
# layering, and names the file, the line and the two folders. The order is written here, once.
set -euo pipefail
cd "$(dirname "$0")/.."

# The folders of src/, lowest first. A folder includes only itself and the folders of earlier
# lines; folders on one line are peers and include nothing of each other (where two subsystems
# must meet, app wires them). A new folder gets its place here before its first file builds.
levels=(
    "common"                # time text, text files, paths: no folder below it
    "platform"              # the operating system's services
    "skins"                 # artwork and the skinned controls
    "registry"              # the settings stores
    "alarm reminders faces" # the subsystems
    "calendar remote"       # what reaches the subsystems from outside: files, the command line, the bus
    "options info"          # the windows that compose the subsystems
    "app"                   # start-up, the main window, and the wiring of everything
)

declare -A level
for i in "${!levels[@]}"; do
    for folder in ${levels[$i]}; do
        level[$folder]=$i
    done
done

problems=()
while IFS= read -r -d '' file; do
    relative=${file#src/}
    if [[ $relative != */* ]]; then
        continue # src/main.cpp: the program itself, above every folder
    fi
    own=${relative%%/*}
    if [[ -z ${level[$own]+set} ]]; then
        problems+=("$file: the folder src/$own/ has no place in the order of $0")
        continue
    fi
    while IFS=: read -r line included; do
        target=${included%%/*}
        if [[ $included != */* || $target == "$own" ]]; then
            continue # the folder's own files, and files the build generates beside them
        fi
        if [[ -z ${level[$target]+set} ]]; then
            problems+=("$file:$line: includes \"$included\", from no folder of the order")
        elif ((level[$target] >= level[$own])); then
            problems+=("$file:$line: $own/ includes \"$included\" from $target/, which is not below it")
        fi
    done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/p; T; =' "$file" |
        sed -n 'h;n;G;s/\n/:/p')
done < <(find src -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.in' \) -print0 | sort -z)

if ((${#problems[@]})); then
    echo "Includes that break the folder order (lowest first: ${levels[*]}):" >&2
    printf '  %s\n' "${problems[@]}" >&2
    exit 1
fi
echo "check-includes.sh: every include of src/ goes down the folder order"

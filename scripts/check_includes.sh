#!/usr/bin/env bash
# Fails when a layer includes one above it, or a library is included outside its own folder.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

fail() {
    echo "$1:"
    sed 's/^/    /' <<<"$2"
    status=1
}

# forbid FOLDER PATTERN: nothing in the folder includes those folders of ours.
forbid() {
    local found
    found=$(grep -rnE "^\s*#\s*include\s*[<\"](\.\./)*(src/)?($2)/" "$1") || return 0
    fail "$1 must not depend on $2" "$found"
}

# seal PATTERN FOLDER...: only those folders include the library, and no header that leaves them.
seal() {
    local pattern=$1 file folder home users
    shift
    for file in $(grep -rlE "^\s*#\s*include\s*[<\"]($pattern)" src tools); do
        home=
        for folder in "$@"; do
            [[ $file != "$folder"/* ]] || home=$folder
        done
        if [[ -z $home ]]; then
            fail "$pattern belongs to $*" "$file"
        elif [[ $file == *.h ]] && users=$(leaks "$file" "$home") && [[ -n $users ]]; then
            fail "$file carries $pattern out of $home" "$users"
        fi
    done
}

# leaks HEADER FOLDER: the files outside the folder that reach the header, however indirectly.
leaks() {
    local headers=("$1") next user
    local -A seen=()
    for ((next = 0; next < ${#headers[@]}; ++next)); do
        for user in $(grep -rlF "#include \"${headers[next]#src/}\"" src tools); do
            [[ -z ${seen[$user]:-} ]] || continue
            seen[$user]=1
            if [[ $user != "$2"/* ]]; then
                echo "$user"
            elif [[ $user == *.h ]]; then
                headers+=("$user")
            fi
        done
    done
}

forbid src/engine 'providers|game|app|tools|tests'
forbid src/providers 'game|app|tools|tests'
forbid src/game 'app|tools|tests'

seal 'nlohmann/' src/engine/data
seal 'sqlite3' src/engine/store
seal 'curl/' src/engine/net
seal 'bt[A-Z]|Bullet|LinearMath/|bullet/' src/engine/physics
seal 'recastnavigation/|Recast|Detour' src/engine/navigation
seal 'SDL' src/engine/window src/engine/render
seal 'GLES|EGL/' src/engine/render
seal 'ft2build|freetype/' src/engine/canvas
seal 'AL/|al\.h|alc\.h|alext\.h' src/engine/audio
seal 'CLI/' src/app tools
seal 'fmt/(format|ranges|chrono|ostream|printf|std)' src/engine/base

exit $status

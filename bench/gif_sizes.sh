#!/usr/bin/env bash
# The size of each benchmark scene's animation (60 frames, the construction along t with the
# scene's other views) against what gifsicle -O3 makes of the same frames stored whole, as
# every frame was before. Usage: bench/gif_sizes.sh [BUILD_DIR] (default: build).
set -euo pipefail
build=${1:-build}
command -v gifsicle >/dev/null || { echo "gifsicle is not installed (apt-get install gifsicle)"; exit 2; }
cmake --build "$build" --target telvor-gif-scenes >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/telvor-gif-scenes" "$work" >"$work/names"

printf '%-40s %10s %10s %10s %6s\n' scene whole ours gifsicle ratio
worst=0
while read -r name; do
    frames=("$work/$name"/*.gif)
    # The delays of the animation: 0.05 s, the last frame 1 s.
    gifsicle --merge --loopcount=forever -d5 "${frames[@]:0:${#frames[@]}-1}" \
        -d100 "${frames[-1]}" -o "$work/whole.gif"
    gifsicle -O3 "$work/whole.gif" -o "$work/o3.gif"
    whole=$(stat -c %s "$work/whole.gif")
    ours=$(stat -c %s "$work/$name.gif")
    theirs=$(stat -c %s "$work/o3.gif")
    ratio=$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.3f", a / b }')
    worst=$(awk -v a="$ratio" -v b="$worst" 'BEGIN { print (a > b ? a : b) }')
    printf '%-40s %10d %10d %10d %6s\n' "$name" "$whole" "$ours" "$theirs" "$ratio"
done <"$work/names"
echo "largest ratio (ours / gifsicle -O3): $worst"

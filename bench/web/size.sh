#!/usr/bin/env bash
# What a first visit to the site transfers: each file of the built site raw
# and gzipped on its own (gzip -9), as a server that compresses would send it.
# Goals: everything but the photograph and the font at most 100 KiB gzipped,
# and the font subset (WOFF2, compressed already) at most 40 KiB. The icons
# count: the service worker fetches every file of the site when it installs,
# not only the two the page links. The ZIP beside the folder is a download of
# its own and does not count.
# Usage: bench/web/size.sh [SITE_DIR]   (default $ROSE_SITE_DIR, else build-web/site)
set -euo pipefail
cd "$(dirname "$0")/../.."
site=${1:-${ROSE_SITE_DIR:-build-web/site}}
if [[ ! -d $site ]]; then
    echo "error: no site folder $site (build the web tree first)" >&2
    exit 2
fi
rest_goal=$((100 * 1024))
font_goal=$((40 * 1024))

rest=0 rest_raw=0 icons=0 font=0 font_files=0
printf '%-28s %10s %10s  %s\n' file bytes gzip-9 counted
while IFS= read -r file; do
    raw=$(stat -c %s "$site/$file")
    packed=$(gzip -9 -c "$site/$file" | wc -c)
    case $file in
    roses.jpg) counted="no: the photograph" ;;
    fonts/*)
        counted="no: the font"
        font=$((font + raw))
        font_files=$((font_files + 1))
        ;;
    *)
        counted=yes
        [[ $file == icons/* ]] && icons=$((icons + packed))
        rest=$((rest + packed))
        rest_raw=$((rest_raw + raw))
        ;;
    esac
    printf '%-28s %10d %10d  %s\n' "$file" "$raw" "$packed" "$counted"
done < <(cd "$site" && find . -type f -printf '%P\n' | LC_ALL=C sort)

met=true
# Prints "met" or "MISSED" for a figure against its goal.
verdict() { if (($1 <= $2)); then echo met; else echo MISSED; fi; }
kib() { awk -v bytes="$1" 'BEGIN { printf "%.1f", bytes / 1024 }'; }
if ((font_files == 0)); then
    echo "error: no font in $site/fonts" >&2
    exit 2
fi
rest_verdict=$(verdict "$rest" "$rest_goal")
font_verdict=$(verdict "$font" "$font_goal")
[[ $rest_verdict == met && $font_verdict == met ]] || met=false
echo
echo "all but the photograph and the font: $rest_raw bytes raw, $rest gzipped ($(kib "$rest") KiB)," \
    "goal <= $((rest_goal / 1024)) KiB: $rest_verdict"
echo "  of which the icons: $icons gzipped ($(kib "$icons") KiB)"
echo "font subset: $font bytes ($(kib "$font") KiB), goal <= $((font_goal / 1024)) KiB: $font_verdict"
if $met; then
    echo "every goal met"
else
    echo "GOAL MISSED"
    exit 1
fi

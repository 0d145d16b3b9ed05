#!/usr/bin/env bash
# Copies the project's files (tracked, or new and not ignored, as they are in the working tree)
# into a fresh folder, where a test may build and change them:   copy_sources.sh SOURCE_DIR DEST
set -euo pipefail
source=$1 dest=$2
mkdir -p "$dest"
git -C "$source" ls-files -z --cached --others --exclude-standard |
  tar -C "$source" --null --files-from=- --ignore-failed-read -c 2>/dev/null | tar -C "$dest" -x --touch  # checked out now, not at the times of the originals

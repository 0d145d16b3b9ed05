#!/usr/bin/env bash
# What dates the release, for each kind of source tree: a checkout of its own (a clone or a
# linked work tree) gives its last commit's date; a tree inside another project's checkout (a
# source tarball unpacked there), a tree outside any, and a checkout without a commit are refused
# with a message asking for SOURCE_DATE_EPOCH, which, when set, dates every one of them.
#   source_date_epoch.sh SOURCE_DIR
set -euo pipefail
script=$1/scripts/source-date-epoch.sh
work=$(cd "$(mktemp -d)" && pwd -P)
trap 'rm -rf "$work"' EXIT
export GIT_CONFIG_GLOBAL=/dev/null GIT_CONFIG_NOSYSTEM=1
unset SOURCE_DATE_EPOCH
failures=0
fail() {
  echo "$*"
  failures=$((failures + 1))
}
# commit REPO TIME: a commit dated TIME (seconds since 1970) in the repository REPO.
commit() {
  GIT_COMMITTER_DATE="@$2 +0000" GIT_AUTHOR_DATE="@$2 +0000" git -C "$1" \
    -c user.name=lu -c user.email=lu@example.org commit -q --allow-empty -m "at $2"
}

git init -q "$work/own"
commit "$work/own" 1700000000
git -C "$work/own" worktree add -q "$work/linked" 2>/dev/null
commit "$work/linked" 1700000500
git init -q "$work/other"
commit "$work/other" 1600000000
mkdir -p "$work/other/vendor/lu-1.0.0" "$work/plain/lu-1.0.0"
git init -q "$work/empty"
# A path through a symbolic link names the same checkout.
ln -s "$work/own" "$work/link-to-own"

# expect TREE EPOCH: the script prints EPOCH for TREE.
expect() {
  local out
  out=$(bash "$script" "$1" 2>&1) || { fail "$1: refused: $out"; return; }
  [[ $out == "$2" ]] || fail "$1: '$out', expected $2"
}
# expect_refusal TREE WHY: the script fails for TREE, saying WHY and asking for SOURCE_DATE_EPOCH.
expect_refusal() {
  local out
  if out=$(bash "$script" "$1" 2>&1); then
    fail "$1: dated $out, expected a refusal"
  elif [[ $out != *"$2"*"set SOURCE_DATE_EPOCH"* ]]; then
    fail "$1: refused with '$out', expected '$2' and SOURCE_DATE_EPOCH"
  fi
}
expect "$work/own" 1700000000
expect "$work/linked" 1700000500
expect "$work/link-to-own" 1700000000
expect_refusal "$work/other/vendor/lu-1.0.0" "inside the one at $work/other"
expect_refusal "$work/plain/lu-1.0.0" "is not a git checkout"
expect_refusal "$work/empty" "without a commit"
for tree in own other/vendor/lu-1.0.0 plain/lu-1.0.0 empty; do
  SOURCE_DATE_EPOCH=1234567890 expect "$work/$tree" 1234567890
done
((failures == 0)) || exit 1
echo "the release's date: commits of own checkouts, refusals elsewhere, SOURCE_DATE_EPOCH first"

#!/usr/bin/env bash
# The build's install of the shipped data beside the program
# (tools/install_data.cmake), on a fake project and build folder: a file the
# program or the user changed is kept and named once, an untouched copy follows
# the shipped data, a missing one comes back, and the reset restores them all
# while saving the changed copies.
#
#   tst_install_data.sh CMAKE INSTALL_DATA_SCRIPT [BUILD_DIR]
#
# With BUILD_DIR (a built tree of the program), its install rules too: a
# program folder laid out by `cmake --install` keeps the changed data in the
# same way when it is installed over.
set -uo pipefail
cmake=$1
script=$2
build=${3:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src=$work/project
bin=$work/build/bin
passed=0
failed=0

check() { # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $what"
  fi
}
same() { cmp -s "$1" "$2"; }
has() { grep -qF -- "$2" <<<"$1"; }
lacks() { ! grep -qF -- "$2" <<<"$1"; }
lines_with() { grep -cF -- "$2" <<<"$1"; }

# install [reset]: one run of the script as the build runs it; its messages.
install() {
  local mode=${1:-install}
  "$cmake" -DSOURCE_DIR="$src" -DDEST_DIR="$bin" -DMODE="$mode" -P "$script" 2>&1
  local status=$?
  [ $status -eq 0 ] || echo "EXIT $status"
}

# The program's way of changing a file: a new file renamed over the old one.
program_writes() {
  printf '%s' "$2" >"$1.new" && mv "$1.new" "$1"
}

# The shipped data of the fake project.
mkdir -p "$src/data" "$src/images" "$src/docs"
printf 'Power|Polarization|Series|List\nLow|Horizontal|QVX|12500\n' >"$src/data/Antennas.tbl"
printf 'Channel|Low|High\n2|54|60\n' >"$src/data/uschannels.tbl"
printf 'Name|Description\nOM|Omni\n' >"$src/data/Patterns.tbl"
printf 'GIF89a-omni' >"$src/images/OM.gif"
printf 'GIF89a-skull' >"$src/images/SK.gif"
printf 'not shipped' >"$src/docs/notes.md"
mkdir -p "$work/shipped0"
cp -r "$src/data" "$src/images" "$work/shipped0/"

# 1. A new build folder gets every shipped file, and nothing else.
out=$(install)
check "first install runs cleanly: $out" test -z "$out"
for f in data/Antennas.tbl data/uschannels.tbl data/Patterns.tbl images/OM.gif images/SK.gif; do
  check "first install puts $f beside the program" same "$src/$f" "$bin/$f"
done
check "only data/ and images/ are installed" test ! -e "$bin/docs"
check "the list of installed files is outside data/" test -f "$bin/.shipped-data.sha256"
check "nothing but the shipped tables lands in data/" \
  test "$(ls -A "$bin/data" | tr '\n' ' ')" = "Antennas.tbl Patterns.tbl uschannels.tbl "
check "the list of installed files checks with sha256sum" \
  bash -c "cd '$bin' && sha256sum -c --quiet .shipped-data.sha256"

# 2. The program imports prices into Antennas.tbl, the user retouches a
# picture, deletes a table and adds one of his own; then the project ships new
# channels and a new Antennas.tbl and SK.gif.
program_writes "$bin/data/Antennas.tbl" $'Power|Polarization|Series|List\nLow|Horizontal|QVX|37500\n'
printf 'GIF89a-omni-retouched' >"$bin/images/OM.gif"
rm "$bin/data/Patterns.tbl"
printf 'mine' >"$bin/data/Mine.tbl"
printf 'Channel|Low|High\n2|54|60\n3|60|66\n' >"$src/data/uschannels.tbl"
printf 'Power|Polarization|Series|List\nLow|Horizontal|QVX|13000\n' >"$src/data/Antennas.tbl"
printf 'GIF89a-skull-new' >"$src/images/SK.gif"

out=$(install)
check "the imported Antennas.tbl is kept" \
  test "$(cat "$bin/data/Antennas.tbl")" = $'Power|Polarization|Series|List\nLow|Horizontal|QVX|37500'
check "the retouched picture is kept" test "$(cat "$bin/images/OM.gif")" = "GIF89a-omni-retouched"
check "the kept table is named once: $out" test "$(lines_with "$out" "kept data/Antennas.tbl")" = 1
check "the kept picture is named once: $out" test "$(lines_with "$out" "kept images/OM.gif")" = 1
check "nothing else is named: $out" test "$(wc -l <<<"$out")" = 2
check "the changed shipped table arrives over the untouched copy" same "$src/data/uschannels.tbl" "$bin/data/uschannels.tbl"
check "the changed shipped picture arrives over the untouched copy" same "$src/images/SK.gif" "$bin/images/SK.gif"
check "the deleted table is installed again" same "$src/data/Patterns.tbl" "$bin/data/Patterns.tbl"
check "the user's own table stays" test "$(cat "$bin/data/Mine.tbl")" = "mine"
check "no temporary file is left: $(ls -A "$bin/data" "$bin/images")" \
  test "$(ls -A "$bin/data" "$bin/images" | grep -c '^\.')" = 0

# 3. The next build says nothing more about them, and still keeps them.
out=$(install)
check "a second build does not repeat the kept files: $out" test -z "$out"
check "the imported Antennas.tbl is still kept" grep -q '37500' "$bin/data/Antennas.tbl"
check "the retouched picture is still kept" test "$(cat "$bin/images/OM.gif")" = "GIF89a-omni-retouched"

# 4. The program imports again; a new shipped Antennas.tbl is named again,
# and still not installed.
program_writes "$bin/data/Antennas.tbl" $'Power|Polarization|Series|List\nLow|Horizontal|QVX|38000\n'
out=$(install)
check "a new import alone is not news: $out" test -z "$out"
printf 'Power|Polarization|Series|List\nLow|Horizontal|QVX|14000\n' >"$src/data/Antennas.tbl"
out=$(install)
check "a new shipped version of a kept file is named: $out" has "$out" "kept data/Antennas.tbl"
check "only that file is named: $out" test "$(wc -l <<<"$out")" = 1
check "the kept Antennas.tbl is still the imported one" grep -q '38000' "$bin/data/Antennas.tbl"

# 5. A run stopped midway: a temporary copy left behind and a list of
# installed files older than the files (written last).
cp "$bin/.shipped-data.sha256" "$work/list-before"
printf 'Channel|Low|High\n2|54|60\n3|60|66\n4|66|72\n' >"$src/data/uschannels.tbl"
install >/dev/null
cp "$work/list-before" "$bin/.shipped-data.sha256"
printf 'half a tab' >"$bin/data/.Patterns.tbl.qvx-installing"
out=$(install)
check "after a stopped run nothing new is named: $out" test -z "$out"
check "after a stopped run the installed table is the shipped one" same "$src/data/uschannels.tbl" "$bin/data/uschannels.tbl"
check "the temporary copy of a stopped run is removed" test ! -e "$bin/data/.Patterns.tbl.qvx-installing"
printf 'Channel|Low|High\n5|76|82\n' >"$src/data/uschannels.tbl"
install >/dev/null
check "after a stopped run the next shipped change still arrives" same "$src/data/uschannels.tbl" "$bin/data/uschannels.tbl"

# 6. A build folder made before the list existed: what differs from the
# shipped data is kept, what equals it is taken over and follows it again.
rm "$bin/.shipped-data.sha256" "$bin/.shipped-data.kept"
out=$(install)
check "without a list the changed files are kept and named: $out" \
  test "$(grep -c 'kept ' <<<"$out")" = 2
check "without a list the imported Antennas.tbl is kept" grep -q '38000' "$bin/data/Antennas.tbl"
printf 'Name|Description\nOM|Omni\nSK|Skull\n' >"$src/data/Patterns.tbl"
out=$(install)
check "a file equal to the shipped one follows the next change" same "$src/data/Patterns.tbl" "$bin/data/Patterns.tbl"

# A file no longer shipped stays; shipped again, it follows as before.
mv "$src/data/Patterns.tbl" "$work/Patterns.tbl"
out=$(install)
check "a file no longer shipped is not named: $out" test -z "$out"
check "a file no longer shipped stays" test -f "$bin/data/Patterns.tbl"
printf 'Name|Description\nOM|Omni\nSK|Skull\nT3|Three\n' >"$src/data/Patterns.tbl"
out=$(install)
check "a file shipped again is not named: $out" test -z "$out"
check "a file shipped again follows the shipped data" same "$src/data/Patterns.tbl" "$bin/data/Patterns.tbl"

# 7. A file the user replaced by a link to his own copy is his, even when
# the copy it points at is the one installed.
cp "$bin/images/SK.gif" "$work/elsewhere.gif"
ln -sf "$work/elsewhere.gif" "$bin/images/SK.gif"
printf 'GIF89a-skull-newer' >"$src/images/SK.gif"
out=$(install)
check "a link in place of a shipped file is kept: $out" has "$out" "kept images/SK.gif"
check "the link is still a link" test -L "$bin/images/SK.gif"
check "the linked file is untouched" test "$(cat "$work/elsewhere.gif")" = "GIF89a-skull-new"

# 8. The reset: every shipped file as shipped, every changed copy saved.
out=$(install reset)
for f in data/Antennas.tbl data/uschannels.tbl data/Patterns.tbl images/OM.gif images/SK.gif; do
  check "the reset restores $f" same "$src/$f" "$bin/$f"
done
check "the reset leaves no link" test ! -L "$bin/images/SK.gif"
check "the reset leaves the user's own table" test "$(cat "$bin/data/Mine.tbl")" = "mine"
saved=$(find "$bin/data-before-reset" -mindepth 1 -maxdepth 1 -type d 2>/dev/null)
check "the reset saves the changed copies in one folder: $saved" test "$(wc -l <<<"$saved")" = 1
saved_files=$([ -d "$saved" ] && cd "$saved" && find . -type f -o -type l | sort)
check "the reset saves the imported Antennas.tbl" grep -qs '38000' "$saved/data/Antennas.tbl"
check "the reset saves the retouched picture" test "$(cat "$saved/images/OM.gif" 2>/dev/null)" = "GIF89a-omni-retouched"
check "the reset saves the link" test -L "$saved/images/SK.gif"
check "the reset saves only changed copies: $saved_files" \
  test "$saved_files" = $'./data/Antennas.tbl\n./images/OM.gif\n./images/SK.gif'
check "the reset names each file it restored: $out" test "$(grep -c ' restored' <<<"$out")" = 3
out=$(install)
check "after a reset a build names nothing: $out" test -z "$out"
printf 'Power|Polarization|Series|List\nLow|Horizontal|QVX|15000\n' >"$src/data/Antennas.tbl"
install >/dev/null
check "after a reset the shipped changes arrive again" same "$src/data/Antennas.tbl" "$bin/data/Antennas.tbl"
out=$(install reset)
check "a second reset finds nothing to save: $out" test -z "$out"
check "a second reset makes no second saved folder" \
  test "$(find "$bin/data-before-reset" -mindepth 1 -maxdepth 1 -type d | wc -l)" = 1

# 9. Folders given relative to the current one, as the README's reset for
# another build folder gives them: the hand edit is saved and replaced, and
# the lists stay whole.
for form in . ./ ../project; do
  dest=build-t/bin
  cwd=$src
  [ "$form" = ../project ] && cwd=$work/beside && dest=../project/build-t/bin
  mkdir -p "$cwd"
  rm -rf "$src/build-t"
  (cd "$cwd" && "$cmake" -DSOURCE_DIR="$form" -DDEST_DIR="$dest" -P "$script" >/dev/null 2>&1)
  check "SOURCE_DIR=$form installs into a relative DEST_DIR" same "$src/data/Antennas.tbl" "$src/build-t/bin/data/Antennas.tbl"
  { printf "hand edit" >"$src/build-t/bin/data/Antennas.tbl"; } 2>/dev/null
  out=$(cd "$cwd" && "$cmake" -DSOURCE_DIR="$form" -DDEST_DIR="$dest" -DMODE=reset -P "$script" 2>&1)
  check "SOURCE_DIR=$form: the reset restores the hand-edited table: $out" same "$src/data/Antennas.tbl" "$src/build-t/bin/data/Antennas.tbl"
  check "SOURCE_DIR=$form: the reset saves the hand edit" \
    test "$(cat "$src"/build-t/bin/data-before-reset/*/data/Antennas.tbl 2>/dev/null)" = "hand edit"
  check "SOURCE_DIR=$form: the installed files are all listed" \
    test "$(wc -l <"$src/build-t/bin/.shipped-data.sha256")" = 5
  { printf "hand edit" >"$src/build-t/bin/data/Antennas.tbl"; } 2>/dev/null
  (cd "$cwd" && "$cmake" -DSOURCE_DIR="$form" -DDEST_DIR="$dest" -P "$script" >/dev/null 2>&1)
  check "SOURCE_DIR=$form: the kept file is listed as kept" grep -q ' data/Antennas.tbl$' "$src/build-t/bin/.shipped-data.kept"
done
rm -rf "$src/build-t" "$work/beside"

# A SOURCE_DIR without shipped files is an error that says so, and changes
# nothing.
mkdir -p "$work/empty"
cp "$bin/.shipped-data.sha256" "$bin/.shipped-data.kept" "$work/"
out=$("$cmake" -DSOURCE_DIR="$work/empty" -DDEST_DIR="$bin" -DMODE=reset -P "$script" 2>&1)
status=$?
check "no shipped file found fails the run" test "$status" -ne 0
check "no shipped file found is named: $out" has "$out" "no shipped file in $work/empty"
check "no shipped file found leaves the list of installed files" same "$work/.shipped-data.sha256" "$bin/.shipped-data.sha256"
check "no shipped file found leaves the list of kept files" same "$work/.shipped-data.kept" "$bin/.shipped-data.kept"

# 10. The install rules of the real build over an earlier program folder.
if [ -n "$build" ]; then
  dest=$work/installed
  "$cmake" --install "$build" --prefix "$dest" --component runtime >/dev/null 2>&1
  check "cmake --install lays out the program with its data" test -f "$dest/data/Antennas.tbl" -a -d "$dest/images"
  shipped=$(cat "$dest/data/Antennas.tbl")
  printf 'Power|Polarization|Series|List\nLow|Horizontal|QVX4|37500\n' >"$dest/data/Antennas.tbl"
  rm -f "$dest/data/Patterns.tbl"
  out=$("$cmake" --install "$build" --prefix "$dest" --component runtime 2>&1)
  check "cmake --install over it keeps the imported Antennas.tbl" grep -q '37500' "$dest/data/Antennas.tbl"
  check "cmake --install over it names the kept table: $out" has "$out" "kept data/Antennas.tbl"
  check "cmake --install over it brings back a deleted table" test -s "$dest/data/Patterns.tbl"
  check "the shipped table was installed first" test -n "$shipped"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

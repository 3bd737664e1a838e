#!/usr/bin/env bash
# Installs a build into a temporary prefix (with a blank in its name) and checks what a user
# gets: the program folder with the programs, the data folder with the 192 pictures, the sounds
# and the sample mazes; working launchers, the desktop entry, the icons, the maze files' type and
# the manual pages; then that the installed pebbrix-cli runs through its launcher, finds its
# pictures in the data folder, checks every installed maze, and still does so once the tree is
# moved.
#
#   install_test.sh BUILD_DIR SOURCE_DIR [CMAKE]
set -euo pipefail

build=$1 source=$2 cmake=${3:-cmake}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/my prefix"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; echo "FAIL: cmake --install" >&2; exit 1; }

program="$prefix/lib/pebbrix"
data="$prefix/share/games/pebbrix"

# The program folder: the programs and nothing else; the data folder: what is the same on every
# machine.
for exe in pebbrix pebbrix-cli; do
  [[ -f $program/$exe && -x $program/$exe ]] || fail "$program/$exe is not an executable file"
done
listing() { LC_ALL=C ls -A "$1" 2>/dev/null | tr '\n' ' '; }
[[ $(listing "$program") == "pebbrix pebbrix-cli " ]] ||
  fail "the program folder holds more than the programs: $(listing "$program")"
[[ $(listing "$data") == "Maze pct32 snd " ]] ||
  fail "the data folder does not hold just Maze, pct32 and snd: $(listing "$data")"
pictures=$(find "$data/pct32" -name '*.bmp' -printf '%P\n' 2>/dev/null | sort || true)
[[ $(grep -c . <<<"$pictures") == 192 ]] || fail "$(grep -c . <<<"$pictures") pictures in pct32, not 192"
built=$(find "$build/bin/pct32" -name '*.bmp' -printf '%P\n' | sort)
[[ $pictures == "$built" ]] || fail "the installed pictures are not the built ones"
sounds=$(find "$data/snd" -name '*.wav' -printf '%P\n' 2>/dev/null | sort || true)
[[ $(grep -c . <<<"$sounds") == 10 ]] || fail "$(grep -c . <<<"$sounds") sounds in snd, not 10"
for sound in $sounds; do
  cmp -s "$build/bin/snd/$sound" "$data/snd/$sound" || fail "snd/$sound is not the built one"
done
# data/Maze as it is, set folders and all.
sources=$(cd "$source/data/Maze" && find . -type f | sort)
installed=$(cd "$data/Maze" 2>/dev/null && find . -type f | sort)
[[ $installed == "$sources" ]] || fail "the installed mazes are not those of data/Maze"
while read -r maze; do
  [[ -z $maze ]] || cmp -s "$source/data/Maze/$maze" "$data/Maze/$maze" ||
    fail "$maze not installed as it is"
done <<<"$sources"

# Launchers.
for exe in pebbrix pebbrix-cli; do
  [[ -f $prefix/bin/$exe && -x $prefix/bin/$exe ]] || fail "$prefix/bin/$exe is not executable"
done
# The window program cannot be started here; its launcher is pebbrix-cli's, tried below, with
# the other name.
[[ -f $prefix/bin/pebbrix && "$(sed 's/pebbrix-cli/pebbrix/g' "$prefix/bin/pebbrix-cli")" == "$(cat "$prefix/bin/pebbrix")" ]] ||
  fail "bin/pebbrix is not bin/pebbrix-cli's launcher for pebbrix"

# Desktop entry and icon.
desktop="$prefix/share/applications/pebbrix.desktop"
if [[ ! -f $desktop ]]; then
  fail "no desktop entry"
else
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
  else
    fail "desktop-file-validate is missing (Debian's desktop-file-utils, see scripts/dev)"
  fi
  for line in 'Type=Application' 'Name=Pebbrix' 'Icon=pebbrix' 'Categories=Game;LogicGame;' \
              'MimeType=application/x-pebbrix-maze;'; do
    grep -qxF "$line" "$desktop" || fail "the desktop entry lacks $line"
  done
  grep -q '^Comment\[pl\]=.*[ąćęłńóśźż]' "$desktop" || fail "the desktop entry has no Polish comment"
  # Exec names the launcher by its full path, quoted for the blank in it, and the file opened.
  exec_line=$(sed -n 's/^Exec=//p' "$desktop")
  [[ $exec_line == "\"$prefix/bin/pebbrix\" %f" ]] ||
    fail "Exec=$exec_line does not start $prefix/bin/pebbrix with the file"
fi
icon="$prefix/share/icons/hicolor/64x64/apps/pebbrix.png"
if [[ ! -f $icon ]]; then
  fail "no icon"
else
  # The PNG signature, then the header's width and height: 64 by 64.
  [[ $(od -An -tx1 -N8 "$icon" | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "the icon is no PNG"
  [[ $(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n') == 0000004000000040 ]] || fail "the icon is not 64x64"
fi

# What the desktop and the manual need besides (checked in full on the package, see
# package_test.sh).
for file in share/icons/hicolor/16x16/apps/pebbrix.png share/icons/hicolor/256x256/apps/pebbrix.png \
            share/icons/hicolor/48x48/mimetypes/application-x-pebbrix-maze.png \
            share/mime/packages/pebbrix.xml share/metainfo/io.github.pebbrix.Pebbrix.metainfo.xml \
            share/man/man6/pebbrix.6.gz share/man/man1/pebbrix-cli.1.gz share/doc/pebbrix/copyright; do
  [[ -f $prefix/$file ]] || fail "no $file"
done

# The installed command-line tool, always through its launcher. A maze of our own keeps this
# meaningful when no sample maze is installed; it draws no warning, so check exits 0.
printf '  3   2   1\r\n   8   8   8\r\n   8  22   8\r\n   8  66   8\r\n   8 102   8\r\n' >"$work/tiny.maz"
run_cli() {  # bin_dir: --help, check of every maze, and a render that needs the installed pictures
  local bin=$1 maze
  "$bin/pebbrix-cli" --help >"$work/help.txt" 2>&1 || fail "$bin/pebbrix-cli --help fails"
  grep -q 'pebbrix-cli check MAZE' "$work/help.txt" || fail "$bin/pebbrix-cli --help prints no usage"
  local mazes
  mapfile -t mazes < <(find "$2/Maze" -name '*.maz' | sort)
  for maze in "$work/tiny.maz" "${mazes[@]}"; do
    if "$bin/pebbrix-cli" check "$maze" >"$work/check.txt" 2>&1; then
      grep -q '^size ' "$work/check.txt" || fail "check $(basename "$maze") prints no size"
    else
      fail "$bin/pebbrix-cli check $(basename "$maze") fails: $(cat "$work/check.txt")"
    fi
  done
  rm -f "$work/tiny.png"
  "$bin/pebbrix-cli" render "$work/tiny.maz" "$work/tiny.png" >"$work/render.txt" 2>&1 ||
    fail "$bin/pebbrix-cli render fails: $(cat "$work/render.txt")"
  [[ -s $work/tiny.png ]] || fail "render wrote no picture"
}
run_cli "$prefix/bin" "$data"

# A link to a launcher, as some users put in ~/bin, finds the program all the same.
mkdir "$work/elsewhere"
ln -s "$prefix/bin/pebbrix-cli" "$work/elsewhere/pebbrix-cli"
run_cli "$work/elsewhere" "$data"

# The tree holds no absolute path of its own but the desktop entry's: moved whole, it runs.
mv "$prefix" "$work/moved"
run_cli "$work/moved/bin" "$work/moved/share/games/pebbrix"

if ((failures)); then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "installed tree OK: $(grep -c . <<<"$installed") maze file(s)"

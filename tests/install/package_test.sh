#!/usr/bin/env bash
# Checks the Debian package as a user would get it: its control data (dependencies found by
# dpkg-shlibdeps, a description in English and Polish, no home page), its files unpacked into a
# temporary root (dpkg-deb -x): the programs in /usr/games, the data in /usr/share/games/pebbrix,
# the unpacked pebbrix-cli winning the shipped mazes with their replays and drawing with the
# shipped pictures, the unpacked pebbrix answering --version, the desktop entry, the maze files'
# type, the icons, the software centre's description and the manual pages; then lintian on the
# package, which must not find one thing to say; then, as root, dpkg installing it into a root of
# its own over the layout of 0.15, and purging it.
#
#   package_test.sh DEB BUILD_DIR SOURCE_DIR
set -euo pipefail

deb=$1 build=$2 source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ $(basename "$deb") == "pebbrix_${version}_amd64.deb" ]] ||
  fail "the package is $(basename "$deb"), not pebbrix_${version}_amd64.deb"

# Control data.
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == pebbrix ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ $(field Architecture) == amd64 ]] || fail "Architecture: $(field Architecture)"
depends=$(field Depends)
for library in libqt6widgets6 libqt6multimedia6 libc6 libstdc++6; do
  grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done
description=$(field Description)
grep -q 'maze game' <<<"$description" || fail "no English description"
grep -q 'gra w labirynty' <<<"$description" || fail "no Polish description"
# The project has no home page to name.
[[ -z $(field Homepage) ]] || fail "a Homepage field: $(field Homepage)"

# The files.
root="$work/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
program="$root/usr/lib/pebbrix"
data="$root/usr/share/games/pebbrix"
listing() { LC_ALL=C ls -A "$1" 2>/dev/null | tr '\n' ' '; }
# The launchers where Debian keeps its games, none in /usr/bin; the programs in their folder, which
# holds nothing else; what is the same on every machine in the data folder under /usr/share.
for exe in usr/games/pebbrix usr/games/pebbrix-cli usr/lib/pebbrix/pebbrix usr/lib/pebbrix/pebbrix-cli; do
  [[ -f $root/$exe && -x $root/$exe ]] || fail "/$exe is not an executable file"
done
[[ ! -e $root/usr/bin && ! -e $root/bin ]] || fail "the package has /usr/bin or /bin"
[[ $(listing "$program") == "pebbrix pebbrix-cli " ]] ||
  fail "/usr/lib/pebbrix holds more than the programs: $(listing "$program")"
[[ $(listing "$data") == "Maze pct32 snd " ]] ||
  fail "/usr/share/games/pebbrix does not hold just Maze, pct32 and snd: $(listing "$data")"
[[ $(find "$data/pct32" -name '*.bmp' | wc -l) == 192 ]] || fail "not 192 pictures in pct32"
[[ $(find "$data/snd" -name '*.wav' | wc -l) == 10 ]] || fail "not 10 sounds in snd"
# The collection as it is in the sources, whatever its folders.
(cd "$source/data/Maze" && find . -type f | sort) >"$work/maze-sources"
(cd "$data/Maze" 2>/dev/null && find . -type f | sort) >"$work/maze-shipped" || true
cmp -s "$work/maze-sources" "$work/maze-shipped" ||
  fail "the shipped mazes are not data/Maze: $(diff "$work/maze-sources" "$work/maze-shipped" | tr '\n' ' ')"
while read -r maze; do
  cmp -s "$source/data/Maze/$maze" "$data/Maze/$maze" || fail "Maze/$maze differs from the source"
done <"$work/maze-sources"

# The unpacked pebbrix-cli, through its launcher, wins every shipped maze that has a replay.
won=0
while read -r replay; do
  name=$(basename "$replay" .in)
  maze=$(find "$data/Maze" -name "$name.maz" | sed -n 1p)
  [[ -n $maze ]] || continue
  if "$root/usr/games/pebbrix-cli" run "$maze" --input "$replay" >"$work/run.txt" 2>&1 &&
     grep -qx 'message Gratulacje !' "$work/run.txt"; then
    won=$((won + 1))
  else
    fail "the unpacked pebbrix-cli does not win $name with its replay: $(tail -n 3 "$work/run.txt")"
  fi
done < <(find "$source/tests/solutions" -name '*.in' | sort)
((won > 0)) || fail "no shipped maze was played with its replay"
first_maze=$(find "$data/Maze" -name '*.maz' | sort | sed -n 1p)
"$root/usr/games/pebbrix-cli" check "$first_maze" >/dev/null ||
  fail "the unpacked pebbrix-cli cannot check a shipped maze"
# Drawing needs the pictures, which the program finds in the data folder, its folder holding none.
"$root/usr/games/pebbrix-cli" render "$first_maze" "$work/first.png" >"$work/render.txt" 2>&1 &&
  [[ -s $work/first.png ]] ||
  fail "the unpacked pebbrix-cli does not draw a shipped maze: $(cat "$work/render.txt")"
# The window program answers in the terminal without a display.
[[ $(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/games/pebbrix" --version) == "pebbrix $version" ]] ||
  fail "the unpacked pebbrix --version does not print pebbrix $version"

# Desktop entry: valid, opening maze files.
desktop="$root/usr/share/applications/pebbrix.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
grep -qx 'Exec=/usr/games/pebbrix %f' "$desktop" || fail "the desktop entry does not run /usr/games/pebbrix %f"
grep -qx 'MimeType=application/x-pebbrix-maze;' "$desktop" || fail "the desktop entry opens no maze files"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "the desktop entry's categories"
for key in Name GenericName Comment; do
  grep -q "^$key=" "$desktop" && grep -q "^$key\[pl\]=" "$desktop" ||
    fail "the desktop entry lacks $key in English or Polish"
done

# The maze files' type: *.maz is application/x-pebbrix-maze once the database is built.
mkdir -p "$work/mime/packages"
cp "$root/usr/share/mime/packages/pebbrix.xml" "$work/mime/packages/"
update-mime-database "$work/mime" >/dev/null 2>&1 || fail "update-mime-database rejects pebbrix.xml"
grep -q '^[0-9]*:application/x-pebbrix-maze:\*\.maz$' "$work/mime/globs2" ||
  fail "*.maz is not application/x-pebbrix-maze"

# Icons: the program's and the maze files' at every size, PNGs of that size.
for side in 16 22 24 32 48 64 128 256; do
  for icon in apps/pebbrix.png mimetypes/application-x-pebbrix-maze.png; do
    file="$root/usr/share/icons/hicolor/${side}x${side}/$icon"
    size=$(printf '%08x%08x' "$side" "$side")
    if [[ ! -f $file ]]; then
      fail "no ${side}x${side}/$icon"
    elif [[ $(od -An -tx1 -N8 "$file" | tr -d ' \n') != 89504e470d0a1a0a ||
            $(od -An -tx1 -j16 -N8 "$file" | tr -d ' \n') != "$size" ]]; then
      fail "${side}x${side}/$icon is not a ${side}x${side} PNG"
    fi
  done
done

# The software centre's description: valid, and its newest release is this version.
metainfo="$root/usr/share/metainfo/io.github.pebbrix.Pebbrix.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.txt" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/appstream.txt")"
# No web address either, as no Homepage: the project has no page on the web, and a software
# centre would offer a link or a picture that leads nowhere.
! grep -n '://' "$metainfo" || fail "the metainfo names a web address"
release=$(grep -o '<release version="[^"]*"' "$metainfo" | sed -n 1p | cut -d'"' -f2)
[[ $release == "$version" ]] || fail "the metainfo's newest release is $release, not $version"

# Manual pages, compressed as Debian wants, readable by man.
for page in man6/pebbrix.6.gz man1/pebbrix-cli.1.gz; do
  file="$root/usr/share/man/$page"
  if [[ ! -f $file ]]; then
    fail "no /usr/share/man/$page"
  elif command -v man >/dev/null; then
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" >"$work/man.txt" 2>"$work/man-warnings.txt" ||
      fail "man cannot show $page"
    [[ ! -s $work/man-warnings.txt ]] || fail "man warns on $page: $(cat "$work/man-warnings.txt")"
  fi
done
[[ -f $root/usr/share/doc/pebbrix/copyright ]] || fail "no copyright file"

# lintian, with its pedantic and informational tags too, has nothing to say. What it would say of
# the package as meant is overridden in the package itself, each with its reason
# (packaging/lintian-overrides); an override that no longer matches is a tag of its own.
[[ -f $root/usr/share/lintian/overrides/pebbrix ]] || fail "no lintian overrides in the package"
if command -v lintian >/dev/null; then
  status=0
  lintian --display-info --pedantic --fail-on error,warning,info,pedantic "$deb" \
    >"$work/lintian.txt" 2>"$work/lintian-errors.txt" || status=$?
  tags=$(grep -E '^[A-Z]: ' "$work/lintian.txt" | grep -v '^N: ' || true)
  if ((status)) || [[ -n $tags ]]; then
    fail "lintian (exit $status): ${tags:-$(cat "$work/lintian-errors.txt")}"
  fi
else
  fail "lintian is missing (scripts/dev installs it)"
fi

# dpkg installs the package into a root of its own, over the layout of 0.15 (the data in
# /usr/lib/pebbrix with the programs, pebbrix-cli in /usr/bin) made from this package, with a
# last-file record that 0.15 wrote there as root; then purges it. Nothing of 0.15 may be left
# in the program folder, where its pictures would be taken for the program's own, and the purge
# leaves nothing. The maintainer scripts run outside that root with DPKG_ROOT naming it
# (--force-script-chrootless), as they must allow: one that ignored it would act on this
# machine's own /usr/lib/pebbrix and leave the root's. dpkg needs root for this.
if ((EUID == 0)); then
  old="$work/old"
  dpkg-deb -R "$deb" "$old"
  mv "$old/usr/share/games/pebbrix/"* "$old/usr/lib/pebbrix/"
  rmdir "$old/usr/share/games/pebbrix" "$old/usr/share/games"
  mkdir "$old/usr/bin"
  mv "$old/usr/games/pebbrix-cli" "$old/usr/bin/"
  (cd "$old" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$old/DEBIAN/md5sums"
  dpkg-deb --root-owner-group -b "$old" "$work/old.deb" >/dev/null
  target="$work/target"
  mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates"
  touch "$target/var/lib/dpkg/status"
  dpkg_in_target() {
    dpkg --root="$target" --force-script-chrootless --force-depends --log=/dev/null "$@" \
      >>"$work/dpkg.txt" 2>&1 || fail "dpkg $*: $(tail -n 5 "$work/dpkg.txt")"
  }
  dpkg_in_target -i "$work/old.deb"
  echo "/usr/lib/pebbrix/Maze/mine.maz" >"$target/usr/lib/pebbrix/lastsave.txt"
  dpkg_in_target -i "$deb"
  [[ $(listing "$target/usr/lib/pebbrix") == "lastsave.txt pebbrix pebbrix-cli " ]] ||
    fail "after the upgrade, /usr/lib/pebbrix holds $(listing "$target/usr/lib/pebbrix")"
  [[ ! -e $target/usr/bin ]] || fail "after the upgrade, /usr/bin holds $(listing "$target/usr/bin")"
  "$target/usr/games/pebbrix-cli" render "$target/usr/share/games/pebbrix/Maze/${first_maze#"$data/Maze/"}" \
    "$work/installed.png" >"$work/render.txt" 2>&1 ||
    fail "the installed pebbrix-cli does not draw a shipped maze: $(cat "$work/render.txt")"
  dpkg_in_target --purge pebbrix
  left=$(cd "$target" && find . -mindepth 1 -path ./var -prune -o -print)
  [[ -z $left ]] || fail "the purge leaves $(tr '\n' ' ' <<<"$left")"
else
  echo "not run as root: dpkg does not install the package over 0.15 and purge it"
fi

if ((failures)); then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "package OK: $(basename "$deb"), $won maze(s) won by the unpacked pebbrix-cli"

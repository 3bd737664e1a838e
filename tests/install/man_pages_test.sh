#!/usr/bin/env bash
# The manual pages against the programs' own --help: the same options, and for pebbrix-cli the
# same commands, so that neither is changed without the other.
#
#   man_pages_test.sh BIN_DIR SOURCE_DIR
set -euo pipefail

bin=$1 source=$2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Options as written: "-h", "--watch", "--time-limit"; not a hyphen inside a word, not "--".
options() { grep -oE '(^|[^A-Za-z0-9_-])--?[a-z][a-z-]*' | grep -oE -- '--?[a-z][a-z-]*' | sort -u; }
# A manual page as text: roff's escaped hyphen made plain, comments dropped.
page() { grep -v '^\.\\"' "$1" | sed 's/\\-/-/g'; }

compare() {  # what, from --help, from the page
  if [[ $2 != "$3" ]]; then
    fail "$1 differ between --help and the manual page:"
    diff <(echo "$2") <(echo "$3") | sed 's/^/  /' >&2 || true
  fi
}

help=$(QT_QPA_PLATFORM=offscreen "$bin/pebbrix" --help) || fail "pebbrix --help fails"
[[ -n $help ]] || fail "pebbrix --help prints nothing"
compare "pebbrix's options" "$(options <<<"$help")" \
  "$(page "$source/packaging/man/pebbrix.6" | options)"

help=$("$bin/pebbrix-cli" --help) || fail "pebbrix-cli --help fails"
compare "pebbrix-cli's options" "$(options <<<"$help")" \
  "$(page "$source/packaging/man/pebbrix-cli.1" | options)"
commands() { grep -oE 'pebbrix-cli [a-z]+' | sort -u; }
compare "pebbrix-cli's commands" "$(commands <<<"$help")" \
  "$(page "$source/packaging/man/pebbrix-cli.1" | grep -E '^\.B pebbrix-cli ' | commands)"

# Both pages carry the project's version.
version=$("$bin/pebbrix-cli" --version | awk '{print $2}')
for man in pebbrix.6 pebbrix-cli.1; do
  grep -q "^\.TH .*\"Pebbrix $version\"" "$source/packaging/man/$man" ||
    fail "$man does not name Pebbrix $version in its title line"
done

if ((failures)); then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "manual pages match --help"

#!/usr/bin/env bash
# The build keeps the layers apart: each library compiles with an include root that holds only
# its own folders and those of the layers below it. Here, for each layer, a header of a layer
# above must not be found, and one of a layer below must compile.
#   layers_test.sh CXX BUILD_DIR
set -euo pipefail
cxx=$1
layers=$2/layers
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# layer | headers it must not see | a header it must see
while IFS='|' read -r layer unseen seen; do
  for header in $unseen; do
    printf '#include "%s"\n' "$header" >"$work/probe.cpp"
    if "$cxx" -std=c++20 -fsyntax-only -I "$layers/$layer" "$work/probe.cpp" 2>"$work/err"; then
      echo "FAIL: layer $layer can include $header"; failed=1
    elif ! grep -q "No such file" "$work/err"; then
      echo "FAIL: layer $layer, $header: not refused for being out of reach:"; cat "$work/err"
      failed=1
    fi
  done
  printf '#include "%s"\n' "$seen" >"$work/probe.cpp"
  if ! "$cxx" -std=c++20 -fsyntax-only -I "$layers/$layer" "$work/probe.cpp" 2>"$work/err"; then
    echo "FAIL: layer $layer cannot include $seen:"; cat "$work/err"; failed=1
  fi
done <<'TABLE'
maze|world/world.h rules/tick.h game/session.h|maze/maze_file.h
rules|game/session.h drawing/canvas.h solver/solver.h assets/image_canvas.h|world/report.h
drawing|rules/tick.h game/session.h|world/report.h
game|solver/solver.h cli/cli.h assets/image_canvas.h desktop/dialogs.h|rules/tick.h
design|game/session.h rules/tick.h solver/solver.h|drawing/canvas.h
solver|cli/cli.h assets/image_canvas.h testphase/test_window.h generate/generator.h|game/session.h
generate|cli/cli.h assets/image_canvas.h testphase/test_window.h|solver/solver.h
assets|game/session.h rules/tick.h testphase/board_window.h|drawing/board_drawing.h
desktop|testphase/test_window.h designer/designer_window.h app/program.h solver/solver.h|game/session.h
play|designer/designer_window.h app/program.h chooser/maze_chooser.h generate/generator.h|solver/solver.h
designer|testphase/test_window.h testphase/board_window.h app/program.h chooser/maze_chooser.h|solver/solver.h
chooser|designer/designer_window.h app/program.h|generate/generator.h
TABLE
[ "$failed" = 0 ] && echo "every layer sees only itself and the layers below"
exit "$failed"

#!/usr/bin/env bash
# Fails when a file outside platform/ (and its tests and the benchmarks) includes SDL, FluidSynth, FreeType,
# fontconfig or iconv headers, or when Qt is included outside the settings
# program and the editor's user interface.
set -u
root=${1:-.}
cd "$root" || exit 2
status=0

sources() {
  git ls-files -co --exclude-standard -- '*.h' '*.hpp' '*.c' '*.cpp' '*.cc' 2>/dev/null ||
    find . -name '*.[ch]' -o -name '*.[ch]pp' -o -name '*.cc'
}

platform_only='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL2?/|SDL[_.]|fluidsynth|ft2build|freetype/|FT_|fontconfig/|iconv\.h)'
qt='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Z][A-Za-z]*|Qt[A-Za-z]*/|qt[a-z]*\.h)'

while IFS= read -r f; do
  f=${f#./}
  case "$f" in
    build*/*) continue ;;
  esac
  case "$f" in
    platform/* | tests/platform/* | bench/*) ;;
    *)
      if grep -nE "$platform_only" "$f" >/dev/null; then
        echo "$f includes a platform library header outside platform/:"
        grep -nE "$platform_only" "$f"
        status=1
      fi
      ;;
  esac
  case "$f" in
    settings/* | editor/app/* | editor/view/* | editor/tools/* | editor/dialogs/* | editor/ui/* | \
    editor/render/* | tests/settings/* | tests/editor_ui/* | tests/editor_app/* | tests/editor_dialogs/* | tests/editor_tools/*) ;;
    *)
      if grep -nE "$qt" "$f" >/dev/null; then
        echo "$f includes Qt outside the settings program and the editor's user interface:"
        grep -nE "$qt" "$f"
        status=1
      fi
      ;;
  esac
done < <(sources)
exit $status

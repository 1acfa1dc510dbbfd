# Installs the Debian packages the build needs, and only those that are missing (dpkg-dev for
# dpkg-buildflags, which gives the build Debian's hardening flags).
# Sourced by ./run and ./test.

TELVOR_PACKAGES=(
  cmake make g++ pkg-config librsvg2-bin
  qt6-base-dev qt6-svg-dev libgl-dev libgif-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-dejavu-core fonts-liberation2 fonts-roboto-unhinted fonts-texgyre
  libgtest-dev libbenchmark-dev pybind11-dev python3-dev
  dpkg-dev
  xvfb xauth xdotool x11-utils
)

# What ./test needs beyond the build: clang with libFuzzer for the fuzzing run; the validators
# and Debian's packaging tools and package checker for the install check; gifsicle, a second
# reader of the animations; a session bus, the accessibility bus and pyatspi for reading the
# window as a screen reader does, and Orca for hearing it; numpy for the Python module's arrays;
# LaTeX with TikZ and poppler for compiling the TikZ figures and comparing them with the PDF
# figures (texlive-luatex: without its luaotfload, lualatex falls back to the old font encoding,
# as no LuaLaTeX user has it).
TELVOR_TEST_PACKAGES=(
  clang libclang-rt-14-dev
  desktop-file-utils appstream groff man-db shared-mime-info libglib2.0-bin file lintian
  gifsicle
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 orca python3-numpy
  texlive-latex-base texlive-pictures texlive-luatex poppler-utils
)

ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

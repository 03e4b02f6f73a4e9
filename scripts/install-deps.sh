#!/usr/bin/env bash
# Installs the Debian packages VARIR needs to build, test and run. Does nothing
# when every package is already present.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ ccache pkg-config
  # libraries
  qt6-base-dev qt6-image-formats-plugins libgl-dev libjpeg62-turbo-dev
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev
  libzip-dev libpugixml-dev
  # template matching for the tracking
  libopencv-imgproc-dev
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # tools that check that others read what we write
  ffmpeg libjpeg-turbo-progs libtiff-tools libtiff-dev imagemagick
  # a virtual display, to look at the running program, and a font for the
  # Japanese texts
  xvfb xauth fonts-ipafont-gothic
  # Qt's own texts (file dialogs, standard buttons) in Japanese
  qt6-translations-l10n
  # the metric-compatible stand-in for the "Arial" the superimposed texts name
  fonts-liberation2
  # a decimal-comma locale, so tests can show that numbers ignore the locale
  locales
)
test_locale="de_DE.UTF-8"

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
have_locale() { locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; }
[ ${#missing[@]} -eq 0 ] && have_locale && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if ! have_locale; then
  $sudo sed -i "s/^# *\($test_locale UTF-8\)/\1/" /etc/locale.gen
  grep -q "^$test_locale UTF-8" /etc/locale.gen || echo "$test_locale UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
fi

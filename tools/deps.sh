#!/usr/bin/env bash
# Installs what the build, the program and the tests need, when it is missing (Debian 12, root).
set -euo pipefail
pkgs=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev libgl1-mesa-dev
      poppler-utils fonts-dejavu-core fonts-liberation xvfb xauth
      fluxbox openbox x11-utils   # the fit test's desktops: two window managers on the virtual X server, xprop
      qt6-translations-l10n   # Qt's own buttons and dialogs in Italian
      pulseaudio pulseaudio-utils   # the sound tests' own sound server, and pactl to stop it
      gstreamer1.0-plugins-base gstreamer1.0-plugins-good   # as on a desktop: the tests run where Qt could load GStreamer
      clang libclang-rt-14-dev lld)  # the test build: clang, its sanitizer and libFuzzer runtimes, its linker
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

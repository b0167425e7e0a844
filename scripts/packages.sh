# The Debian packages each use needs; sourced by the scripts beside it.
# shellcheck shell=bash
BUILD_PACKAGES=(cmake g++ make pkg-config qt6-base-dev libgl-dev libxcb1-dev libfontconfig-dev)
RUN_PACKAGES=(fonts-liberation2 xdg-utils)
TEST_PACKAGES=(googletest libgtest-dev python3 xvfb openbox xdotool x11-utils xclip locales)

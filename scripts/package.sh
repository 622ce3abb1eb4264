#!/usr/bin/env bash
# Builds the Debian package of Tocsin: a release build for /usr, packed by CPack, checked by lintian.
# The package lands in build-package/ (tocsin_<version>_<arch>.deb).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
dir="$top/build-package"
# Debian's hardening flags (stack protector, fortified functions, read-only relocations, bind now).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS=$(dpkg-buildflags --get CXXFLAGS) CPPFLAGS=$(dpkg-buildflags --get CPPFLAGS) \
  LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS="$CXXFLAGS $CPPFLAGS" LDFLAGS
"$top/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTOCSIN_TESTS=OFF -DTOCSIN_BENCH=OFF -DTOCSIN_WERROR=ON
(cd "$dir" && cpack -G DEB)
deb=$(ls -t "$dir"/tocsin_*.deb | head -n 1)
echo "package: $deb"
if command -v lintian >/dev/null; then
  # Errors fail the build; warnings are listed.
  lintian --fail-on error "$deb"
fi

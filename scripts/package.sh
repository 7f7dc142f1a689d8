#!/usr/bin/env bash
# Builds the Debian package from debian/ in a scratch copy of the tracked
# files, installs it, checks that the installed programs run and that the
# install holds what it should, then removes it again.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
bash scripts/install_packages.sh --no-install-recommends debhelper dpkg-dev fakeroot

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/korvale"
git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$work/korvale"
(cd "$work/korvale" &&
  DEB_BUILD_OPTIONS="nocheck parallel=2" dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) \
  || { tail -40 "$work/build.log"; echo "package: dpkg-buildpackage failed" >&2; exit 1; }
deb=$(echo "$work"/korvale_*.deb)
echo "package: built $(basename "$deb")"
# Where lintian is at hand, its findings are shown (CI does not install it).
if command -v lintian >/dev/null; then
  lintian --info "$deb" || echo "package: lintian reports errors" >&2
fi

DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "$deb" >/dev/null
status=0
for file in /usr/bin/korvale /usr/bin/korvale-library /usr/share/korvale/DEALREC \
  /usr/share/korvale/AWARDS /usr/share/man/man6/korvale.6.gz \
  /usr/share/man/man6/korvale-library.6.gz; do
  [[ -f $file ]] || { echo "package: $file is missing" >&2; status=1; }
done
korvale --version || status=1
korvale-library --version || status=1
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -qq korvale >/dev/null
if ((status)); then
  echo "package: the installed package is incomplete" >&2
  exit 1
fi
echo "package: installed, ran and removed"

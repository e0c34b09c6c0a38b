# Sourced by ./play and ./check: installs the missing packages and configures build/.

install_missing_packages() {
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' packages.txt) ${also_needed:-}; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing the missing packages: ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing_packages
cmake --preset default --log-level=WARNING ${CI:+-DQUORLITH_WERROR=ON} >/dev/null

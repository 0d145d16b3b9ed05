#!/usr/bin/env bash
# Runs a command in the comma locale pt_BR.UTF-8: the system's where it has it (scripts/setup.sh
# makes it), or else one compiled into FOLDER (LOCPATH) with localedef; where neither can be had,
# exits 77, which the test's SKIP_RETURN_CODE makes a skip, and says why.
#   in_comma_locale.sh FOLDER COMMAND...
set -euo pipefail
folder=$1
shift
if ! locale -a 2>/dev/null | grep -qix 'pt_BR\.utf-\?8'; then
  if [[ ! -d $folder/pt_BR.UTF-8 ]]; then
    mkdir -p "$folder"
    localedef -i pt_BR -f UTF-8 "$folder/pt_BR.UTF-8" 2>"$folder/localedef.log" || {
      cat "$folder/localedef.log"
      rm -rf "${folder:?}/pt_BR.UTF-8"
      echo "skipped: no locale pt_BR.UTF-8 on this system, and localedef could not make one" \
        "(the package locales has its sources; scripts/setup.sh installs it and makes the locale)"
      exit 77
    }
  fi
  export LOCPATH=$folder
fi
export LC_ALL=pt_BR.UTF-8
exec "$@"

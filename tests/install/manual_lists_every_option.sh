#!/usr/bin/env bash
# The manual page and --help name the same options.
set -euo pipefail
kilnvale=$1
manual=$2
missing=0
for option in $("$kilnvale" --help | grep -o -- '--[a-z-]*' | sort -u); do
    # groff writes the page's dashes as \-.
    if ! grep -qF -- "${option//-/\\-}" "$manual"; then
        echo "the manual page does not describe $option"
        missing=1
    fi
done
exit $missing

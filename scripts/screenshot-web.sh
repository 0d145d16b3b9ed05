#!/usr/bin/env bash
# Remakes the page's pictures in docs/ (web-phone.png, web-zoom-200.png, web-dark.png) from the
# page as it is built now, in headless chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh >/dev/null
(cd web/tests && npm ci --no-audit --no-fund --loglevel=error)
NODE_PATH=${NODE_PATH:-/usr/share/nodejs} node web/tests/screenshots.mjs build-web/web/site docs
echo "Remade docs/web-phone.png, docs/web-zoom-200.png and docs/web-dark.png"

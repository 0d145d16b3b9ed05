#!/usr/bin/env bash
# The node modules of the page's tests and benchmarks (puppeteer-core, as
# web/tests/package-lock.json pins it), installed from the npm registry with npm ci: on the first
# run, which needs the network, and again whenever the lock file changes. Otherwise those
# installed then are kept, and nothing is asked of the registry.
set -euo pipefail
cd "$(dirname "$0")/../web/tests"
stamp=node_modules/.lu-package-lock.sha256  # the lock file the modules were installed from
if ! sha256sum --check --status "$stamp" 2>/dev/null; then
  npm ci --no-audit --no-fund --loglevel=error
  sha256sum package-lock.json >"$stamp"
fi

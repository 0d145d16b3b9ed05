// The page's service worker: the page's files from the network while it answers, kept in a cache
// of this build for when it does not, so the page loads and runs offline after one visit. The
// build writes its version into kCache; a new build's worker deletes the caches of the others.
'use strict';

importScripts('lu-core-choice.js');  // luCoreWasmFile, the core's build this browser runs

const kCache = 'lu-@LU_SITE_VERSION@';
// What the page loads (of its icons the small one).
const kFiles = ['./', 'lu.css', 'matrices.css', 'report.js', 'lu-core-choice.js', 'matrices.js',
                'lu.js', 'lu-core.js', luCoreWasmFile, 'lu-32.png', 'lu.webmanifest'];

// Every file is asked of the server, never taken as the browser's HTTP cache holds it: a copy held
// from an earlier build could be kept in this build's cache. A file the HTTP cache holds unchanged
// comes back as "not modified", without its bytes, so the first visit does not download it twice.
function fromServer(request) {
  return new Request(request, { cache: 'no-cache' });
}

self.addEventListener('install', (event) => {
  const requests = kFiles.map((file) => fromServer(file));
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('lu-') && name !== kCache) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The network first, so a new build shows at the next visit; the cache when the network fails.
async function respond(request) {
  const cache = await caches.open(kCache);
  try {
    const response = await fetch(fromServer(request));
    if (response.ok) await cache.put(request, response.clone());
    return response;
  } catch (error) {
    const cached = await cache.match(request, { ignoreSearch: true });
    if (cached) return cached;
    throw error;
  }
}

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method === 'GET' && url.origin === self.location.origin) {
    event.respondWith(respond(event.request));
  }
});

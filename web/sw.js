// The app's offline copy. The build writes in its version (a hash of the built files) and
// the files stored at install; files under lazy/ are stored as they are first fetched.
// Anything else (sheets, banner pictures, other origins) goes to the network untouched, and
// the app keeps its own stored copies when that fails. The data folder (IndexedDB) is the
// app's: nothing here reads or clears it.
const kVersion = '@DILLY_VERSION@';
const kFiles = @DILLY_FILES@;
const kPrefix = 'dilly-';
const kCache = kPrefix + kVersion;
const kPrecached = new Set(kFiles.map((f) => f[0]));

function scopePath(url) {
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  return url.pathname.slice(scope.pathname.length);
}

async function tellPages(message) {
  const pages = await self.clients.matchAll({type: 'window', includeUncontrolled: true});
  for (const page of pages) page.postMessage(message);
}

// Stores every file of this version, telling the pages how far it got. A cut-short install
// keeps what it stored under this version's name, and the next try fetches only the rest.
async function precache() {
  const cache = await caches.open(kCache);
  const total = kFiles.reduce((sum, f) => sum + f[1], 0);
  let loaded = 0;
  let told = 0;
  const progress = async (force) => {
    if (!force && loaded - told < total / 100) return;
    told = loaded;
    await tellPages({dilly: 'progress', version: kVersion, loaded: Math.min(loaded, total), total});
  };
  for (const [path, size] of kFiles) {
    const url = new URL(path, self.registration.scope).href;
    if (await cache.match(url)) {
      loaded += size;
      continue;
    }
    // Past the browser's HTTP cache: a file of another version must not get this one's name.
    const response = await fetch(new Request(url, {cache: 'no-store'}));
    if (!response.ok) throw new Error(`${path}: HTTP ${response.status}`);
    const chunks = [];
    const reader = response.body.getReader();
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      chunks.push(value);
      loaded += value.length;
      await progress(false);
    }
    const type = response.headers.get('Content-Type') || 'application/octet-stream';
    await cache.put(url, new Response(new Blob(chunks), {headers: {'Content-Type': type}}));
  }
  await progress(true);
}

self.addEventListener('install', (event) => {
  // Takes over as soon as it is stored: the page that started it waits for this and then
  // runs the new version (index.html reloads itself onto it).
  event.waitUntil(precache().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(kPrefix) && name !== kCache) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('message', (event) => {
  if (event.data && event.data.dilly === 'version' && event.ports[0]) {
    event.ports[0].postMessage({version: kVersion});
  }
});

async function fromCache(request, path) {
  const cache = await caches.open(kCache);
  const url = new URL(path, self.registration.scope).href;
  const stored = await cache.match(url);
  if (stored) return stored;
  const response = await fetch(request);
  // A lazy file is stored once fetched; a precached one missing here is fetched as is.
  if (response.ok && path.startsWith('lazy/')) await cache.put(url, response.clone());
  return response;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const path = scopePath(new URL(request.url));
  if (path === null) return;
  if (request.mode === 'navigate' && (path === '' || path === 'index.html')) {
    // Any query (?seed=7) opens the same page.
    event.respondWith(fromCache(request, 'index.html'));
  } else if (kPrecached.has(path) || path.startsWith('lazy/')) {
    event.respondWith(fromCache(request, path));
  }
});

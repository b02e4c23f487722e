// The offline copy of the game. The page registers this worker once its menu is interactive,
// so nothing here competes with the first start. The page build fills in BUILD: the cache name
// of this build and its files.
const BUILD = { version: 'dev', core: [], audio: {}, later: [] };  // replaced by the page build

const CACHE = `blackthorn-${BUILD.version}`;

// Install: the page, the game, its pictures and fonts, and every language's texts, so that any
// language plays offline. Sounds come later, in the one format the page can play.
self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(BUILD.core)).then(() => self.skipWaiting()));
});

// A new build's cache replaces the old one.
self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('blackthorn-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// A sound file into the cache, once: a copy the page already had in its HTTP cache (the track
// that is playing) is taken from there rather than fetched again.
async function cacheSound(cache, file) {
  if (await cache.match(file)) return;
  try {
    const r = await fetch(file, { cache: 'force-cache' });
    if (r.ok && r.status === 200) await cache.put(file, r);
  } catch (err) { /* offline now: the next visit tries again */ }
}

// The page says which sound format it plays ({ audio: 'opus' }); only that format is cached.
async function cacheAudio(format) {
  const files = BUILD.audio[format];
  if (!files) return;
  const cache = await caches.open(CACHE);
  for (const f of files) await cacheSound(cache, f);
}

self.addEventListener('message', (e) => {
  if (e.data && typeof e.data.audio === 'string') e.waitUntil(cacheAudio(e.data.audio));
});

// The files of BUILD.later (app icons, the share card), by their path from the worker's folder.
const scope = new URL('./', self.location).href;
const laterFile = (url) => url.startsWith(scope) && BUILD.later.includes(url.slice(scope.length).split('?')[0]);

// Cache first, the network otherwise; a file of BUILD.later is kept once it has been fetched.
// A media element asks for ranges of a track: a whole cached file answers it as well.
self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  const url = new URL(e.request.url);
  if (url.origin !== location.origin) return;
  e.respondWith(caches.open(CACHE).then(async (c) => {
    const hit = await c.match(e.request, { ignoreSearch: true, ignoreVary: true });
    if (hit) return hit;
    const r = await fetch(e.request);
    if (r.status === 200 && laterFile(url.href)) c.put(e.request, r.clone()).catch(() => {});
    return r;
  }));
});

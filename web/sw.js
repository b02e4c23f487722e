// The offline copy of the game. The page registers this worker once its menu is interactive,
// so nothing here competes with the first start. The page build fills in BUILD: the cache name
// of this build, its files, and each file's content hash.
//
// One build is served as one whole: a new worker fills its cache with copies whose hashes are
// the build's (an HTTP-cache copy of the previous build fails that and is fetched again), and
// waits. It takes over when a page starts and asks it to (see
// the page's host), never under a page that is running.
const BUILD = { version: 'dev', core: [], audio: {}, later: [], hashes: {} };  // replaced by the page build

const CACHE = `blackthorn-${BUILD.version}`;

// The build's name of the file at a URL: its path below the worker's folder.
const base = new URL('./', self.location.href).pathname;
const fileOf = (url) => {
  const p = new URL(url, self.location.href).pathname;
  const rel = p.startsWith(base) ? decodeURIComponent(p.slice(base.length)) : p;
  return rel === '' ? 'index.html' : rel;
};

async function hashOf(response) {
  const bytes = await response.clone().arrayBuffer();
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest.slice(0, 8), (b) => b.toString(16).padStart(2, '0')).join('');
}

// Whether a whole response is this build's copy of its file (files the build does not list pass).
async function ofThisBuild(url, response) {
  const want = BUILD.hashes[fileOf(url)];
  return !want || (response.status === 200 && (await hashOf(response)) === want);
}

// A file of this build. The copy the page has just loaded is usually in the HTTP cache: it is
// taken when its hash is this build's, so a first visit downloads nothing twice. Otherwise it
// comes from the network, past the HTTP cache; an error when the server has another build's
// copy (a deploy under way): the install then fails and is tried again later.
async function fetchOfThisBuild(file) {
  if (BUILD.hashes[fileOf(file)]) {
    try {
      const cached = await fetch(new Request(file, { cache: 'force-cache' }));
      if (cached.ok && (await ofThisBuild(cached.url || file, cached))) return cached;
    } catch (err) { /* the network decides below */ }
  }
  const r = await fetch(new Request(file, { cache: 'reload' }));
  if (!r.ok || !(await ofThisBuild(r.url || file, r))) throw new Error(`${file}: not of build ${BUILD.version}`);
  return r;
}

// Install: the page, the game, its pictures and fonts, and every language's texts, so that any
// language plays offline. Sounds come later, in the one format the page can play.
self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => Promise.all(BUILD.core.map(async (f) => c.put(f, await fetchOfThisBuild(f)))))
    .catch(async (err) => {
      await caches.delete(CACHE);
      throw err;
    }));
});

// A page that starts asks a waiting build to take over before anything of it runs.
self.addEventListener('message', (e) => {
  if (e.data && e.data.activate) self.skipWaiting();
  if (e.data && typeof e.data.audio === 'string') e.waitUntil(cacheAudio(e.data.audio));
});

// A new build's cache replaces the old one.
self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('blackthorn-') && k !== CACHE).map((k) => caches.delete(k)))));
});

// A sound file into the cache, once: a copy the page already had in its HTTP cache (the track
// that is playing) is taken from there when it is this build's, else fetched again.
async function cacheSound(cache, file) {
  if (await cache.match(file)) return;
  try {
    let r = await fetch(file, { cache: 'force-cache' });
    if (!(r.ok && (await ofThisBuild(file, r)))) r = await fetch(file, { cache: 'reload' });
    if (r.ok && r.status === 200 && (await ofThisBuild(file, r))) await cache.put(file, r);
  } catch (err) { /* offline now: the next visit tries again */ }
}

// The page says which sound format it plays ({ audio: 'opus' }); only that format is cached.
async function cacheAudio(format) {
  const files = BUILD.audio[format];
  if (!files) return;
  const cache = await caches.open(CACHE);
  for (const f of files) await cacheSound(cache, f);
}

// Cache first. A file the cache lacks comes from the network only when it is this build's: a
// newer build's copy would mix two builds in one page. A file of BUILD.later (app icons, the
// share card) is kept once it has been fetched. A media element asks for ranges of a track: a
// whole cached file answers it as well, and a range from the network passes as it is.
self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  const url = new URL(e.request.url);
  if (url.origin !== location.origin) return;
  e.respondWith(caches.open(CACHE).then(async (c) => {
    const hit = await c.match(e.request, { ignoreSearch: true, ignoreVary: true });
    if (hit) return hit;
    const r = await fetch(e.request);
    if (r.status !== 200 || e.request.headers.has('range')) return r;
    if (!(await ofThisBuild(e.request.url, r))) return new Response('', { status: 503, statusText: 'another build' });
    if (BUILD.later.includes(fileOf(e.request.url))) c.put(e.request, r.clone()).catch(() => {});
    return r;
  }));
});

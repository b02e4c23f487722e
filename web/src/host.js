// The browser host: loads the game module, feeds it frames, presses and app events, and
// applies what it hands back. Storage, links and sounds are served here for the game.
import createGameModule from '../game.js';
import { PROTOCOL_VERSION, AppEvent } from './protocol.js';
import { Mirror } from './mirror.js';
import { Audio } from './audio.js';
import { TestAds } from './ads.js';
import { TEXT_CODES, expectedLanguage, fetchText, textFile } from './texts.js';
import { Layers } from './layers.js';
import { Share, showNote } from './share.js';

performance.mark('bh-start');

// A lone surrogate cannot cross into the game as it stands: the string conversion would take
// the next character with it (often the quote that ends a string of the record). It goes in
// written as a JSON escape, which the record's reader replaces and keeps aside.
const loneSurrogate = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;
function escapeLoneSurrogates(s) {
  return s.replace(loneSurrogate, (c) => '\\u' + c.charCodeAt(0).toString(16).padStart(4, '0'));
}

// Storage calls for the game; a refused write (full or private storage) answers false.
window.bhHost = {
  storeReadAll() {
    const out = [];
    try {
      for (let i = 0; i < localStorage.length; i++) {
        const k = localStorage.key(i);
        out.push(escapeLoneSurrogates(k), escapeLoneSurrogates(localStorage.getItem(k) ?? ''));
      }
    } catch (e) { /* storage unavailable: start empty */ }
    return out;
  },
  storeSet(key, value) {
    try { localStorage.setItem(key, value); return true; } catch (e) { return false; }
  },
  storeRemove(key) {
    try { localStorage.removeItem(key); return true; } catch (e) { return false; }
  },
  localTime() { return Math.floor(Date.now() / 1000) - new Date().getTimezoneOffset() * 60; },
  log(line) { console.log(line); },
  openUrl(url) {
    // Only web links and mail links leave the game.
    if (!/^(https:|mailto:)/i.test(url)) return;
    window.open(url, '_blank', 'noopener');
  },
};

// iPhone and iPad (which reports itself as a Mac with a touch screen) use their own advert ids.
function onIphone() {
  return /iPhone|iPad|iPod/.test(navigator.userAgent) || (navigator.platform === 'MacIntel' && navigator.maxTouchPoints > 1);
}

function seedFromUrl() {
  const s = new URLSearchParams(location.search).get('seed');
  if (s !== null && /^\d{1,15}$/.test(s)) return Number(s);
  const a = new Uint32Array(1);
  crypto.getRandomValues(a);
  return a[0];
}

// The address's parameters the game reads itself (and checks): a fixed seed, a shared case.
function launchParameters() {
  const q = new URLSearchParams(location.search);
  const out = {};
  for (const name of ['seed', 'case']) {
    const v = q.get(name);
    if (v !== null) out[name] = v.slice(0, 64);
  }
  return out;
}

// The locale's decimal separator. Intl's first number format costs tens of milliseconds on a
// cold page, so a worker asks it while the game module loads; without workers, the page asks.
function decimalSeparatorHere() {
  try {
    const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
    return part ? part.value : '.';
  } catch (e) { return '.'; }
}

function decimalSeparator() {
  if (typeof Worker === 'undefined') return Promise.resolve().then(decimalSeparatorHere);
  return new Promise((resolve) => {
    let worker;
    try {
      worker = new Worker(new URL('./separator_worker.js', import.meta.url));
    } catch (e) {
      resolve(decimalSeparatorHere());
      return;
    }
    worker.onmessage = (e) => { resolve(typeof e.data === 'string' ? e.data : '.'); worker.terminate(); };
    worker.onerror = () => { resolve(decimalSeparatorHere()); worker.terminate(); };
  });
}

function storedLanguage() {
  try { return localStorage.getItem('Land'); } catch (e) { return null; }
}

async function boot() {
  const languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en'];
  // The language's table comes with the game, not after it; the base needs no file.
  const code = expectedLanguage(storedLanguage(), languages[0]);
  const table = TEXT_CODES.includes(code) ? fetchText(textFile(code)) : Promise.resolve(null);
  const [manifest, module, tableText, separator] = await Promise.all([
    fetch('assets/manifest.json').then((r) => r.json()).catch(() => ({ pictures: {}, sounds: {} })),
    createGameModule(),
    table,
    decimalSeparator(),
  ]);
  if (module.protocolVersion() !== PROTOCOL_VERSION) {
    throw new Error(`page protocol ${PROTOCOL_VERSION}, game protocol ${module.protocolVersion()}`);
  }
  // A table that did not come, or is not good, leaves the game in the base language.
  if (tableText !== null) module.addLanguage(code, tableText);
  // The game asks for other tables (a language change) by number; the answer comes back with it.
  window.bhHost.fetchText = (name, id) => {
    fetchText(name).then((text) => {
      module.fileLoaded(id, text !== null, text ?? '');
      flush();
    });
  };
  const audio = new Audio(manifest.sounds || {});
  const app = document.getElementById('app');
  let flush = () => {};
  // Answers of the device services reach the game after the call that asked has returned.
  const later = (fn) => queueMicrotask(() => { fn(); flush(); });
  const ads = new TestAds({
    answer: (id, kind, unit, a, b) => later(() => module.adEvent(id, kind, unit, a, b)),
    mute: (on) => audio.mute(on),
  });
  const share = new Share({
    report: (focused) => later(() => module.appEvent(AppEvent.focus, focused)),
    note: showNote,
  });
  share.prefetch(manifest.files);
  Object.assign(window.bhHost, {
    readAsset: (name) => share.readAsset(name),
    writeFile: (path, bytes) => share.writeFile(path, bytes),
    captureScreen: (path, scale) => share.captureScreen(path, scale),
    share: (path, subject, message, title, note) => share.share(path, subject, message, title, note),
    adsInitialize: (gameId, testMode) => ads.initialize(gameId, testMode),
    adLoad: (id, unit) => ads.load(id, unit),
    adShow: (id, unit) => ads.show(id, unit),
  });
  const mirror = new Mirror(app, {
    pictures: manifest.pictures || {},
    onPress: (id) => {
      const t0 = performance.now();
      module.press(id);
      flush();
      // A tap to the page updated: shown in a recorded timeline, kept here for the last taps
      // only, so that neither grows for as long as the page is open.
      const end = performance.now();
      performance.measure('bh-press', { start: t0, end });
      performance.clearMeasures('bh-press');
      timing.presses.push(end - t0);
      if (timing.presses.length > 200) timing.presses.shift();
    },
    onSound: (player, clip, channel) => audio.play(player, clip, channel),
  });
  const layers = new Layers(app);
  let firstTree = false;
  flush = () => {
    const n = mirror.apply(JSON.parse(module.takeChanges()));
    if (n > 0) layers.update();  // only the top window or overlay takes input
    if (n > 0 && !firstTree && app.childElementCount > 0) {
      firstTree = true;
      performance.mark('bh-first-tree');  // the menu is drawn and takes taps from here on
      afterMenu(() => startOfflineCopy(audio.format));
    }
    if (n > 0) document.documentElement.dataset.ready = '1';
  };

  module.start(JSON.stringify({ seed: seedFromUrl(), language: languages[0], languages, separator, iphone: onIphone(), launch: launchParameters() }));
  // The game starts believing it has the focus; tell it how things really stand.
  module.appEvent(AppEvent.focus, document.visibilityState === 'visible' && document.hasFocus());
  flush();
  window.bhGame = { seed: () => module.seed() };

  let last = performance.now();
  const loop = (now) => {
    module.frame((now - last) / 1000);  // the game caps a long gap, so nothing happens in a burst
    last = now;
    flush();
    requestAnimationFrame(loop);
  };
  requestAnimationFrame(loop);

  document.addEventListener('visibilitychange', () => {
    module.appEvent(AppEvent.paused, document.hidden);
    // Coming back to a phone's page (from the share sheet, say) may bring no focus event.
    module.appEvent(AppEvent.focus, !document.hidden && document.hasFocus());
    audio.pause(document.hidden);
    last = performance.now();
    flush();
  });
  window.addEventListener('focus', () => { module.appEvent(AppEvent.focus, true); flush(); });
  window.addEventListener('blur', () => { module.appEvent(AppEvent.focus, false); flush(); });
  window.addEventListener('pagehide', () => { module.appEvent(AppEvent.quit, true); });

}

// Page timings the browser tests read: the last taps' times in milliseconds.
const timing = { presses: [] };
window.bhTiming = timing;

// Work that must not delay the first menu: when the page is next idle.
function afterMenu(fn) {
  if ('requestIdleCallback' in window) requestIdleCallback(fn, { timeout: 2000 });
  else setTimeout(fn, 300);
}

// The offline copy: the worker caches the game and every language, then the sounds in the one
// format this browser plays.
function startOfflineCopy(format) {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  navigator.serviceWorker.register('sw.js')
    .then(() => navigator.serviceWorker.ready)
    .then((reg) => { if (reg.active) reg.active.postMessage({ audio: format }); })
    .catch(() => {});
}

boot().catch((e) => {
  console.error(e);
  document.getElementById('app').textContent = 'The game could not start: ' + e.message;
});

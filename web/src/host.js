// The browser host: loads the game module, feeds it frames, presses and app events, and
// applies what it hands back. Storage, links and sounds are served here for the game.
import createGameModule from '../game.js';
import { PROTOCOL_VERSION, AppEvent } from './protocol.js';
import { Mirror } from './mirror.js';
import { TEXT_CODES, addTable, expectedLanguage, fetchTable, fetchText, textFile } from './texts.js';
import { Layers } from './layers.js';
import { TabGuard } from './tabs.js';
import { splash, early, fetchCounted } from './splash.js';
import { Back } from './back.js';
import { LabelFitter } from './fit.js';
import { Keys } from './keys.js';

performance.mark('bh-start');

// What the first menu does without: the other screens' style sheet (the page build splits the
// sheet) and the services of sound, adverts and sharing. Loaded when the page is idle after the
// menu, or at once by an input that comes before; input waits for both, so that no screen or
// window is ever shown without its styles. Either failing to load leaves the game going.
let rest = null;
function fetchRest() {
  rest ??= Promise.all([
    new Promise((resolve) => {
      const link = document.createElement('link');
      link.rel = 'stylesheet';
      link.href = 'screens.css';
      link.onload = link.onerror = () => resolve();
      document.head.append(link);
    }),
    import('./services.js').catch((e) => { console.error(e); return null; }),
  ]).then(([, services]) => {
    performance.mark('bh-rest');
    return services;
  });
  return rest;
}

// Whether the player has touched the page yet: sound made after the first gesture may start at once.
let gestured = false;
for (const ev of ['pointerdown', 'keydown', 'touchstart']) window.addEventListener(ev, () => { gestured = true; }, { capture: true, once: true });

// A lone surrogate cannot cross into the game as it stands: the string conversion would take
// the next character with it (often the quote that ends a string of the record). It goes in
// written as a JSON escape, which the record's reader replaces and keeps aside.
const loneSurrogate = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;
function escapeLoneSurrogates(s) {
  return s.replace(loneSurrogate, (c) => '\\u' + c.charCodeAt(0).toString(16).padStart(4, '0'));
}

// Asks the browser to keep the game's storage when it clears what sites keep (and not to
// delete it after a week without a visit). Granted or not, it is asked once a page.
let keepAsked = false;
function keepStorage() {
  if (keepAsked || !navigator.storage || !navigator.storage.persist) return;
  keepAsked = true;
  navigator.storage.persisted()
    .then((kept) => (kept ? true : navigator.storage.persist()))
    .catch(() => {});
}
window.addEventListener('appinstalled', keepStorage);

const forgotten = new Set();
function cleanAddress() {
  const url = new URL(location.href);
  let changed = false;
  for (const name of forgotten) {
    if (!url.searchParams.has(name)) continue;
    url.searchParams.delete(name);
    changed = true;
  }
  if (changed) history.replaceState(history.state, '', url);
}
window.addEventListener('popstate', cleanAddress);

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
  // A parameter of the address the game has taken up ("case"): gone from the address, now and
  // whenever the back button returns to an entry that still has it.
  forgetParameter(name) {
    forgotten.add(name);
    cleanAddress();
  },
  log(line) { console.log(line); },
  keepStorage,
  // The player's progress as a file: a download on every browser.
  saveFile(name, text) {
    const url = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  },
  copyText(text) {
    try { navigator.clipboard.writeText(text).catch(() => {}); } catch (e) { /* no clipboard: the code is on the screen */ }
  },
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

// The address's parameters the game reads itself (and checks): a fixed seed, a shared case,
// and the page's own address for the links it shares.
function launchParameters() {
  const q = new URLSearchParams(location.search);
  const out = {};
  for (const name of ['seed', 'case']) {
    const v = q.get(name);
    if (v !== null) out[name] = v.slice(0, 64);
  }
  out.page = (location.origin + location.pathname).slice(0, 200);  // where a shared case's link leads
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

function askDecimalSeparator() {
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

// The separator of the last visit, kept by the page (not a game preference): a return visit
// starts with it at once and asks Intl again after the menu, in case the locale changed.
const SEPARATOR_KEY = 'page.decimal_separator';

function rememberedSeparator() {
  try { return localStorage.getItem(SEPARATOR_KEY); } catch (e) { return null; }
}

function rememberSeparator(separator) {
  try { localStorage.setItem(SEPARATOR_KEY, separator); } catch (e) { /* asked again next time */ }
}

// The module, compiled while its bytes streamed in since the page's head (wasm_start.js).
function instantiateWasm(imports, ready) {
  early.wasm
    .then(({ copy, module }) => module
      // A server that sends another type for .wasm: compile from the whole file instead.
      .catch(() => copy.arrayBuffer().then((bytes) => WebAssembly.compile(bytes))))
    .then((module) => WebAssembly.instantiate(module, imports).then((instance) => {
      performance.mark('bh-wasm');  // compiled and instantiated
      ready(instance, module);
    }))
    .catch((e) => showFailure(e));
  return {};
}

function showFailure(e) {
  console.error(e);
  splash.done();
  document.getElementById('app').textContent = 'The game could not start: ' + e.message;
}

function storedLanguage() {
  try { return localStorage.getItem('Land'); } catch (e) { return null; }
}

function storedRecord() {
  try { return localStorage.getItem('Save'); } catch (e) { return null; }
}

// A page element named as the game's widgets are, for the style sheet.
function nodeName(el, name) {
  el.dataset.node = name;
  el.className = 'n-' + name;
}

// The notice of a tab whose game is open in another tab, in the player's language, with the
// offer to play here instead. It belongs to the page, not to a game: none runs meanwhile.
function elsewhereNotice(texts, onPlayHere) {
  const notice = document.createElement('div');
  nodeName(notice, 'tab_elsewhere');
  notice.setAttribute('role', 'dialog');
  notice.setAttribute('aria-modal', 'true');
  notice.setAttribute('aria-labelledby', 'tab-elsewhere-title');
  const box = document.createElement('div');
  nodeName(box, 'tab_elsewhere_box');
  box.dir = 'auto';
  const title = document.createElement('h1');
  title.id = 'tab-elsewhere-title';
  nodeName(title, 'title');
  title.textContent = texts.title;
  const info = document.createElement('p');
  nodeName(info, 'info');
  info.textContent = texts.info;
  const button = document.createElement('button');
  button.type = 'button';
  nodeName(button, 'tab_play_here');
  button.textContent = texts.button;
  button.addEventListener('click', () => {
    button.disabled = true;  // one hand-over, however many taps
    onPlayHere();
  });
  box.append(title, info, button);
  notice.append(box);
  return notice;
}

// A build that the offline worker has ready, waiting for the next start; null when none.
async function waitingBuild() {
  try {
    if (!('serviceWorker' in navigator) || !navigator.serviceWorker.controller) return null;
    const reg = await navigator.serviceWorker.getRegistration();
    return (reg && reg.waiting) || null;
  } catch (e) {
    return null;
  }
}

// The next start takes a new build whole: the waiting worker takes over, and the page loads
// again from it, before anything of this build has run a game. True when the page reloads.
// Chromium stops the old worker for the takeover once it is idle; a request of this page that
// wakes it just then (the page's icon, asked for at its load) leaves the takeover pending with
// the old worker running, and a navigation that comes then never finishes. So the page loads
// again only once the new worker has taken over. A pending takeover goes on at the next
// navigation under the worker: a hidden frame's, which may hang harmlessly and is dropped.
// Should nothing take over, this start plays this build, whole.
async function takeNewBuild(waiting) {
  if (!waiting) return false;
  let frame = null;
  const taken = await new Promise((resolve) => {
    navigator.serviceWorker.addEventListener('controllerchange', () => resolve(true), { once: true });
    waiting.postMessage({ activate: true });
    setTimeout(() => {
      if (waiting.state !== 'installed') return;
      frame = document.createElement('iframe');
      frame.hidden = true;
      frame.src = 'manifest.webmanifest';
      document.body.append(frame);
    }, 500);
    setTimeout(() => resolve(false), 3000);
  });
  frame?.remove();
  if (taken) location.reload();
  return taken;
}

// Set when another tab has let a new build take over: this page's scripts are then the old
// build's, so it loads again rather than starting a game of its own.
let outdated = false;
if ('serviceWorker' in navigator) navigator.serviceWorker.addEventListener('controllerchange', () => { outdated = true; });

// This tab's game: the game module and what serves it, one method a concern. The module runs
// only while `running`: another tab may hold the game.
class Page {
  constructor() {
    this.languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en'];
    this.remembered = rememberedSeparator();
    // The language's table comes with the game, not after it; the base needs no file.
    this.code = expectedLanguage(storedLanguage(), this.languages[0]);
    const asked = early.table.code === this.code && early.table.response;  // by the page's head
    this.table = TEXT_CODES.includes(this.code)
      ? fetchTable(textFile(this.code), (url) => (asked ? asked.then((r) => (r ? splash.track(r, url) : fetchCounted(url))) : fetchCounted(url)))
      : Promise.resolve(null);
    this.running = false;  // a game runs in this tab (another tab may hold it)
    this.started = false;  // a game has started in this tab
    this.notice = null;    // the notice that the game is open in another tab
    this.mirror = null;
    this.layers = null;
    this.firstTree = false;
    this.aheadIn = undefined;  // the scene whose panels are being built ahead
    this.services = null;      // { audio, ads, share }, once their module is here
    this.waiting = [];         // calls to them made before that, in order
    this.inputReady = false;   // input is taken as it comes (the rest is loaded)
    this.last = performance.now();  // the time of the last frame
  }

  // The claim of the game for this tab is settled while the game loads; the game starts only
  // once it is. A tab that asks for the game meanwhile is answered when this one can stop.
  claimTab() {
    const ready = new Promise((resolve) => { this.loaded = resolve; });
    this.guard = new TabGuard({
      recordKey: 'Save',
      onYield: () => ready.then(() => this.stopGame(true)),
      onLost: () => { ready.then(() => this.stopGame(false)); },
    });
    return this.guard.claim();
  }

  // The game module, its table, the asset list and the decimal separator.
  async load() {
    const remembered = this.remembered;
    const [manifest, module, tableBytes, separator] = await Promise.all([
      early.manifest.then((r) => r.json()).catch(() => ({ pictures: {}, sounds: {} })),
      createGameModule({ instantiateWasm }),
      this.table,
      remembered !== null ? remembered : askDecimalSeparator(),
    ]);
    performance.mark('bh-loaded');  // the game module, its table and the asset list are here
    if (remembered === null) rememberSeparator(separator);
    if (module.protocolVersion() !== PROTOCOL_VERSION) {
      throw new Error(`page protocol ${PROTOCOL_VERSION}, game protocol ${module.protocolVersion()}`);
    }
    // A table that did not come, or is not good, leaves the game in the base language.
    if (tableBytes !== null) addTable(module, this.code, tableBytes);
    performance.mark('bh-table');
    Object.assign(this, { manifest, module, separator });
  }

  // The device's services the game calls: texts, sound, adverts, sharing, files, the back
  // gesture and the keys.
  serve() {
    const module = this.module;
    // The game asks for other tables (a language change) by number; the answer comes back with it.
    window.bhHost.fetchText = (name, id) => {
      fetchText(name).then((text) => {
        if (!this.running) return;
        module.fileLoaded(id, text !== null, text ?? '');
        this.flush();
      });
    };
    const app = this.app = document.getElementById('app');
    // Answers of the device services reach the game after the call that asked has returned.
    this.later = (fn) => queueMicrotask(() => { if (this.running) { fn(); this.flush(); } });
    // The file picker for a progress file; its text goes to the game with the number it asked with.
    const picker = document.createElement('input');
    picker.type = 'file';
    picker.accept = '.json,application/json,text/plain';
    picker.hidden = true;
    let pickerAsk = null;
    picker.addEventListener('change', () => {
      const file = picker.files && picker.files[0];
      const { id, largest } = pickerAsk || {};
      picker.value = '';
      if (!file || id === undefined) return;
      const read = file.size > largest ? Promise.resolve(null) : file.text().catch(() => null);
      read.then((text) => this.later(() => module.fileChosen(id, text !== null, text === null ? '' : escapeLoneSurrogates(text))));
    });
    // Input waits for the services, so the calls that answer at once find them here; the others
    // wait for them.
    const use = (fn) => this.withServices(fn);
    Object.assign(window.bhHost, {
      chooseFile: (id, largest) => {
        pickerAsk = { id, largest };
        if (!picker.isConnected) document.body.append(picker);
        picker.click();
      },
      readAsset: (name) => this.services?.share.readAsset(name) ?? null,
      writeFile: (path, bytes) => this.services?.share.writeFile(path, bytes) ?? false,
      captureScreen: (path, scale, subject) => use(({ share }) => share.captureScreen(path, scale, subject)),
      prepareAsset: (name) => use(({ share }) => share.prepareAsset(name)),
      share: (path, subject, message, title, notes) => this.services?.share.share(path, subject, message, title, notes) ?? false,
      adsInitialize: (gameId, testMode) => use(({ ads }) => ads.initialize(gameId, testMode)),
      adLoad: (id, unit) => use(({ ads }) => ads.load(id, unit)),
      adShow: (id, unit) => use(({ ads }) => ads.show(id, unit)),
    });
    this.back = new Back(app, (el) => el.click(), () => this.layers?.top ?? null);
    new Keys(app, (el) => el.click(), () => this.layers?.top ?? null);
  }

  // The services from their module: sound, adverts, sharing; then the calls that waited for them.
  startServices(m) {
    const { module, later } = this;
    const audio = new m.Audio(this.manifest.sounds || {});
    if (gestured) audio.unlock();  // the first tap came before the module
    // The ad network's adverts when the page build named a publisher; the test provider otherwise.
    const adAnswers = {
      answer: (id, kind, unit, a, b) => later(() => module.adEvent(id, kind, unit, a, b)),
      mute: (on) => audio.mute(on),
    };
    const placement = m.placementConfig();
    // The ad network's scripts change over time: what the page's policy refuses them is said in
    // the console, for the owner trying the network's test mode.
    if (placement) document.addEventListener('securitypolicyviolation', (e) => console.warn(`policy refused ${e.effectiveDirective} ${e.blockedURI}`));
    const ads = placement
      ? new m.PlacementAds({ ...adAnswers, ...placement, nonce: document.querySelector('script[nonce]')?.nonce || '' })
      : new m.TestAds(adAnswers);
    const share = new m.Share({
      report: (focused) => later(() => module.appEvent(AppEvent.focus, focused)),
      note: m.showNote,
      // The share card is drawn here when the game first asks for it, from the menu's house.
      drawn: { Screen: () => m.drawShareCard('assets/' + (this.manifest.pictures || {})['bg/menu']) },
    });
    this.services = { audio, ads, share };
    for (const fn of this.waiting.splice(0)) fn(this.services);
  }

  withServices(fn) {
    if (this.services) fn(this.services);
    else this.waiting.push(fn);
  }

  // The rest of the page, loaded once: input is taken at once from then on.
  loadRest() {
    this.restLoaded ??= fetchRest().then((m) => {
      if (m) this.startServices(m);
      this.inputReady = true;
    });
    return this.restLoaded;
  }

  // An input, taken now, or once the rest of the page is here.
  input(fn) {
    if (this.inputReady) fn();
    else this.loadRest().then(fn);
  }

  // What the game hands back after an input or a frame, applied to the page: the number of
  // changes.
  flush() {
    if (!this.running) return 0;
    const { module, mirror, layers, app } = this;
    const batch = JSON.parse(module.takeChanges());
    if (!this.firstTree) performance.mark('bh-batch');  // the first batch is out of the game
    const n = mirror.apply(batch);
    const open = mirror.takeLayers();
    if (open) {
      layers.update(open);  // only the top window or overlay takes input
      this.back.sync();
    }
    if (n > 0 || open) layers.keepFocus();
    if (n > 0 && !this.firstTree && app.childElementCount > 0) {
      this.firstTree = true;
      performance.mark('bh-first-tree');  // the menu is drawn and takes taps from here on
      // Labels are fitted from the first frame on: that frame measures them all at once, and
      // the first tree is built without the fitter hearing of each change to it.
      requestAnimationFrame(() => new LabelFitter(app).all());
      afterMenu(() => this.afterFirstMenu());
      splash.done();  // the next paint shows the menu, and no splash above it
    }
    if (n > 0) document.documentElement.dataset.ready = '1';
    if (document.body.dataset.scene !== this.aheadIn) {
      this.aheadIn = document.body.dataset.scene;
      whenIdle(() => this.buildAhead());
    }
    return n;
  }

  // What waits until the first menu is drawn and the page is idle.
  afterFirstMenu() {
    const { manifest, remembered, module } = this;
    this.loadRest();
    this.withServices(({ audio, share }) => {
      audio.prepare();  // made now, started by the first tap
      startOfflineCopy(audio.format);
      share.prefetch(manifest.files);  // pictures the game hands out as files: not needed for the menu
    });
    // The whole title face, which the menu did without (it has a face of its own titles): loaded
    // now for the scripts the menu shows, so that the next screen's titles come in it at once.
    document.fonts?.load('700 16px "Playfair Display"', this.app.textContent).catch(() => {});
    if (remembered !== null) {
      askDecimalSeparator().then((now) => {
        if (now === remembered) return;
        rememberSeparator(now);
        module.setDecimalSeparator(now);  // numbers written from now on
      });
    }
  }

  // Panels the scene builds ahead of their first showing, one at a time while the page is idle.
  buildAhead() {
    if (!this.running) return;
    const more = this.module.idle();
    this.flush();
    this.mirror.givePictures();  // also those of the scene's first tree, in its hidden panels
    if (more) whenIdle(() => this.buildAhead());
  }

  // A game from the record as it is stored now, on a page of its own.
  async startGame() {
    const { module, languages, app } = this;
    const now = expectedLanguage(storedLanguage(), languages[0]);
    if (now !== this.code && TEXT_CODES.includes(now)) {
      const bytes = await fetchTable(textFile(now));
      if (bytes !== null) addTable(module, now, bytes);
    }
    this.code = now;
    this.notice?.remove();
    this.notice = null;
    app.inert = false;
    app.replaceChildren();
    this.mirror = new Mirror(app, {
      pictures: this.manifest.pictures || {},
      onPress: (id) => this.input(() => {
        if (!this.running) return;
        const t0 = performance.now();
        module.press(id);
        this.flush();
        // A tap to the page updated: shown in a recorded timeline, kept here for the last taps
        // only, so that neither grows for as long as the page is open.
        const end = performance.now();
        performance.measure('bh-press', { start: t0, end });
        performance.clearMeasures('bh-press');
        timing.presses.push(end - t0);
        if (timing.presses.length > 200) timing.presses.shift();
      }),
      onType: (id, text) => this.input(() => {
        if (!this.running) return;
        module.typeText(id, text.replace(loneSurrogate, '\uFFFD'));
        this.flush();
      }),
      onSound: (player, clip, channel) => this.withServices(({ audio }) => audio.play(player, clip, channel)),
      onAudio: (music, effects) => this.withServices(({ audio }) => audio.setChannels(music, effects)),
      announcer: document.getElementById('announce'),
    });
    this.layers = new Layers(app);
    this.aheadIn = undefined;  // the new scene builds its panels ahead again
    this.running = true;
    this.withServices(({ audio }) => audio.pause(document.hidden));
    // What the address asks for (a house, a shared case) is for the first game of the tab only.
    const launch = this.started ? {} : launchParameters();
    this.started = true;
    module.start(JSON.stringify({ seed: seedFromUrl(), language: languages[0], languages, separator: this.separator, iphone: onIphone(), launch }));
    if (!this.firstTree) performance.mark('bh-scene');  // the menu scene is built in the game
    // The game starts believing it has the focus; tell it how things really stand.
    module.appEvent(AppEvent.focus, document.visibilityState === 'visible' && document.hasFocus());
    this.flush();
  }

  // Another tab plays now; with `store`, this tab's game keeps what it has first. What the
  // record holds afterwards is given to the other tab.
  stopGame(store) {
    if (this.running) {
      if (store) this.module.appEvent(AppEvent.quit, true);
      this.module.stop();
      this.running = false;
      this.withServices(({ audio }) => audio.pause(true));
      this.app.replaceChildren();
    }
    if (!this.notice) this.showNotice();
    return storedRecord();
  }

  // The game is open in another tab: this one says so and offers to play here instead.
  showNotice() {
    const row = (n) => this.module.textRow(this.code, 'loc_plus', n);
    this.notice = elsewhereNotice({ title: row(75), info: row(76), button: row(77) },
      () => this.guard.takeOver().then(() => (outdated ? location.reload() : this.startGame())));
    this.app.inert = true;
    document.body.append(this.notice);
    this.notice.querySelector('button').focus();
    splash.done();
    document.documentElement.dataset.ready = '1';
  }

  // The browser's animation frames drive the game's time.
  runFrames() {
    this.last = performance.now();
    const loop = (now) => {
      if (this.running) {
        this.module.frame((now - this.last) / 1000);  // the game caps a long gap, so nothing happens in a burst
        this.flush();
      }
      this.last = now;
      requestAnimationFrame(loop);
    };
    requestAnimationFrame(loop);
  }

  // The page hidden or shown, focused or not, left: told to the game as app events.
  followVisibility() {
    const { module } = this;
    document.addEventListener('visibilitychange', () => {
      if (!this.running) return;
      module.appEvent(AppEvent.paused, document.hidden);
      // Coming back to a phone's page (from the share sheet, say) may bring no focus event.
      module.appEvent(AppEvent.focus, !document.hidden && document.hasFocus());
      this.withServices(({ audio }) => audio.pause(document.hidden));
      this.last = performance.now();
      this.flush();
    });
    window.addEventListener('focus', () => { if (this.running) { module.appEvent(AppEvent.focus, true); this.flush(); } });
    window.addEventListener('blur', () => { if (this.running) { module.appEvent(AppEvent.focus, false); this.flush(); } });
    window.addEventListener('pagehide', () => { if (this.running) module.appEvent(AppEvent.quit, true); });
  }
}

async function boot() {
  const newBuild = waitingBuild();
  const page = new Page();
  const claimed = page.claimTab();
  await page.load();
  page.serve();
  window.bhGame = { seed: () => page.module.seed(), playing: () => page.running };
  page.loaded();

  // Still playing: another tab may have asked for the game while this one loaded.
  if (await claimed && page.guard.playing) {
    if (await takeNewBuild(await newBuild)) return;
    await page.startGame();
  } else if (!page.notice) {
    page.showNotice();
  }

  // An installed game (opened from the home screen) keeps its storage from the start.
  if (window.matchMedia && window.matchMedia('(display-mode: standalone)').matches) keepStorage();

  page.runFrames();
  page.followVisibility();
}

// Page timings the browser tests read: the last taps' times in milliseconds.
const timing = { presses: [] };
window.bhTiming = timing;

function whenIdle(fn) {
  if ('requestIdleCallback' in window) requestIdleCallback(fn, { timeout: 2000 });
  else setTimeout(fn, 300);
}

// Work that must not delay the first menu: when the page is next idle.
function afterMenu(fn) {
  whenIdle(() => {
    performance.mark('bh-after-menu');  // the browser tests count what came before it
    fn();
  });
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

boot().catch(showFailure);

// The advertising service of the page, behind three calls (initialize, load, show) that answer
// through `answer`. Two providers:
// - the built-in test provider, the default: loading takes a moment, and a shown advert is a
//   short in-page video window with a countdown and a skip control, the game's sound muted
//   beneath it. `?ads=complete|skip|loadfail|showfail|none` forces the outcome (for tests);
//   without it the player watches or skips.
// - the web games ad placement API of the ad network's `adsbygoogle.js`, when the page build
//   was given a publisher id (see `PlacementAds`).
export const AdEvent = Object.freeze({ loaded: 0, loadFailed: 1, showFailed: 2, showStart: 3, showClick: 4, showComplete: 5, unloaded: 6 });

const MODES = ['complete', 'skip', 'loadfail', 'showfail', 'none'];

export function adsMode(search = location.search) {
  const m = new URLSearchParams(search).get('ads');
  return MODES.includes(m) ? m : 'player';
}

// Where focus goes back after an advert covered the game: the control that asked for it, or,
// when that control is gone (a watched video removes it) or cannot be reached, the window it
// was in. Call before the advert opens; the returned function after the game has answered.
export function keepFocus() {
  const opener = document.activeElement;
  const dialog = opener && opener !== document.body ? opener.closest('[role="dialog"]') : null;
  return () => {
    const usable = (el) => el && el.isConnected && !el.closest('[hidden]') && !el.closest('[inert]');
    if (usable(opener) && opener !== document.body) opener.focus({ preventScroll: true });
    else if (usable(dialog)) {
      if (!dialog.hasAttribute("tabindex")) dialog.tabIndex = -1;
      dialog.focus({ preventScroll: true });
    }
  };
}

export class TestAds {
  // answer(id, kind, unit, a, b): hands a notification back to the game.
  constructor({ answer, mute, mode = adsMode() }) {
    this.answer = answer;
    this.mute = mute;
    this.mode = mode;
    this.started = false;
    this.showing = null;
    this.seconds = mode === 'player' ? 5 : 1.5;  // forced outcomes run quicker
    this.loadMs = 1200;  // a video takes a moment to come, as a network's would
  }

  initialize(gameId, testMode) {
    this.started = this.mode !== 'none';
    this.gameId = gameId;
    this.testMode = testMode;
  }

  load(id, unit) {
    if (this.mode === 'none') return;  // no service: nothing ever loads
    setTimeout(() => {
      if (this.mode === 'loadfail') this.answer(id, AdEvent.loadFailed, unit, 'NO_FILL', 'no test advert to serve');
      else this.answer(id, AdEvent.loaded, unit, '', '');
    }, this.loadMs);
  }

  show(id, unit) {
    if (this.mode === 'showfail' || this.showing) {
      setTimeout(() => this.answer(id, AdEvent.showFailed, unit, 'VIDEO_PLAYER_ERROR', 'the test video could not be played'), 0);
      return;
    }
    this.open(id, unit);
  }

  open(id, unit) {
    const app = document.getElementById('app');
    const win = document.createElement('div');
    win.className = 'bh-ad';
    win.setAttribute('role', 'dialog');
    win.setAttribute('aria-modal', 'true');
    win.setAttribute('aria-label', 'Advertisement');
    const film = document.createElement('div');
    film.className = 'bh-ad-film';
    const label = document.createElement('span');
    label.className = 'bh-ad-label';
    label.textContent = 'Test advert';
    const count = document.createElement('span');
    count.className = 'bh-ad-count';
    const skip = document.createElement('button');
    skip.type = 'button';
    skip.className = 'bh-ad-skip';
    skip.textContent = 'Skip';
    skip.setAttribute('aria-label', 'Skip the advert');
    film.append(label);
    win.append(film, count, skip);
    const restoreFocus = keepFocus();
    document.body.appendChild(win);
    if (app) app.inert = true;
    this.mute(true);

    const started = performance.now();
    const before = document.activeElement;  // the control that asked for the video
    let done = false;
    const finish = (how) => {
      if (done) return;
      done = true;
      clearInterval(tick);
      clearTimeout(forced);
      win.remove();
      if (app) app.inert = false;
      // Back to the control that asked; if it went (a watched reward removes it), the page
      // puts focus on the window's next step once the game has answered.
      if (before && before.isConnected && !before.closest('[hidden]')) before.focus({ preventScroll: true });
      this.mute(false);
      this.showing = null;
      this.answer(id, AdEvent.showComplete, unit, how, '');
      setTimeout(restoreFocus, 0);  // after the game's answer is on the page
    };
    const update = () => {
      const left = Math.max(0, Math.ceil(this.seconds - (performance.now() - started) / 1000));
      count.textContent = String(left);
      if (left === 0) finish('completed');
    };
    const tick = setInterval(update, 100);
    const forced = this.mode === 'skip' ? setTimeout(() => finish('skipped'), 800) : 0;
    update();
    skip.addEventListener('click', () => finish('skipped'));
    film.addEventListener('click', () => this.answer(id, AdEvent.showClick, unit, '', ''));
    this.showing = { id, unit, win };
    skip.focus();
    this.answer(id, AdEvent.showStart, unit, '', '');
  }
}

// The ad network's script, loaded only when the page build names a publisher.
export const PLACEMENT_SCRIPT = 'https://pagead2.googlesyndication.com/pagead/js/adsbygoogle.js';

// The publisher the page build wrote into the page, with its test mode; null without one.
export function placementConfig(doc = document) {
  const meta = doc.querySelector('meta[name="bh-ad-client"]');
  const client = meta ? meta.getAttribute('content') : '';
  if (!/^ca-pub-[0-9]{10,20}$/.test(client || '')) return null;
  return { client, test: meta.dataset.test === 'on' };
}

// What each way a placement can end without an advert means to the game: a load that found
// none (the game says so and asks again later).
const NO_ADVERT = {
  notReady: 'the ad placement API has not started',
  timeout: 'the ad placement API took too long to answer',
  error: 'an error in a placement callback',
  noAdPreloaded: 'no advert was preloaded',
  frequencyCapped: 'the frequency cap held this placement back',
  ignored: 'the offer was not taken before the next placement',
  other: 'the advert was not shown',
  invalid: 'the placement was refused',
};

// Rewarded adverts of the web games ad placement API. `adBreak({type: 'reward'})` is asked once
// a load comes and none is in flight; the advert is "loaded" for every waiting load when
// `beforeReward` offers `showAdFn`, and the press that shows it calls `showAdFn`. There is one
// advert at a time: the other waiting loads are told it went (`unloaded`) and are offered the
// next one, asked for when the placement is done. Sound and input pause between `beforeAd` and
// `afterAd`; a video counts as watched on `adViewed` only, and every other end (`adDismissed`,
// a placement done without an advert or with a failed one) is told as such, once.
export class PlacementAds {
  constructor({ answer, mute, client, test = false, nonce = '', timeoutMs = 15000 }) {
    this.answer = answer;
    this.mute = mute;
    this.client = client;
    this.test = test;
    this.nonce = nonce;
    this.timeoutMs = timeoutMs;
    this.started = false;
    this.broken = false;      // the script could not be loaded: no advert this visit
    this.waiting = new Map(); // load request id -> unit, until shown or failed
    this.timers = new Map();  // load request id -> its time limit
    this.placement = null;    // the adBreak in flight, until its adBreakDone
    this.offer = null;        // the placement whose showAdFn is offered
  }

  // The documented set-up: a queue the script takes over when it arrives; adConfig and adBreak
  // both put their object on it.
  push(o) {
    window.adsbygoogle = window.adsbygoogle || [];
    window.adsbygoogle.push(o);
  }

  initialize() {
    if (this.started) return;
    this.started = true;
    window.adsbygoogle = window.adsbygoogle || [];
    const script = document.createElement('script');
    script.async = true;
    script.src = `${PLACEMENT_SCRIPT}?client=${encodeURIComponent(this.client)}`;
    script.crossOrigin = 'anonymous';
    if (this.nonce) script.nonce = this.nonce;
    if (this.test) script.dataset.adbreakTest = 'on';  // mock adverts, no real requests
    script.addEventListener('error', () => {
      this.broken = true;
      this.failWaiting('notReady', 'the ad script could not be loaded');
    });
    document.head.appendChild(script);
    this.push({ preloadAdBreaks: 'on', sound: 'on' });
  }

  load(id, unit) {
    if (this.broken) {
      this.answer(id, AdEvent.loadFailed, unit, 'notReady', 'the ad script could not be loaded');
      return;
    }
    this.waiting.set(id, unit);
    if (this.offer) {
      this.answer(id, AdEvent.loaded, unit, '', '');
      return;
    }
    this.limit(id, unit);
    if (!this.placement) this.place(unit);
  }

  // A load that hears nothing (a script blocked without an error) is told so in the end.
  limit(id, unit) {
    if (this.timers.has(id)) return;
    this.timers.set(id, setTimeout(() => {
      this.timers.delete(id);
      if (!this.waiting.has(id) || this.offer) return;
      this.waiting.delete(id);
      this.answer(id, AdEvent.loadFailed, unit, 'timeout', NO_ADVERT.timeout);
    }, this.timeoutMs));
  }

  place(unit) {
    const p = { unit, showAdFn: null, shown: null, told: false, restoreFocus: null, covered: false, over: false };
    this.placement = p;
    for (const [id, u] of this.waiting) this.limit(id, u);
    const app = document.getElementById('app');
    const uncover = () => {
      if (!p.covered) return;
      p.covered = false;
      if (app) app.inert = false;
      this.mute(false);
    };
    this.push({
      type: 'reward',
      name: unit,
      beforeReward: (showAdFn) => {
        if (this.placement !== p || p.shown || p.over) return;
        p.showAdFn = showAdFn;
        this.offer = p;
        for (const [id, u] of this.waiting) {
          clearTimeout(this.timers.get(id));
          this.timers.delete(id);
          this.answer(id, AdEvent.loaded, u, '', '');
        }
      },
      beforeAd: () => {
        if (!p.shown || p.covered) return;
        p.covered = true;
        p.restoreFocus = keepFocus();
        if (app) app.inert = true;
        this.mute(true);
        this.answer(p.shown.id, AdEvent.showStart, p.shown.unit, '', '');
      },
      afterAd: uncover,
      adViewed: () => this.tell(p, AdEvent.showComplete, 'completed', ''),
      adDismissed: () => this.tell(p, AdEvent.showComplete, 'skipped', ''),
      adBreakDone: (info) => {
        uncover();  // whatever came before, the game has its sound and its input back
        this.done(p, String((info && info.breakStatus) || 'other'));
        if (p.restoreFocus) setTimeout(p.restoreFocus, 0);
      },
    });
  }

  // The one answer a shown advert gets.
  tell(p, kind, a, b) {
    if (!p.shown || p.told) return;
    p.told = true;
    this.answer(p.shown.id, kind, p.shown.unit, a, b);
  }

  done(p, status) {
    if (p.over) return;  // told once; a repeated adBreakDone changes nothing
    p.over = true;
    if (this.placement === p) this.placement = null;
    if (this.offer === p) this.offer = null;
    if (p.shown) {
      // Shown, and neither viewed nor dismissed: told as the way it ended. Only adViewed pays.
      if (status === 'dismissed') this.tell(p, AdEvent.showComplete, 'skipped', '');
      else this.tell(p, AdEvent.showFailed, status, NO_ADVERT[status] || 'the advert ended before it was watched');
    } else {
      this.failWaiting(status, NO_ADVERT[status] || `the placement ended: ${status}`);
    }
    // Loads still waiting (those whose advert another took) ask for the next one.
    if (this.waiting.size && !this.placement && !this.broken) this.place(this.waiting.values().next().value);
  }

  failWaiting(status, message) {
    for (const [id, unit] of this.waiting) {
      clearTimeout(this.timers.get(id));
      this.answer(id, AdEvent.loadFailed, unit, status, message);
    }
    this.waiting.clear();
    this.timers.clear();
  }

  show(id, unit) {
    const p = this.offer;
    if (!p || !p.showAdFn) {
      this.answer(id, AdEvent.showFailed, unit, 'notReady', 'no advert is ready');
      return;
    }
    const showAdFn = p.showAdFn;
    p.showAdFn = null;
    p.shown = { id, unit };
    this.offer = null;
    this.waiting.delete(id);
    for (const [other, u] of this.waiting) this.answer(other, AdEvent.unloaded, u, '', '');
    try {
      showAdFn();
    } catch (e) {
      this.tell(p, AdEvent.showFailed, 'error', String(e && e.message ? e.message : e));
    }
  }
}

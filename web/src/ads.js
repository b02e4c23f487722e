// The advertising service of the page. The built-in test provider stands in for a real one:
// loading takes a moment, and a shown advert is a short in-page video window with a countdown
// and a skip control, the game's sound muted beneath it. `?ads=complete|skip|loadfail|showfail|none`
// forces the outcome (for tests); without it the player watches or skips. A real provider
// plugs in behind the same three calls and answers through `answer`.
export const AdEvent = Object.freeze({ loaded: 0, loadFailed: 1, showFailed: 2, showStart: 3, showClick: 4, showComplete: 5 });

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
    let done = false;
    const finish = (how) => {
      if (done) return;
      done = true;
      clearInterval(tick);
      clearTimeout(forced);
      win.remove();
      if (app) app.inert = false;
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

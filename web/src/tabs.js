// One game per browser profile at a time. The record is read when a game starts and every
// store writes all of it, so two tabs playing at once would undo each other's progress.
//
// The tab that plays holds a Web Lock. Another tab shows that the game is open elsewhere and
// may ask for it: the playing tab stores, says what it stored, stops and lets go; the asking
// tab starts once the storage shows that record. Where Web Locks are missing, tabs agree over a
// BroadcastChannel, and where that is missing too, over storage events. As a last line, a
// playing tab that sees the record written by someone else stops at once, without storing.

const NAME = 'blackthorn-house-game';
const MESSAGE_KEY = 'bh_tabs';  // storage key that carries messages where nothing else can
const ANSWER_MS = 300;          // how long a starting tab waits to hear from a playing one
const HAND_OVER_MS = 3000;      // how long an asking tab waits before it takes over anyway
const SETTLE_MS = 1000;         // how long it waits for the handed-over record to show

function openChannel(kind, onMessage) {
  if (kind === 'broadcast') {
    const c = new BroadcastChannel(NAME);
    c.onmessage = (e) => onMessage(e.data);
    return (m) => c.postMessage(m);
  }
  // Every other tab of the profile gets a storage event for a write; the key is removed again
  // at once, so the store keeps nothing of it.
  addEventListener('storage', (e) => {
    if (e.key !== MESSAGE_KEY || !e.newValue) return;
    try { onMessage(JSON.parse(e.newValue)); } catch (err) { /* not ours */ }
  });
  return (m) => {
    try {
      localStorage.setItem(MESSAGE_KEY, JSON.stringify({ ...m, nonce: Math.random() }));
      localStorage.removeItem(MESSAGE_KEY);
    } catch (err) { /* a full storage carries no messages */ }
  };
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function stored(key) {
  try { return localStorage.getItem(key); } catch (e) { return null; }
}

export class TabGuard {
  // onYield(): another tab asks for the game; store and stop, and give back (or resolve with)
  //   the record's text as stored.
  // onLost(): another tab plays now without asking; stop without storing.
  // means: for tests, what the browser is taken to have: 'locks', 'broadcast' or 'storage'.
  constructor({ onYield, onLost, recordKey, means }) {
    this.onYield = onYield;
    this.onLost = onLost;
    this.recordKey = recordKey;
    this.id = Math.random().toString(36).slice(2) + Date.now().toString(36);
    this.playing = false;
    this.claimTime = 0;
    this.known = null;   // the record's text as this tab's game found it
    this.release = null;
    this.waits = [];     // { type, done } waiting for a message
    this.means = means || (navigator.locks && navigator.locks.request ? 'locks'
      : typeof BroadcastChannel === 'function' ? 'broadcast' : 'storage');
    this.post = openChannel(this.means === 'storage' ? 'storage' : 'broadcast', (m) => this.message(m));
    addEventListener('storage', (e) => {
      if (!this.playing || e.key !== this.recordKey || e.storageArea !== localStorage) return;
      // The last store of the tab that handed over may arrive after the hand-over.
      if (e.newValue !== this.known) this.lose();
    });
  }

  // True when this tab may play now, false when another tab plays.
  async claim() {
    if (this.means === 'locks') {
      return new Promise((resolve) => {
        navigator.locks.request(NAME, { ifAvailable: true }, (lock) => {
          if (!lock) {
            resolve(false);
            return undefined;
          }
          this.hold(stored(this.recordKey));
          resolve(true);
          return new Promise((release) => { this.release = release; });
        }).catch(() => this.lose());  // taken by a tab that could not wait
      });
    }
    this.post({ type: 'who', from: this.id });
    if (await this.hear('here', ANSWER_MS)) return false;
    this.hold(stored(this.recordKey));
    return true;
  }

  // Asks the playing tab to hand over; resolves once this tab may play, with the record stored.
  async takeOver() {
    const handed = this.hear('stored', HAND_OVER_MS);
    this.post({ type: 'yield', from: this.id });
    let m;
    if (this.means === 'locks') {
      // The lock also comes at once when no tab plays any more; a tab that handed over has
      // said what it stored before it let go.
      await this.lock();
      m = await Promise.race([handed, sleep(ANSWER_MS).then(() => null)]);
    } else {
      m = await handed;
    }
    let record = stored(this.recordKey);
    if (m) {
      // The storage of this tab may show the other tab's last store a moment later.
      for (let t = 0; record !== m.record && t < SETTLE_MS; t += 20) {
        await sleep(20);
        record = stored(this.recordKey);
      }
    }
    this.hold(record);
  }

  // Waits for the lock; a playing tab that does not answer (frozen in the background, where
  // it stored when it was hidden) has it taken away.
  lock() {
    return new Promise((resolve) => {
      let granted = false;
      const request = (options) => navigator.locks.request(NAME, options, () => {
        granted = true;
        resolve();
        return new Promise((release) => { this.release = release; });
      }).catch(() => { if (granted) this.lose(); });
      const waiting = new AbortController();
      request({ signal: waiting.signal });
      setTimeout(() => {
        if (granted) return;
        waiting.abort();
        request({ steal: true });
      }, HAND_OVER_MS);
    });
  }

  hold(record) {
    this.playing = true;
    this.known = record;
    this.claimTime = Date.now();
    if (this.means !== 'locks') this.post({ type: 'here', from: this.id, time: this.claimTime });
  }

  lose() {
    if (!this.playing) return;
    this.playing = false;
    this.letGo();
    this.onLost();
  }

  letGo() {
    if (this.release) this.release();
    this.release = null;
  }

  // Resolves with the first message of `type` within `ms`, or null.
  hear(type, ms) {
    return new Promise((resolve) => {
      const wait = { type, done: (m) => { clearTimeout(timer); this.waits = this.waits.filter((w) => w !== wait); resolve(m); } };
      const timer = setTimeout(() => wait.done(null), ms);
      this.waits.push(wait);
    });
  }

  async message(m) {
    if (!m || m.from === this.id) return;
    for (const w of this.waits.filter((x) => x.type === m.type)) w.done(m);
    if (!this.playing) return;
    if (m.type === 'who') {
      this.post({ type: 'here', from: this.id, time: this.claimTime });
    } else if (m.type === 'here') {
      // Two tabs that both think they play: the later claim wins, as a "play here" does. The
      // earlier one answers, so that the later one hears of it too.
      if (m.time > this.claimTime || (m.time === this.claimTime && m.from > this.id)) this.lose();
      else this.post({ type: 'here', from: this.id, time: this.claimTime });
    } else if (m.type === 'yield') {
      this.playing = false;
      const record = await this.onYield();
      this.post({ type: 'stored', from: this.id, record: record ?? null });
      this.letGo();
    }
  }
}

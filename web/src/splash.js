// The splash the page draws itself until the game's first frame: the title, the house and a
// bar that follows the bytes of the downloads the start waits for, so a slow network never
// shows a blank screen.
import { started, table } from './wasm_start.js';

export class Splash {
  constructor(el) {
    this.el = el;
    this.bar = el ? el.querySelector('[role="progressbar"]') : null;
    this.fill = el ? el.querySelector('.splash-fill') : null;
    this.expected = 0;   // bytes announced by the downloads' lengths
    this.received = 0;
    this.shown = 0;      // percent drawn; a download announced late never moves the bar back
    try {
      this.sizes = JSON.parse(el?.dataset.bytes || '{}');  // unpacked sizes, written by the build
    } catch (e) {
      this.sizes = {};
    }
  }

  // Counts a response's body bytes as they arrive, on a copy of the body read aside: the
  // response itself goes on untouched, so that the game module streams into the compiler as it
  // came from the browser, not through a script's stream. A size neither the build nor the
  // server gives only makes the bar less exact, never stuck.
  track(response, name) {
    if (!this.el || !response.ok || !response.body) return response;
    const encoded = response.headers.get('content-encoding');
    const length = Number(response.headers.get('content-length')) || 0;
    const known = Number(this.sizes[name]) || 0;
    if (known > 0) this.expected += known;
    else if (length > 0 && !encoded) this.expected += length;
    const reader = response.clone().body.getReader();
    const pump = () => reader.read().then(({ done, value }) => {
      if (done || !this.el) {
        if (!done) reader.cancel().catch(() => {});
        return;
      }
      this.received += value.byteLength;
      this.draw();
      pump();
    }, () => {});
    pump();
    return response;
  }

  draw() {
    if (!this.bar) return;
    const total = Math.max(this.expected, this.received, 1);
    const percent = Math.max(this.shown, Math.min(100, Math.round((this.received / total) * 100)));
    if (percent === this.shown && this.received > 0) return;
    this.shown = percent;
    this.bar.setAttribute('aria-valuenow', String(percent));
    this.fill.style.width = percent + '%';
  }

  // The menu is drawn: the splash leaves the page at once, in the same frame. The game's
  // screen fades in from the splash's dark as decoration; nothing waits for that fade to end
  // (a transition's end event comes late in some engines, and never under reduced motion).
  done() {
    if (!this.el) return;
    const el = this.el;
    this.el = null;
    el.remove();
    performance.mark('bh-splash-gone');
    document.getElementById('app')?.classList.add('arrive');
  }
}

export const splash = new Splash(document.getElementById('splash'));

// The downloads the start waits for: the page's preload links began them with the page's own
// files; these requests take them over, and their bytes move the bar as they arrive. The game
// module is already being compiled (wasm_start.js): its copy moves the bar.
export function fetchCounted(url) {
  return fetch(url).then((r) => splash.track(r, url));
}
export const early = {
  wasm: started.then(({ copy, module }) => {
    splash.track(copy, 'game.wasm');
    return { copy, module };
  }),
  manifest: fetchCounted('assets/manifest.json'),
  table,  // the likely language's table, asked for by the page's head: { code, response }
};

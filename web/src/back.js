// The phone's back gesture, the browser's back button and Escape close the top window; in a
// game with no window open they ask whether to leave. A history entry of our own stands in
// front of the page while there is something to close, so back never leaves the game by
// accident; in the menu with nothing open, back does what the platform does.
import { windows } from './a11y.js';
import { topLayer } from './layers.js';

function shown(el) {
  return el.isConnected && !el.closest('[hidden]') && el.getClientRects().length > 0;
}

export class Back {
  constructor(root, press) {
    this.root = root;
    this.press = press;  // presses a control as a tap would
    this.guarded = false;
    this.dropping = false;  // our own history.back(): not the player's
    window.addEventListener('popstate', () => this.onPop());
    window.addEventListener('keydown', (e) => {
      if (e.key !== 'Escape' || e.defaultPrevented) return;
      e.preventDefault();
      this.back();
    });
  }

  inGame() { return document.body.dataset.scene === 'Game'; }

  // What back would do now: a control to press, or null to let the platform have it.
  target() {
    const top = topLayer(this.root);
    if (top) {
      const close = windows.get(top.dataset.node)?.[1];
      const control = close ? [...top.querySelectorAll(`[data-node="${close}"]`)].find(shown) : null;
      // A layer with no way to close (the night, the verdict, a loading screen) keeps back.
      return control || top;
    }
    if (this.inGame()) return this.root.querySelector('[data-node="main_menu_btn"]');
    return null;
  }

  back() {
    const t = this.target();
    if (t && t.classList.contains('btn')) this.press(t);
  }

  onPop() {
    if (this.dropping) {
      this.dropping = false;
      return;
    }
    this.guarded = false;
    this.back();
    this.sync();
  }

  // After each batch: a guard entry while back has something to do, none otherwise.
  sync() {
    const needed = this.target() !== null;
    if (needed && !this.guarded) {
      history.pushState({ blackthorn: 'guard' }, '');
      this.guarded = true;
    } else if (!needed && this.guarded) {
      this.guarded = false;
      this.dropping = true;
      history.back();
    }
  }
}

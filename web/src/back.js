// The phone's back gesture, the browser's back button and Escape close the top window; in a
// game with no window open they ask whether to leave. A history entry of our own stands in
// front of the page while there is something to close, so back never leaves the game by
// accident; in the menu with nothing open, back does what the platform does.

function shown(el) {
  return el.isConnected && !el.closest('[hidden]') && el.getClientRects().length > 0;
}

export class Back {
  constructor(root, press, topLayer) {
    this.root = root;
    this.press = press;  // presses a control as a tap would
    this.topLayer = topLayer;  // the open window or overlay drawn highest, or null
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
    const top = this.topLayer();
    if (top) {
      const control = [...top.querySelectorAll('[data-close]')].find(shown);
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

  // After a batch that opened or closed a layer or loaded a scene: a guard entry while back has
  // something to do, none otherwise. Asked without a look at the layout.
  sync() {
    const needed = this.topLayer() !== null || (this.inGame() && this.root.querySelector('[data-node="main_menu_btn"]') !== null);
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

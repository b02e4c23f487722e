// Only the top layer takes input. A layer is a window or overlay that covers what lies beneath
// it; the game says which are open and in what order they are drawn, and the page draws them
// so. Everything outside the top one is made inert (no tap, no Tab, no screen reader), focus
// moves into a layer when it opens, and back where it was when it closes. A batch that opens or
// closes no layer leaves all of this as it is.

// Above the screens' own stacking (their bars are drawn at 1), below the page's own overlays.
const FIRST_Z = 10;

function usable(el) {
  return el && el !== document.body && el.isConnected && !el.closest('[hidden]') && !el.closest('[inert]');
}

// Where focus goes in a layer (or on the screen, with none open): the control the game marks as
// the place of the next step (NO of the leave question, NEXT of a pointer), else the first one.
function firstFocusable(place) {
  const controls = '[tabindex="0"]:not([hidden]):not(.off)';
  const visible = (el) => !el.closest('[hidden]') && !el.closest('[inert]');
  return [...place.querySelectorAll(`[data-default]${controls}`)].find(visible) ||
    [...place.querySelectorAll(controls)].find(visible) || place;
}

function focusInto(layer) {
  if (!layer.hasAttribute('tabindex')) layer.tabIndex = -1;  // a layer without controls still takes focus
  firstFocusable(layer).focus({ preventScroll: true });
}

export class Layers {
  constructor(container) {
    this.container = container;
    this.inert = new Set();  // elements this made inert
    this.stack = [];         // open layers, lowest first: { el, returnTo }
    this.top = null;
    this.focusMoves = [];    // focus changes waiting for the next animation frame
  }

  // The open layers changed: `open` is the game's list, lowest first.
  update(open) {
    open.forEach((el, i) => {
      const z = String(FIRST_Z + i);
      if (el.style.zIndex !== z) el.style.zIndex = z;
    });
    const top = open.length ? open[open.length - 1] : null;
    this.makeInert(top);  // touches only what changed: a layer opened beneath the top touches nothing
    this.top = top;

    const still = this.stack.filter((l) => open.includes(l.el));
    const closed = this.stack.filter((l) => !open.includes(l.el));
    this.stack = still;
    // Where focus goes back to once what closed now is gone: where it was before the lowest of
    // them opened. Windows that open in the same batch (a skill's findings as the list closes)
    // give it back there too, not to the card that was tapped.
    const back = closed.length ? closed[0].returnTo : null;
    for (const el of open) {
      if (this.stack.some((l) => l.el === el)) continue;
      this.stack.push({ el, returnTo: closed.length ? back : document.activeElement });
      this.moveFocus(() => { if (this.stack.some((l) => l.el === el)) focusInto(el); });
    }
    this.stack.sort((a, b) => open.indexOf(a.el) - open.indexOf(b.el));
    // A layer beneath closed while the top one stays: the player's place in it is kept.
    const inTop = top && top.contains(document.activeElement) && document.activeElement !== top;
    if (closed.length && top === (still.length ? still[still.length - 1].el : null) && !inTop) {
      this.moveFocus(() => {
        if (this.top !== top) return;  // the layers moved on meanwhile: their own move follows
        if (usable(back)) back.focus({ preventScroll: true });
        else this.rescue();
      });
    }
  }

  // Focus never rests on the page itself: where its control was hidden or went (a pointer's
  // NEXT, a video's window), it goes to the top layer's next step, or the screen's. Call after
  // every batch; it only looks, unless focus needs a place.
  keepFocus() {
    if (this.focusMoves.length || usable(document.activeElement)) return;
    this.moveFocus(() => this.rescue());
  }

  rescue() {
    if (usable(document.activeElement)) return;
    if (this.top) focusInto(this.top);
    else firstFocusable(this.container).focus?.({ preventScroll: true });
  }

  // Focus moves in the next animation frame, in order: moving it needs the page's style and
  // layout brought up to date, which the frame does anyway, and the tap need not wait for it.
  // A move is dropped when focus went somewhere usable meanwhile: the player's own step wins.
  moveFocus(move) {
    const from = document.activeElement;
    this.focusMoves.push(() => {
      const now = document.activeElement;
      if (now !== from && usable(now)) return;
      move();
    });
    if (this.focusMoves.length > 1) return;
    requestAnimationFrame(() => {
      const moves = this.focusMoves;
      this.focusMoves = [];
      for (const m of moves) m();
    });
  }

  // Everything beside the path from the container down to the top layer becomes inert.
  makeInert(top) {
    const want = new Set();
    if (top) {
      for (let e = top; e && e !== this.container; e = e.parentElement) {
        const parent = e.parentElement;
        if (!parent) break;
        for (const sibling of parent.children) if (sibling !== e) want.add(sibling);
      }
    }
    for (const el of this.inert) if (!want.has(el)) el.inert = false;
    for (const el of want) if (!this.inert.has(el)) el.inert = true;
    this.inert = want;
  }
}

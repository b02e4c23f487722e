// Only the top layer takes input. A layer is a window, panel or overlay that covers what lies
// beneath it; the one drawn highest is the top. Everything outside it is made inert (no tap, no
// Tab, no screen reader), focus moves into a layer when it opens, and back where it was when
// it closes.

// Names of the layers, as the game names their widgets.
export const LAYER_NAMES = [
  // windows made from templates, above everything else
  'info_win', 'detect_win', 'shop_pan', 'case_file',
  // the game screen
  'all_sus_pan', 'detect_pan', 'sus_win', 'dead_win', 'rez_win', 'menu_confirm', 'bed_confirm', 'guide', 'night',
  // the menu
  'miss_pan', 'pl_game_pan', 'up_skill_pan', 'convert_pan', 'land_pan', 'load_screen', 'discard_pan', 'case_pan',
  // the menu's prompts and the other-games panel
  'review_pan_que', 'review_pan_review', 'review_pan_email', 'share_pan', 'inst_pan', 'app_pan',
  // both scenes
  'wiki_pan',
];

const selector = LAYER_NAMES.map((n) => `[data-node="${n}"]`).join(', ');

// The z-index that decides where an element is drawn: its own, or the nearest positioned
// ancestor's within the container.
function drawnZ(el, container) {
  for (let e = el; e && e !== container; e = e.parentElement) {
    const z = parseInt(getComputedStyle(e).zIndex, 10);
    if (!Number.isNaN(z)) return z;
  }
  return 0;
}

// The open layers, lowest first; of two at the same height the later one is on top.
export function openLayers(container) {
  const open = [];
  for (const el of container.querySelectorAll(selector)) {
    if (!el.closest('[hidden]')) open.push({ el, z: drawnZ(el, container) });
  }
  open.sort((a, b) => a.z - b.z);  // stable: document order among equals
  return open.map((l) => l.el);
}

export function topLayer(container) {
  const open = openLayers(container);
  return open.length ? open[open.length - 1] : null;
}

function firstFocusable(layer) {
  return layer.querySelector('[tabindex="0"]:not([hidden]):not(.off)') || layer;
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
  }

  // Call after every batch of changes.
  update() {
    const open = openLayers(this.container);
    const top = open.length ? open[open.length - 1] : null;
    this.makeInert(top);

    // Layers that closed give focus back to where it was before the lowest of them opened.
    const still = this.stack.filter((l) => open.includes(l.el));
    const closed = this.stack.filter((l) => !open.includes(l.el));
    this.stack = still;
    // Layers that opened, lowest first, each remembering the focus it took over.
    for (const el of open) {
      if (this.stack.some((l) => l.el === el)) continue;
      this.stack.push({ el, returnTo: document.activeElement });
      focusInto(el);
    }
    this.stack.sort((a, b) => open.indexOf(a.el) - open.indexOf(b.el));
    if (closed.length && top === (still.length ? still[still.length - 1].el : null)) {
      const back = closed[0].returnTo;
      // Focus that had fallen to the page itself (its control was hidden) goes to the top layer.
      const usable = back && back !== document.body && back.isConnected && !back.closest('[inert]') && !back.closest('[hidden]');
      if (usable) back.focus({ preventScroll: true });
      else if (top) focusInto(top);
    }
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
    for (const el of want) el.inert = true;
    this.inert = want;
  }
}

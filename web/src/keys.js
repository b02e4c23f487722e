// A desktop keyboard: the game gives some controls a key (the five skills, the list, the
// investigation, the bed), and a key press presses the control of the open screen or top
// window that has it. In a window, a letter moves to the next control whose name starts with
// it, so that a person of the list is two keys away. Escape is the back gesture's (back.js).

function usable(el) {
  return el.isConnected && !el.closest('[hidden]') && !el.closest('[inert]') && !el.classList.contains('off') &&
    el.getClientRects().length > 0;
}

// What a control is called: its name for assistive technology, else what it shows.
function nameOf(el) {
  return (el.getAttribute('aria-label') || el.textContent || '').trim();
}

export class Keys {
  // press(el) presses a control as a tap would; topLayer() is the open window drawn highest, or null.
  constructor(root, press, topLayer) {
    this.root = root;
    this.press = press;
    this.topLayer = topLayer;
    window.addEventListener('keydown', (e) => this.onKey(e));
  }

  onKey(e) {
    if (e.defaultPrevented || e.ctrlKey || e.metaKey || e.altKey || e.code === 'Escape') return;
    if (e.target instanceof HTMLElement && e.target.closest('input, textarea, select, [contenteditable]')) return;
    const scope = this.topLayer() || this.root;
    if (!scope.isConnected || scope.closest('[inert]')) return;  // a page notice or an advert holds the keys
    const keyed = [...scope.querySelectorAll(`[data-key="${e.code}"]`)].find(usable);
    if (keyed) {
      e.preventDefault();
      if (e.repeat) return;
      // As if reached and pressed: what opens from it gives focus back to it.
      keyed.focus({ preventScroll: true });
      this.press(keyed);
      return;
    }
    if (scope !== this.root && e.key.length === 1 && /\p{L}/u.test(e.key) && this.typeAhead(scope, e.key)) e.preventDefault();
  }

  // Focus goes to the next control, after the focused one, whose name starts with `letter`.
  typeAhead(scope, letter) {
    const controls = [...scope.querySelectorAll('.btn')].filter(usable);
    if (!controls.length) return false;
    const want = letter.toLocaleLowerCase();
    const at = controls.indexOf(document.activeElement);
    for (let i = 1; i <= controls.length; i++) {
      const el = controls[(at + i) % controls.length];
      if (nameOf(el).toLocaleLowerCase().startsWith(want)) {
        el.focus({ preventScroll: false });
        return true;
      }
    }
    return false;
  }
}

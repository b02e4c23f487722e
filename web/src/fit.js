// Labels never cut a word: lines break between words only (the style sheet allows no break
// inside one), and a label whose longest word is wider than its box has its text made smaller
// until the word fits. Browsers without a hyphenation dictionary for a language would
// otherwise cut anywhere. A label is measured when its text changes while it is drawn, or when
// it is first drawn, and all again when the page's size or its fonts change.
const SMALLEST = 0.5;  // of the label's own size: below that a word may stick out

export class LabelFitter {
  constructor(root) {
    this.root = root;
    this.waiting = new Set();  // texts to measure once drawn
    new MutationObserver((records) => this.seen(records)).observe(root, {
      childList: true, characterData: true, subtree: true, attributes: true, attributeFilter: ['hidden'],
    });
    let pending = 0;
    const again = () => {
      cancelAnimationFrame(pending);
      pending = requestAnimationFrame(() => this.all());
    };
    window.addEventListener('resize', again);
    document.fonts?.addEventListener?.('loadingdone', again);
  }

  seen(records) {
    for (const r of records) {
      const t = r.target.nodeType === Node.TEXT_NODE ? r.target.parentElement : r.target;
      if (t?.classList?.contains('tx')) this.fresh(t);
      for (const n of r.addedNodes || []) if (n.nodeType === Node.ELEMENT_NODE && n.classList.contains('tx')) this.fresh(n);
    }
    this.run();  // also what a shown panel or a window brought back now draws
  }

  fresh(t) {
    if (t.dataset.fit) {
      t.style.removeProperty('font-size');
      t.removeAttribute('data-fit');
    }
    this.waiting.add(t);
  }

  all() {
    for (const t of this.root.querySelectorAll('.tx')) this.fresh(t);
    this.run();
  }

  run() {
    const now = [];
    for (const t of this.waiting) {
      if (!t.isConnected) this.waiting.delete(t);
      else if (!t.closest('[hidden]')) {
        this.waiting.delete(t);
        if (t.firstChild) now.push(t);
      }
    }
    for (let pass = 0; pass < 3 && now.length; pass++) {
      // All measured, then all changed: one layout for the lot.
      const over = now.map((t) => overflow(t));
      const again = [];
      now.forEach((t, i) => {
        const o = over[i];
        if (!o) return;
        const size = parseFloat(getComputedStyle(t).fontSize);
        const own = Number(t.dataset.fit || size);
        const next = Math.max(own * SMALLEST, Math.floor(size * o * 0.98 * 10) / 10);
        if (next >= size) return;
        t.dataset.fit = String(own);
        t.style.setProperty('font-size', next + 'px', 'important');
        again.push(t);
      });
      now.length = 0;
      now.push(...again);
    }
  }
}

// How much smaller the text must be for its widest word to fit its box; 0 when it fits.
function overflow(t) {
  const box = t.clientWidth > 0 ? t : t.parentElement;  // an inline text is measured by its widget
  const inner = box.clientWidth;
  if (inner === 0) return 0;
  const wide = box.scrollWidth;
  return wide > inner + 0.5 ? inner / wide : 0;
}

// Pictures that repeat (the portraits) come from one sheet of <symbol>s, put into the page
// once; each picture is an inline <svg> with one <use> of its symbol. Every engine then paints
// only that portrait, clipped to its box, at the size it is shown. (An <img> of a view into the
// sheet is painted from the whole sheet: slow everywhere, and blurred and unclipped in WebKit.)
const SVG = 'http://www.w3.org/2000/svg';
const XLINK = 'http://www.w3.org/1999/xlink';  // the screen capture library follows only this form of the link

export class Sheets {
  constructor() {
    this.loaded = new Map();  // file -> Promise, while it loads and once it is in the page
  }

  // Draws the node's symbol beside its image element, which then stays hidden.
  draw(node) {
    const at = node.picture.indexOf('#');
    const file = node.picture.slice(0, at);
    this.load(file);
    if (!node.svg) {
      const svg = document.createElementNS(SVG, 'svg');
      svg.setAttribute('class', node.img.getAttribute('class') || 'im');
      svg.style.cssText = node.img.style.cssText;  // tint, strength, drawn or not
      svg.setAttribute('focusable', 'false');
      this.label(svg, node.img.alt);
      svg.appendChild(document.createElementNS(SVG, 'use'));
      node.img.after(svg);
      node.svg = svg;
    }
    node.svg.removeAttribute('hidden');
    const use = node.svg.firstChild;
    use.setAttribute('href', node.picture.slice(at));
    use.setAttributeNS(XLINK, 'xlink:href', node.picture.slice(at));
  }

  label(svg, text) {
    if (text) {
      svg.setAttribute('role', 'img');
      svg.setAttribute('aria-label', text);
      svg.removeAttribute('aria-hidden');
    } else {
      svg.removeAttribute('role');
      svg.removeAttribute('aria-label');
      svg.setAttribute('aria-hidden', 'true');
    }
  }

  // The sheet into the page, once; a <use> drawn before it arrives shows its portrait then.
  load(file) {
    if (this.loaded.has(file)) return this.loaded.get(file);
    const done = fetch(file)
      .then((r) => (r.ok ? r.text() : Promise.reject(new Error(`${file}: ${r.status}`))))
      .then((text) => {
        const root = new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
        if (root.namespaceURI !== SVG) throw new Error(`${file}: not a picture sheet`);
        const sheet = document.importNode(root, true);
        sheet.setAttribute('class', 'bh-sheet');
        sheet.setAttribute('aria-hidden', 'true');
        sheet.dataset.sheet = file;
        document.body.appendChild(sheet);
      })
      .catch((e) => {
        console.warn(e.message);
        this.loaded.delete(file);  // the next picture asks again
      });
    this.loaded.set(file, done);
    return done;
  }
}

// Pictures that repeat (the portraits) come from one sheet of <symbol>s, fetched once. Each is
// drawn as an image of a document of its own, made here from its symbol and the shapes of the
// sheet it shares with others: to the page it is one element, which its style and layout pass
// over at once. (A <use> of the symbol brings its whole tree into the page, some forty elements
// a portrait, styled again whenever a list of them shows or is made inert; an <img> of a view
// into the sheet is painted from the whole sheet: slow everywhere, and blurred and unclipped in
// WebKit.)
const SVG = 'http://www.w3.org/2000/svg';
const XLINK = 'http://www.w3.org/1999/xlink';

const linked = (el) => el.getAttribute('href') || el.getAttributeNS(XLINK, 'href') || '';

// The picture of one symbol as a document of its own, with the shapes it uses (and those they
// use) among its definitions.
function pictureOf(sheet, id) {
  const symbol = sheet.getElementById(id);
  if (!symbol || symbol.localName !== 'symbol') return '';
  const xml = new XMLSerializer();
  const used = new Map();
  const todo = [symbol];
  while (todo.length) {
    for (const use of todo.pop().getElementsByTagNameNS(SVG, 'use')) {
      const ref = linked(use).slice(1);
      if (!ref || used.has(ref)) continue;
      const shape = sheet.getElementById(ref);
      used.set(ref, shape);
      if (shape) todo.push(shape);
    }
  }
  const defs = [...used.values()].filter(Boolean).map((shape) => xml.serializeToString(shape)).join('');
  const attrs = [...symbol.attributes].filter((a) => a.name !== 'id')
    .map((a) => ` ${a.name}="${a.value.replace(/&/g, '&amp;').replace(/"/g, '&quot;')}"`).join('');
  const size = (symbol.getAttribute('viewBox') || '').split(/[\s,]+/).map(Number);
  const wh = size.length === 4 && size[2] > 0 && size[3] > 0 ? ` width="${size[2]}" height="${size[3]}"` : '';
  const inner = [...symbol.childNodes].map((n) => xml.serializeToString(n)).join('');
  const text = `<svg xmlns="${SVG}" xmlns:xlink="${XLINK}"${wh}${attrs}><defs>${defs}</defs>${inner}</svg>`;
  return 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(text);
}

function whenIdle(fn) {
  if ('requestIdleCallback' in window) requestIdleCallback(fn, { timeout: 2000 });
  else setTimeout(fn, 300);
}

const hidden = (node) => Boolean(node.el.closest('[hidden]'));

export class Sheets {
  constructor() {
    this.loaded = new Map();    // file -> Promise of its document, while it loads
    this.sheets = new Map();    // file -> its document, once here
    this.pictures = new Map();  // 'file#symbol' -> the address of its picture
    this.later = new Set();     // nodes drawn before their sheet came
    this.soon = new Set();      // nodes of hidden panels, drawn while the page is idle
    this.soonQueued = false;
  }

  // Draws the node's picture while the page is idle, a few at a time: each picture is a document
  // of its own to the browser, a millisecond or two to make, which the tap that first shows a
  // panel of them then need not wait for.
  drawSoon(node) {
    this.soon.add(node);
    if (this.soonQueued) return;
    this.soonQueued = true;
    whenIdle((deadline) => this.drawSome(deadline));
  }

  drawSome(deadline) {
    this.soonQueued = false;
    // The idle time the browser gives, or a few milliseconds where it gives none (WebKit).
    const end = performance.now() + (deadline?.timeRemaining ? deadline.timeRemaining() - 2 : 6);
    let first = true;
    for (const node of this.soon) {
      if (!first && performance.now() > end) break;
      first = false;
      this.soon.delete(node);
      if (node.symbol && node.el.isConnected) this.draw(node);
    }
    if (this.soon.size && !this.soonQueued) {
      this.soonQueued = true;
      whenIdle((d) => this.drawSome(d));
    }
  }

  // Gives the node's image its symbol's picture: at once when the sheet is here, else when it
  // comes.
  draw(node) {
    const at = node.picture.indexOf('#');
    const file = node.picture.slice(0, at);
    const sheet = this.sheets.get(file);
    if (!sheet) {
      this.later.add(node);
      this.load(file);
      return;
    }
    const url = this.pictureUrl(sheet, node.picture, at);
    if (!url) return;
    if (node.img.loading !== 'eager') node.img.loading = 'eager';  // made here: it shows with the batch that shows it
    if (node.img.getAttribute('src') !== url) node.img.src = url;
    node.img.hidden = false;
  }

  pictureUrl(sheet, picture, at) {
    let url = this.pictures.get(picture);
    if (url === undefined) {
      url = pictureOf(sheet, picture.slice(at + 1));
      this.pictures.set(picture, url);
    }
    return url;
  }

  load(file) {
    if (this.loaded.has(file)) return this.loaded.get(file);
    const done = fetch(file)
      .then((r) => (r.ok ? r.text() : Promise.reject(new Error(`${file}: ${r.status}`))))
      .then((text) => {
        const sheet = new DOMParser().parseFromString(text, 'image/svg+xml');
        if (sheet.documentElement.namespaceURI !== SVG) throw new Error(`${file}: not a picture sheet`);
        this.sheets.set(file, sheet);
        // What waited for it, and still shows a symbol of it.
        for (const node of [...this.later]) {
          if (!node.symbol || !node.picture.startsWith(file + '#')) {
            if (!node.symbol) this.later.delete(node);  // it shows something else now
            continue;
          }
          this.later.delete(node);
          if (hidden(node)) this.drawSoon(node); else this.draw(node);
        }
      })
      .catch((e) => {
        console.warn(e.message);
        this.loaded.delete(file);  // the next picture asks again
      });
    this.loaded.set(file, done);
    return done;
  }
}

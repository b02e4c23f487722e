// Mirrors the game's widget tree into the DOM, one batch of changes at a time. It decides
// nothing: names become data-node attributes, texts go in as textContent.
import { Op, Part, Field } from './protocol.js';
import { nameDialog, shortcutName } from './a11y.js';
import { Sheets } from './sheets.js';

export class Mirror {
  constructor(container, { pictures, onPress, onType, onSound, onAudio, announcer }) {
    this.container = container;
    this.pictures = pictures;
    this.onPress = onPress;
    this.onType = onType;
    this.onSound = onSound;
    this.onAudio = onAudio;
    this.announcer = announcer;
    this.nodes = new Map();  // id -> { el, text, img, picture }
    this.layers = [];           // the open windows and overlays as the game last told them, lowest first
    this.layersMoved = false;   // told (or a new scene) since the last takeLayers
    this.said = [];             // what the game announced in this batch, in order
    this.waiting = new Set();   // nodes whose picture waits until nothing above it is hidden
    this.aside = new Map();     // id -> node: windows the game put away to serve again, out of the page
    this.sheets = new Sheets();  // pictures drawn from a sheet of symbols (the portraits)
  }

  // A picture's address: a file of the assets, or the picture itself where the asset list
  // carries it (the first menu's icons).
  pictureUrl(id) {
    const file = this.pictures[id];
    if (!file) return '';
    return file.startsWith('data:') ? file : 'assets/' + file;
  }

  apply(batch) {
    for (const op of batch) {
      switch (op[0]) {
        case Op.scene:
          for (const id of this.aside.keys()) this.destroy(id);  // they went with the old scene
          document.body.dataset.scene = op[1];
          this.layers = [];  // a new scene starts with none open
          this.layersMoved = true;
          break;
        case Op.page:
          document.documentElement.lang = op[1];
          document.documentElement.dir = op[2] ? 'rtl' : 'ltr';
          break;
        case Op.create: this.create(op[1], op[2], op[3], op[4]); break;
        case Op.destroy: this.destroy(op[1]); break;
        case Op.field: this.field(op[1], op[2], op[3]); break;
        case Op.anim: this.anim(op[1], op[2]); break;
        case Op.sound: this.onSound(op[1], op[2], op[3]); break;
        case Op.audio: this.onAudio(Boolean(op[1]), Boolean(op[2])); break;
        case Op.putAside: this.putAside(op[1]); break;
        case Op.bringBack: this.bringBack(op[1], op[2]); break;
        case Op.say: this.said.push(op[1]); break;
        case Op.layers:
          this.layers = op.slice(1).map((id) => this.nodes.get(id)?.el).filter(Boolean);
          this.layersMoved = true;
          break;
        default: break;
      }
    }
    this.showPictures(true);
    this.showPicturesSoon();
    this.announce();
    return batch.length;
  }

  // The open layers, lowest first, when a batch since the last call opened or closed one; else null.
  takeLayers() {
    if (!this.layersMoved) return null;
    this.layersMoved = false;
    return this.layers;
  }

  // A picture gets its source once nothing above it is hidden: each source set costs the page a
  // request, even one the cache answers, and the pictures of a hidden panel may never be looked
  // at. Symbols (the portraits) are drawn with the batch; image files get their sources in the
  // next animation frame, before it is painted: a file the cache holds is made ready where its
  // source is set (an SVG one costs a tenth of a millisecond or more), which the batch need not
  // wait for.
  showPicturesSoon() {
    if (this.picturesQueued || this.waiting.size === 0) return;
    this.picturesQueued = true;
    requestAnimationFrame(() => {
      this.picturesQueued = false;
      this.showPictures(false);
    });
  }

  showPictures(symbolsOnly) {
    for (const node of this.waiting) {
      if (!node.el.isConnected) {
        if (!this.nodes.has(Number(node.el.dataset.id))) this.waiting.delete(node);  // one put aside waits on
      } else if (symbolsOnly && !node.symbol) {
        continue;
      } else if (!node.el.closest('[hidden]')) {
        if (node.symbol) this.sheets.draw(node);
        else node.img.src = node.picture;
        this.waiting.delete(node);
      }
    }
  }

  // Panels built ahead take their pictures' sources while the page is idle: a lazy picture in a
  // hidden panel is fetched only once the panel shows, and its first showing is spared the
  // sources' work.
  givePictures() {
    for (const node of this.waiting) {
      if (!node.el.isConnected) continue;
      if (node.symbol) {  // made a few at a time; drawn with its batch if it shows before
        this.sheets.drawSoon(node);
        continue;
      }
      node.img.src = node.picture;
      this.waiting.delete(node);
    }
  }

  // Reads out what the game announced in this batch, each as a line of its own (the sentences
  // of a language end as the language ends them), after the changes it speaks of are drawn.
  announce() {
    if (!this.said.length || !this.announcer) return;
    const lines = this.said;
    this.said = [];
    const region = this.announcer;
    region.replaceChildren();
    requestAnimationFrame(() => {
      region.replaceChildren(...lines.map((line) => {
        const p = document.createElement('p');
        p.textContent = line;
        return p;
      }));
    });
  }

  create(id, parentId, name, parts) {
    const el = document.createElement('div');
    el.dataset.node = name;
    el.className = 'n-' + name;  // the built style sheet finds widgets by this class
    const row = name.indexOf('[');
    if (row > 0) el.classList.add('f-' + name.slice(0, row));  // and one of a row by its family's
    el.dataset.id = id;
    const node = { el, text: null, img: null, input: null, picture: '' };
    if (parts & Part.image) {
      node.img = document.createElement('img');
      node.img.className = 'im';
      node.img.alt = '';
      node.img.draggable = false;
      node.img.loading = 'lazy';  // pictures off the screen wait until they come near it
      node.img.hidden = true;
      el.appendChild(node.img);
    }
    if (parts & Part.text) {
      node.text = document.createElement('span');
      node.text.className = 'tx';
      el.appendChild(node.text);
    }
    if (parts & Part.input) {
      // A line the player types: the game holds it as the node's text; Enter presses the field.
      const input = document.createElement('input');
      input.type = 'text';
      input.className = 'in';
      input.autocomplete = 'off';
      input.spellcheck = false;
      input.maxLength = 200;
      input.setAttribute('autocapitalize', 'characters');
      input.setAttribute('enterkeyhint', 'go');
      input.addEventListener('input', () => this.onType(id, input.value));
      input.addEventListener('keydown', (e) => {
        if (e.key !== 'Enter') return;
        e.preventDefault();
        this.onPress(id);
      });
      node.input = input;
      el.appendChild(input);
    }
    if (parts & Part.button) {
      el.setAttribute('role', 'button');
      el.tabIndex = 0;
      el.classList.add('btn');
      el.addEventListener('click', (e) => {
        e.stopPropagation();
        if (!el.classList.contains('off')) this.onPress(id);
      });
      el.addEventListener('keydown', (e) => {
        if (e.key === 'Enter' || e.key === ' ') {
          e.preventDefault();
          if (!el.classList.contains('off')) this.onPress(id);
        }
      });
    }
    if (parts & Part.window) {
      el.setAttribute('role', 'dialog');
      el.setAttribute('aria-modal', 'true');
    }
    if (parts & Part.close) el.dataset.close = '';
    if (parts & Part.status) el.setAttribute('role', 'status');  // a live region: its changes are read out politely
    if (parts & Part.default) el.dataset.default = '';
    if (parts & Part.blocker) {  // not a control: it only catches taps
      el.removeAttribute('role');
      el.removeAttribute('tabindex');
    }
    const parent = this.nodes.get(parentId);
    (parent ? parent.el : this.container).appendChild(el);
    this.nodes.set(id, node);
    if ((parts & Part.title) && node.text) nameDialog(el, node.text);
  }

  // Out of the page with everything it shows, until it comes back on top.
  putAside(id) {
    const node = this.nodes.get(id);
    if (!node) return;
    node.el.remove();
    this.aside.set(id, node);
  }

  bringBack(id, parentId) {
    const node = this.aside.get(id);
    if (!node) return;
    this.aside.delete(id);
    const parent = this.nodes.get(parentId);
    (parent ? parent.el : this.container).appendChild(node.el);
  }

  destroy(id) {
    this.aside.delete(id);
    const node = this.nodes.get(id);
    if (!node) return;
    for (const d of node.el.querySelectorAll('[data-id]')) this.nodes.delete(Number(d.dataset.id));
    this.nodes.delete(id);
    node.el.remove();
  }

  field(id, field, value) {
    const node = this.nodes.get(id);
    if (!node) return;
    const { el } = node;
    switch (field) {
      case Field.active: el.hidden = !value; break;
      case Field.text:
        if (node.text) node.text.textContent = value;
        if (node.input && node.input.value !== value) node.input.value = value;
        break;
      case Field.color: if (node.text) node.text.style.color = value; break;
      case Field.fontSize: el.style.setProperty('--font-size', String(value)); el.dataset.fontSize = value; break;
      case Field.bestFit: el.dataset.bestFit = value ? '1' : '0'; break;
      case Field.picture: {
        if (!node.img) break;
        const url = this.pictureUrl(value);
        node.picture = url;
        node.symbol = url.includes('#');  // one symbol of a sheet: its picture is made in the page (sheets.js)
        node.img.hidden = !url || node.symbol;
        if (url) this.waiting.add(node);
        else this.waiting.delete(node);
        if (!url || node.symbol) node.img.removeAttribute('src');
        el.dataset.picture = value;
        break;
      }
      case Field.imageColor: {
        if (!node.img) break;
        // Full white draws the picture as it is; any other colour dims it (stars not earned).
        const plain = value.toLowerCase() === '#ffffffff';
        node.img.classList.toggle('tinted', !plain);
        node.img.style.setProperty('--tint', value.slice(0, 7));
        node.img.style.opacity = String(parseInt(value.slice(7, 9), 16) / 255);
        break;
      }
      case Field.enabled:
        if (node.img) node.img.style.visibility = value ? '' : 'hidden';
        el.toggleAttribute('data-disabled', !value);  // lets a sheet drop a picture that is not drawn
        break;
      case Field.label:
        if (node.input) {
          node.input.setAttribute('aria-label', value);
        } else if (el.classList.contains('btn') || el.getAttribute('role') === 'dialog') {
          if (value) el.setAttribute('aria-label', value); else el.removeAttribute('aria-label');
        } else if (node.img && !node.text) {
          node.img.alt = value;
        } else {
          this.words(node, value);
        }
        break;
      case Field.key:
        el.dataset.key = value;
        if (value) el.setAttribute('aria-keyshortcuts', shortcutName(value)); else el.removeAttribute('aria-keyshortcuts');
        break;
      case Field.description:
        if (value) el.setAttribute('aria-description', value); else el.removeAttribute('aria-description');
        break;
      case Field.checked:
        el.setAttribute('role', 'switch');
        el.setAttribute('aria-checked', value ? 'true' : 'false');
        break;
      case Field.interactable:
        if (node.input) node.input.disabled = !value;
        el.classList.toggle('off', !value);
        el.setAttribute('aria-disabled', value ? 'false' : 'true');
        break;
      default: break;
    }
  }

  // Words assistive technology reads instead of what a label or a group shows ("Days left: 4"
  // for "Left: 4"): the node becomes a group named by them, and what it shows is hidden from it.
  words(node, value) {
    const { el } = node;
    if (value) {
      el.setAttribute('role', 'group');
      el.setAttribute('aria-label', value);
    } else {
      el.removeAttribute('role');
      el.removeAttribute('aria-label');
    }
    for (const c of [node.text, node.img]) {
      if (!c) continue;
      if (value) c.setAttribute('aria-hidden', 'true'); else c.removeAttribute('aria-hidden');
    }
  }

  anim(id, name) {
    const node = this.nodes.get(id);
    if (!node) return;
    const cls = 'anim-' + name;
    node.el.classList.remove(cls);
    void node.el.offsetWidth;  // restart the animation when played again
    node.el.classList.add(cls);
  }
}

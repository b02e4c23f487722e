// Mirrors the game's widget tree into the DOM, one batch of changes at a time. It decides
// nothing: names become data-node attributes, texts go in as textContent.
import { Op, Part, Field } from './protocol.js';

export class Mirror {
  constructor(container, { pictures, onPress, onSound }) {
    this.container = container;
    this.pictures = pictures;
    this.onPress = onPress;
    this.onSound = onSound;
    this.nodes = new Map();  // id -> { el, text, img }
  }

  pictureUrl(id) {
    const file = this.pictures[id];
    return file ? 'assets/' + file : '';
  }

  apply(batch) {
    for (const op of batch) {
      switch (op[0]) {
        case Op.scene: document.body.dataset.scene = op[1]; break;
        case Op.page:
          document.documentElement.lang = op[1];
          document.documentElement.dir = op[2] ? 'rtl' : 'ltr';
          break;
        case Op.create: this.create(op[1], op[2], op[3], op[4]); break;
        case Op.destroy: this.destroy(op[1]); break;
        case Op.field: this.field(op[1], op[2], op[3]); break;
        case Op.anim: this.anim(op[1], op[2]); break;
        case Op.sound: this.onSound(op[1], op[2], op[3]); break;
        default: break;
      }
    }
    return batch.length;
  }

  create(id, parentId, name, parts) {
    const el = document.createElement('div');
    el.dataset.node = name;
    el.dataset.id = id;
    const node = { el, text: null, img: null };
    if (parts & Part.image) {
      node.img = document.createElement('img');
      node.img.className = 'im';
      node.img.alt = '';
      node.img.draggable = false;
      node.img.loading = 'lazy';  // pictures of hidden panels wait until the panel shows
      node.img.hidden = true;
      el.appendChild(node.img);
    }
    if (parts & Part.text) {
      node.text = document.createElement('span');
      node.text.className = 'tx';
      el.appendChild(node.text);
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
    const parent = this.nodes.get(parentId);
    (parent ? parent.el : this.container).appendChild(el);
    this.nodes.set(id, node);
  }

  destroy(id) {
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
      case Field.text: if (node.text) node.text.textContent = value; break;
      case Field.color: if (node.text) node.text.style.color = value; break;
      case Field.fontSize: el.style.setProperty('--font-size', String(value)); el.dataset.fontSize = value; break;
      case Field.bestFit: el.dataset.bestFit = value ? '1' : '0'; break;
      case Field.picture: {
        if (!node.img) break;
        const url = this.pictureUrl(value);
        node.img.hidden = !url;
        if (url) node.img.src = url; else node.img.removeAttribute('src');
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
      case Field.interactable:
        el.classList.toggle('off', !value);
        el.setAttribute('aria-disabled', value ? 'false' : 'true');
        break;
      default: break;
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

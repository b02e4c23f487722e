// Files and the share sheet of the page. Files are kept in memory and, where the browser has
// it, in the origin-private file system. The phone's share sheet is the Web Share API; a
// browser without it downloads the picture and copies the text. Browsers open the sheet and
// write the clipboard only within the tap that asks (the iPhone's strictly so), so the picture
// is made before the tap (when the game asks for a capture, as its share button shows) and the
// game's share reaches here from its press handler: nothing is awaited before the sheet or the
// clipboard is asked. The note then says what really happened.
const CAPTURE_LIBRARY = '../vendor/html-to-image.js';

// What the capture copies: hidden widgets are left out, and so are pictures with no source,
// which the library cannot load.
const drawn = (el) => !(el instanceof HTMLElement && el.hidden) && !(el instanceof HTMLImageElement && !el.getAttribute('src'));

// A widget drawn alone (a card shared without the controls around it) lies on the ground it lies
// on in the page, the nearest background behind it, with a margin of that ground around it.
const MARGIN = 16;
function alone(el) {
  const box = el.getBoundingClientRect();
  const style = { margin: '0', padding: `${MARGIN}px`, boxSizing: 'border-box' };
  for (let e = el; e; e = e.parentElement) {
    const s = getComputedStyle(e);
    if (s.backgroundImage === 'none' && s.backgroundColor === 'rgba(0, 0, 0, 0)') continue;
    Object.assign(style, { backgroundColor: s.backgroundColor, backgroundImage: s.backgroundImage });
    break;
  }
  return { width: Math.ceil(box.width) + 2 * MARGIN, height: Math.ceil(box.height) + 2 * MARGIN, style };
}

const fileName = (path) => path.split('/').filter(Boolean).pop() || 'picture.png';

const dataUrl = (blob) => new Promise((resolve, reject) => {
  const r = new FileReader();
  r.onload = () => resolve(r.result);
  r.onerror = reject;
  r.readAsDataURL(blob);
});

// The page's web fonts as CSS with their files inlined, for the picture of the screen. Left to
// itself the capture library resolves a sheet's relative addresses through a <base> element,
// which the page's policy (base-uri 'none') refuses.
let fontCss = null;
function embeddedFonts() {
  fontCss ??= (async () => {
    const out = [];
    for (const sheet of document.styleSheets) {
      let rules;
      try { rules = sheet.cssRules; } catch (e) { continue; }
      for (const rule of rules) {
        if (!(rule instanceof CSSFontFaceRule)) continue;
        let css = rule.cssText;
        for (const m of rule.cssText.matchAll(/url\((['"]?)([^'")]+)\1\)/g)) {
          if (m[2].startsWith('data:')) continue;
          const file = await fetch(new URL(m[2], sheet.href || location.href)).then((r) => (r.ok ? r.blob() : null)).catch(() => null);
          if (file) css = css.replace(m[0], `url("${await dataUrl(file)}")`);
        }
        out.push(css);
      }
    }
    return out.join('\n');
  })();
  return fontCss;
}

export class Share {
  // report(focused): tells the game whether the player is back in it; drawn: asset name ->
  // function that makes its bytes on the device (the share card), for assets no file holds.
  constructor({ report, note, drawn = {} }) {
    this.report = report;
    this.note = note;              // shows a short message over the page
    this.drawn = drawn;
    this.files = new Map();        // path -> Blob, once written
    this.pending = new Map();      // path -> Promise of the write
    this.assets = new Map();       // asset name -> Uint8Array
    this.assetFiles = {};          // asset name -> file, from the asset list
    this.live = null;              // the capture kept up to date with the screen: { path, scale }
  }

  // Fetches the pictures the game may ask for by name, so that reading one needs no wait.
  prefetch(files) {
    this.assetFiles = files || {};
    for (const name of Object.keys(this.assetFiles)) this.prepareAsset(name);
  }

  prepareAsset(name) {
    const file = this.assetFiles[name];
    const draw = this.drawn[name];
    if ((!file && !draw) || this.assets.has(name)) return;
    this.assets.set(name, null);  // on its way
    const bytes = draw ? draw() : fetch('assets/' + file)
      .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(String(r.status)))))
      .then((b) => new Uint8Array(b));
    bytes.then((b) => this.assets.set(name, b)).catch(() => this.assets.delete(name));
  }

  readAsset(name) { return this.assets.get(name) || null; }

  writeFile(path, bytes) {
    if (!bytes || bytes.length === 0) return false;
    const blob = new Blob([bytes.slice()], { type: 'image/png' });  // the view is the game's memory: copy now
    this.files.set(path, blob);  // ready for a share in the same tap
    this.pending.delete(path);
    this.writeOpfs(path, blob).catch(() => {});  // memory holds it where the file system is missing
    return true;
  }

  // The screen as it is drawn, once the windows have finished fading in; with a subject (a node's
  // id, -1 for none), only that widget. Until the game leaves this screen, the picture is made
  // again whenever what it shows changes (a video's reward on the result, say), so that a tap
  // always shares what the player sees.
  captureScreen(path, scale, subject = -1) {
    this.live = { path, scale, subject, scene: document.body.dataset.scene };
    this.capture(path, scale, subject);
    if (this.watcher) return;
    const target = document.getElementById('app') || document.body;
    this.watcher = new MutationObserver(() => {
      if (!this.live) return;
      if (document.body.dataset.scene !== this.live.scene) {
        this.live = null;
        return;
      }
      clearTimeout(this.again);
      this.again = setTimeout(() => { if (this.live) this.capture(this.live.path, this.live.scale, this.live.subject); }, 400);
    });
    this.watcher.observe(target, { subtree: true, childList: true, characterData: true, attributes: true });
  }

  capture(path, scale, subject = -1) {
    const screen = document.getElementById('app') || document.body;
    const widget = subject >= 0 ? screen.querySelector(`[data-id="${subject}"]`) : null;
    const target = widget || screen;
    // The screen's own resolution: a phone's device pixels, not its layout's.
    const pixelRatio = scale * Math.min(window.devicePixelRatio || 1, 3);
    const fades = () => Promise.all(document.getAnimations().filter((a) => a.animationName === 'win-open' || a.animationName === 'app-arrive')
      .map((a) => a.finished.catch(() => {})));
    const blob = fades()
      .then(() => import(CAPTURE_LIBRARY))
      .then(embeddedFonts)
      .then((fontEmbedCSS) => globalThis.htmlToImage.toBlob(target, { pixelRatio, filter: drawn, fontEmbedCSS, ...(widget ? alone(widget) : {}) }))
      .then((b) => b || Promise.reject(new Error('nothing was drawn')));
    const done = blob.then(async (b) => {
      if (this.pending.get(path) === done) this.pending.delete(path);
      this.files.set(path, b);
      await this.writeOpfs(path, b).catch(() => {});
      return b;
    }).catch((e) => {
      if (this.pending.get(path) === done) this.pending.delete(path);
      console.warn('no picture for ' + path + ': ' + (e && e.message ? e.message : e));
      return null;
    });
    this.pending.set(path, done);
  }

  async writeOpfs(path, blob) {
    if (!navigator.storage || !navigator.storage.getDirectory) return;
    const dir = await navigator.storage.getDirectory();
    const handle = await dir.getFileHandle(fileName(path), { create: true });
    if (!handle.createWritable) return;
    const w = await handle.createWritable();
    await w.write(blob);
    await w.close();
  }

  // The picture of a path as it stands now: null while it is still being made.
  readyPicture(path) {
    const blob = this.files.get(path);
    return blob ? new File([blob], fileName(path), { type: 'image/png' }) : null;
  }

  async laterPicture(path) {
    const blob = (await this.pending.get(path)) || this.files.get(path) || null;
    return blob ? new File([blob], fileName(path), { type: 'image/png' }) : null;
  }

  // Called within the tap. Returns true when a share sheet opens: the game then waits for the
  // player to come back, which is reported when the sheet closes, completed or cancelled.
  share(path, subject, message, title, notes) {
    const file = this.readyPicture(path);
    const late = !file && this.pending.has(path);  // a tap before the picture was made
    const text = [subject, message].filter(Boolean).join('\n');
    const back = () => this.report(document.visibilityState === 'visible');
    if (typeof navigator.share === 'function') {
      const asked = late ? this.laterPicture(path).then((f) => this.sheet(f, subject, message)) : this.sheet(file, subject, message);
      asked.then((how) => {
        // Refused (no tap left, or not allowed here): the picture and the text go the other way.
        if (how === 'refused') return this.saveAndCopy(path, text, title, notes, null);
        return undefined;
      }).finally(back);
      return true;
    }
    // The clipboard is asked now, in the tap; the download may follow the picture.
    this.saveAndCopy(path, text, title, notes, this.copy(text)).finally(back);
    return false;
  }

  // Opens the sheet at once; how it ended: 'shared', 'cancelled' or 'refused'.
  sheet(file, subject, message) {
    const text = message || undefined;
    let asked;
    try {
      if (file && (!navigator.canShare || navigator.canShare({ files: [file] }))) asked = navigator.share({ files: [file], title: subject, text });
      else asked = navigator.share({ title: subject, text });
    } catch (e) {
      asked = Promise.reject(e);
    }
    return Promise.resolve(asked).then(() => 'shared', (e) => (e && e.name === 'AbortError' ? 'cancelled' : 'refused'));
  }

  copy(text) {
    if (!text) return Promise.resolve(false);
    try {
      if (!navigator.clipboard || !navigator.clipboard.writeText) return Promise.resolve(false);
      return navigator.clipboard.writeText(text).then(() => true, () => false);
    } catch (e) {
      return Promise.resolve(false);
    }
  }

  async saveAndCopy(path, text, title, notes, copying) {
    const copied = copying || this.copy(text);  // after a refused sheet: may be refused as well
    const file = this.readyPicture(path) || (await this.laterPicture(path));
    let saved = false;
    if (file) {
      const url = URL.createObjectURL(file);
      const a = document.createElement('a');
      a.href = url;
      a.download = file.name;
      a.title = title;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(url), 10000);
      saved = true;
    }
    const wrote = await copied;
    const n = notes || {};
    const say = saved ? (wrote ? n.both : n.picture) : (wrote ? n.text : n.neither);
    if (say) this.note(say);
  }
}

// A short message over the page that goes by itself.
export function showNote(text) {
  const el = document.createElement('div');
  el.className = 'bh-note';
  el.setAttribute('role', 'status');
  el.textContent = text;
  document.body.appendChild(el);
  setTimeout(() => el.remove(), 3500);
}

// Files and the share sheet of the page. Files are kept in memory and, where the browser has
// it, in the origin-private file system; a share of a path waits for its file to be written.
// The phone's share sheet is the Web Share API; a desktop without it downloads the picture and
// copies the text.
const CAPTURE_LIBRARY = '../vendor/html-to-image.js';

// What the capture copies: hidden widgets are left out, and so are pictures with no source,
// which the library cannot load.
const drawn = (el) => !(el instanceof HTMLElement && el.hidden) && !(el instanceof HTMLImageElement && !el.getAttribute('src'));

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
  // report(focused): tells the game whether the player is back in it.
  constructor({ report, note }) {
    this.report = report;
    this.note = note;              // shows a short message over the page
    this.files = new Map();        // path -> Blob
    this.pending = new Map();      // path -> Promise of the write
    this.assets = new Map();       // asset name -> Uint8Array
  }

  // Fetches the pictures the game may ask for by name, so that reading one needs no wait.
  prefetch(files) {
    for (const [name, file] of Object.entries(files || {})) {
      fetch('assets/' + file)
        .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(String(r.status)))))
        .then((b) => this.assets.set(name, new Uint8Array(b)))
        .catch(() => {});
    }
  }

  readAsset(name) { return this.assets.get(name) || null; }

  writeFile(path, bytes) {
    const blob = new Blob([bytes.slice()], { type: 'image/png' });  // the view is the game's memory: copy now
    this.store(path, Promise.resolve(blob));
    return true;
  }

  captureScreen(path, scale) {
    const target = document.getElementById('app') || document.body;
    const blob = import(CAPTURE_LIBRARY)
      .then(embeddedFonts)
      .then((fontEmbedCSS) => globalThis.htmlToImage.toBlob(target, { pixelRatio: scale, filter: drawn, fontEmbedCSS }))
      .then((b) => b || Promise.reject(new Error('nothing was drawn')));
    this.store(path, blob);
  }

  store(path, blobPromise) {
    const done = blobPromise.then(async (blob) => {
      this.files.set(path, blob);
      await this.writeOpfs(path, blob).catch(() => {});  // memory holds it where the file system is missing
      return blob;
    }).catch((e) => {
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

  async picture(path) {
    const blob = (await this.pending.get(path)) || this.files.get(path) || null;
    return blob ? new File([blob], fileName(path), { type: 'image/png' }) : null;
  }

  // Returns true when a share sheet opens: the game then waits for the player to come back,
  // which is reported when the sheet closes, completed or cancelled.
  share(path, subject, message, title, savedNote) {
    if (typeof navigator.share === 'function') {
      this.sheet(path, subject, message).finally(() => this.report(document.visibilityState === 'visible'));
      return true;
    }
    // The player never left, but a page that had lost the focus (the download bar) may not say so.
    this.download(path, subject, message, title, savedNote).finally(() => this.report(document.visibilityState === 'visible'));
    return false;
  }

  async sheet(path, subject, message) {
    const file = await this.picture(path);
    const text = message || undefined;
    const withFile = { files: file ? [file] : [], title: subject, text };
    try {
      if (file && (!navigator.canShare || navigator.canShare({ files: [file] }))) await navigator.share(withFile);
      else await navigator.share({ title: subject, text });
    } catch (e) { /* cancelled, or refused: the game goes on */ }
  }

  async download(path, subject, message, title, savedNote) {
    const file = await this.picture(path);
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
    }
    const text = [subject, message].filter(Boolean).join('\n');
    try { if (text && navigator.clipboard) await navigator.clipboard.writeText(text); } catch (e) { /* no clipboard */ }
    if (savedNote) this.note(savedNote);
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

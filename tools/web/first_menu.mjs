// The first menu as the game draws it, found by running the game module under Node as the page
// does and reading its first batch. The page build writes the menu's own icons into the asset
// list, so that on a slow phone the menu comes with them instead of empty slots, and makes the
// menu's title face from the characters its titles show in every language.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

// The nodes of the first menu in the language of `code` (its table from `textFile`; none for the
// base language): id -> { parent, name, picture, text }; only the shown ones unless `all`.
async function firstMenu(wasmDir, code, textFile, all = false) {
  const store = new Map([['Land', code]]);
  globalThis.bhHost = {
    storeReadAll: () => [...store].flat(),
    storeSet: (k, v) => { store.set(k, v); return true; },
    storeRemove: (k) => { store.delete(k); return true; },
    localTime: () => 1700000000,
    log: () => {}, openUrl: () => {}, fetchText: () => {}, forgetParameter: () => {},
    adsInitialize: () => {}, adLoad: () => {}, adShow: () => {}, share: () => {},
  };
  const { default: createGameModule } = await import(pathToFileURL(path.join(wasmDir, 'game.js')).href);
  const module = await createGameModule({ wasmBinary: fs.readFileSync(path.join(wasmDir, 'game.wasm')) });
  if (textFile) {
    const table = fs.readFileSync(textFile);
    module.tableRoom(table.length).set(table);
    module.addLanguageFromRoom(code);
  }
  module.start(JSON.stringify({ seed: 1, language: 'en-US', languages: ['en-US'], separator: '.' }));
  const batch = JSON.parse(module.takeChanges());
  delete globalThis.bhHost;

  // The tree of the batch: a node is shown when it and every node above it are active.
  const nodes = new Map();
  for (const op of batch) {
    if (op[0] === 1) nodes.set(op[1], { parent: op[2], name: op[3], active: true, picture: '', text: '' });
    if (op[0] === 3 && nodes.has(op[1])) {
      const n = nodes.get(op[1]);
      if (op[2] === 1) n.active = Boolean(op[3]);
      if (op[2] === 2) n.text = op[3];
      if (op[2] === 6) n.picture = op[3];
    }
  }
  const shown = (id) => {
    for (let n = nodes.get(id); n; n = nodes.get(n.parent)) if (!n.active) return false;
    return true;
  };
  return new Map([...nodes].filter(([id]) => all || shown(id)));
}

// The names of every widget the first menu is built of, shown or not (a stored game's entry, the
// prompts): the menu's tree is the same for every player, what it shows is not.
export async function firstMenuNames(wasmDir, textFile) {
  return new Set([...(await firstMenu(wasmDir, 'en', textFile, true)).values()].map((n) => n.name));
}

// The icons of the English first menu.
export async function firstMenuIcons(wasmDir, textFile) {
  const ids = new Set();
  for (const n of (await firstMenu(wasmDir, 'en', textFile)).values()) if (n.picture.startsWith('icon/')) ids.add(n.picture);
  return [...ids].sort();
}

// Every text the first menu shows in the widgets named `names` and inside them, in each
// language of `languages` ({ code: table file, or null for the base }).
export async function firstMenuTexts(wasmDir, languages, names) {
  const texts = [];
  for (const [code, file] of Object.entries(languages)) {
    const nodes = await firstMenu(wasmDir, code, file);
    const inside = (id) => {
      for (let n = nodes.get(id); n; n = nodes.get(n.parent)) if (names.has(n.name)) return true;
      return false;
    };
    for (const [id, n] of nodes) if (n.text && inside(id)) texts.push(n.text);
  }
  return texts;
}

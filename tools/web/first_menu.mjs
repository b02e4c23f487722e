// The pictures the first menu shows, found by running the game module under Node as the page
// does and reading its first batch: the page build writes the menu's own icons into the asset
// list, so that on a slow phone the menu comes with them instead of empty slots.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

export async function firstMenuIcons(wasmDir, textFile) {
  const store = new Map([['Land', 'en']]);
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
  const table = fs.readFileSync(textFile);
  module.tableRoom(table.length).set(table);
  module.addLanguageFromRoom('en');
  module.start(JSON.stringify({ seed: 1, language: 'en-US', languages: ['en-US'], separator: '.' }));
  const batch = JSON.parse(module.takeChanges());
  delete globalThis.bhHost;

  // The tree of the batch: a node is shown when it and every node above it are active.
  const nodes = new Map();  // id -> { parent, active, picture }
  for (const op of batch) {
    if (op[0] === 1) nodes.set(op[1], { parent: op[2], active: true, picture: '' });
    if (op[0] === 3 && nodes.has(op[1])) {
      if (op[2] === 1) nodes.get(op[1]).active = Boolean(op[3]);
      if (op[2] === 6) nodes.get(op[1]).picture = op[3];
    }
  }
  const shown = (id) => {
    for (let n = nodes.get(id); n; n = nodes.get(n.parent)) if (!n.active) return false;
    return true;
  };
  const ids = new Set();
  for (const [id, n] of nodes) if (n.picture.startsWith('icon/') && shown(id)) ids.add(n.picture);
  return [...ids].sort();
}

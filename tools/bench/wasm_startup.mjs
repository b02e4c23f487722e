// The start-up benchmark on the browser build: game.wasm run by Node, timing the menu scene's
// start (the page's first batch included) and a tap that loads mission 1's game scene, as the
// page does them. Usage: node tools/bench/wasm_startup.mjs [WASM_DIR] [RUNS]
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const dir = path.resolve(process.argv[2] || 'build/wasm');
const runs = Number(process.argv[3] || 30);

// The page's services, in memory.
const store = new Map();
globalThis.bhHost = {
  storeReadAll: () => [...store].flat(),
  storeSet: (k, v) => { store.set(k, v); return true; },
  storeRemove: (k) => { store.delete(k); return true; },
  localTime: () => 1700000000,
  log: () => {},
  openUrl: () => {},
  fetchText: () => {},
  adsInitialize: () => {}, adLoad: () => {}, adShow: () => {},
  share: () => {},
};

const { default: createGameModule } = await import(pathToFileURL(path.join(dir, 'game.js')).href);
const module = await createGameModule({ wasmBinary: fs.readFileSync(path.join(dir, 'game.wasm')) });
// Handed over as the page does: the file's bytes written into the game's memory.
const english = fs.readFileSync(path.resolve('src/text/lang/en.json'));
module.tableRoom(english.length).set(english);
module.addLanguageFromRoom('en');

const median = (xs) => xs.sort((a, b) => a - b)[Math.floor(xs.length / 2)];
// Ids of the nodes a batch created, by name.
const created = (batch) => {
  const ids = new Map();
  for (const op of batch) if (op[0] === 1 && !ids.has(op[3])) ids.set(op[3], op[1]);
  return ids;
};

const menu = [], game = [];
for (let i = 0; i < runs; i++) {
  store.clear();
  store.set('Land', 'en');
  let t0 = performance.now();
  module.start(JSON.stringify({ seed: i + 1, language: 'en-US', languages: ['en-US'], separator: '.' }));
  const first = JSON.parse(module.takeChanges());
  menu.push(performance.now() - t0);
  const ids = created(first);
  module.press(ids.get('miss_pan_open'));
  const map = created(JSON.parse(module.takeChanges()));
  const start = ids.get('button') ?? map.get('button');
  t0 = performance.now();
  module.press(start);
  const loaded = JSON.parse(module.takeChanges());
  game.push(performance.now() - t0);
  if (!loaded.some((op) => op[0] === 6 && op[1] === 'Game')) throw new Error('the tap did not load the game scene');
}
console.log(`wasm start-up (${path.basename(dir)}, ${(fs.statSync(path.join(dir, 'game.wasm')).size / 1024).toFixed(1)} KiB): `
  + `menu scene with its batch ${median([...menu]).toFixed(3)} ms, tap to mission 1's game scene ${median([...game]).toFixed(3)} ms `
  + `(median of ${runs}); the first of each ${menu[0].toFixed(2)} ms and ${game[0].toFixed(2)} ms`);

// Assembles the playable page: host files, the game module, fonts, generated assets, and the
// offline worker that caches all of them. Usage: node tools/web/build_dist.mjs WASM_DIR OUT_DIR
import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const [wasmDir = 'build/wasm', outDir = 'build/dist'] = process.argv.slice(2).map((p) => path.resolve(root, p));

function copy(from, to) {
  fs.mkdirSync(path.dirname(to), { recursive: true });
  fs.copyFileSync(from, to);
}

function copyTree(from, to) {
  for (const entry of fs.readdirSync(from, { withFileTypes: true })) {
    const a = path.join(from, entry.name);
    const b = path.join(to, entry.name);
    if (entry.isDirectory()) copyTree(a, b);
    else copy(a, b);
  }
}

function listFiles(dir, base = dir) {
  const out = [];
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, entry.name);
    if (entry.isDirectory()) out.push(...listFiles(p, base));
    else out.push(path.relative(base, p).split(path.sep).join('/'));
  }
  return out.sort();
}

fs.rmSync(outDir, { recursive: true, force: true });
fs.mkdirSync(outDir, { recursive: true });

for (const f of ['index.html', 'manifest.webmanifest']) copy(path.join(root, 'web', f), path.join(outDir, f));
// One style sheet for the page: the base first, then each screen's sheet.
const styleDir = path.join(root, 'web/styles');
const sheets = ['base.css', ...fs.readdirSync(styleDir).filter((f) => f.endsWith('.css') && f !== 'base.css').sort()];
fs.writeFileSync(path.join(outDir, 'style.css'), sheets.map((f) => fs.readFileSync(path.join(styleDir, f), 'utf8')).join('\n'));
copyTree(path.join(root, 'web/src'), path.join(outDir, 'src'));
for (const f of ['game.js', 'game.wasm']) copy(path.join(wasmDir, f), path.join(outDir, f));

// The text tables, one file per language, without the blanks of the source; the base (ru.json)
// is built into game.wasm and needs no file.
const textDir = path.join(root, 'src/text/lang');
fs.mkdirSync(path.join(outDir, 'text'), { recursive: true });
for (const f of fs.readdirSync(textDir).filter((n) => n.endsWith('.json') && n !== 'ru.json').sort())
  fs.writeFileSync(path.join(outDir, 'text', f), JSON.stringify(JSON.parse(fs.readFileSync(path.join(textDir, f), 'utf8'))));

const fontDir = path.join(root, 'node_modules/@fontsource/playfair-display/files');
for (const script of ['latin', 'cyrillic'])
  for (const weight of ['400', '700']) {
    const name = `playfair-display-${script}-${weight}-normal.woff2`;
    copy(path.join(fontDir, name), path.join(outDir, 'fonts', name));
  }

execFileSync(process.execPath, [path.join(root, 'tools/assets/generate.mjs'), path.join(outDir, 'assets')], { stdio: 'inherit' });

// Cache-first worker; a new build has a new cache name, and the old one is dropped.
const files = listFiles(outDir);
const hash = createHash('sha256');
for (const f of files) hash.update(f).update(fs.readFileSync(path.join(outDir, f)));
const version = hash.digest('hex').slice(0, 16);
const precache = ['./', ...files.filter((f) => f !== 'index.html')];
fs.writeFileSync(path.join(outDir, 'sw.js'), `// Offline copy of the game; written by the build.
const CACHE = 'blackthorn-${version}';
const FILES = ${JSON.stringify(precache)};
self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});
self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys().then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});
self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  const url = new URL(e.request.url);
  if (url.origin !== location.origin) return;
  e.respondWith(caches.open(CACHE).then((c) => c.match(e.request, { ignoreSearch: true }).then((hit) => hit || fetch(e.request))));
});
`);
console.log(`page assembled in ${path.relative(root, outDir)} (${files.length + 1} files, version ${version})`);

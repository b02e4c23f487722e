// The size report of the page build: bytes on the wire by kind of file (brotli, as a static host
// serves them), the total to play offline in one sound format, and game.wasm by section and by
// source folder (function sizes from the code section, names from the symbol map).
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const kb = (n) => (n / 1024).toFixed(1).padStart(8);

function wireSize(dir, f) {
  const full = path.join(dir, f === './' ? 'index.html' : f);
  return fs.existsSync(full + '.br') ? fs.statSync(full + '.br').size : fs.statSync(full).size;
}

// --- game.wasm -------------------------------------------------------------------------------
function leb(bytes, at) {
  let value = 0, shift = 0, b;
  do {
    b = bytes[at++];
    value += (b & 0x7f) * 2 ** shift;
    shift += 7;
  } while (b & 0x80);
  return [value, at];
}

const sectionNames = ['custom', 'type', 'import', 'function', 'table', 'memory', 'global', 'export', 'start',
  'element', 'code', 'data', 'datacount'];

export function wasmLayout(bytes) {
  const sections = [];
  const bodies = [];  // size of each defined function's body, in order
  let imported = 0;
  let at = 8;
  while (at < bytes.length) {
    const header = at, id = bytes[at];
    let size;
    [size, at] = leb(bytes, at + 1);
    const start = at, end = at + size;
    sections.push({ name: sectionNames[id] || `id ${id}`, size: end - header });
    if (id === 2) {  // imports: only functions take function numbers
      let n, p = start;
      [n, p] = leb(bytes, p);
      for (let i = 0; i < n; i++) {
        for (let s = 0; s < 2; s++) { let len; [len, p] = leb(bytes, p); p += len; }
        const kind = bytes[p++];
        if (kind === 0) { [, p] = leb(bytes, p); imported++; }
        else if (kind === 1) { p++; const flags = bytes[p++]; [, p] = leb(bytes, p); if (flags & 1) [, p] = leb(bytes, p); }
        else if (kind === 2) { const flags = bytes[p++]; [, p] = leb(bytes, p); if (flags & 1) [, p] = leb(bytes, p); }
        else if (kind === 3) p += 2;
      }
    }
    if (id === 10) {
      let n, p = start;
      [n, p] = leb(bytes, p);
      for (let i = 0; i < n; i++) { let len; const q = p; [len, p] = leb(bytes, p); p += len; bodies.push(p - q); }
    }
    at = end;
  }
  return { sections, bodies, imported };
}

// Class and namespace names declared in each folder of src/, to place a function by its name.
function ownerFolders() {
  const owners = new Map();
  const walk = (dir) => {
    for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
      const p = path.join(dir, e.name);
      if (e.isDirectory()) walk(p);
      else if (/\.(h|cpp)$/.test(e.name)) {
        const folder = path.relative(root, dir).split(path.sep).slice(0, 2).join('/');
        for (const m of fs.readFileSync(p, 'utf8').matchAll(/^\s*(?:class|struct|namespace|enum class)\s+(\w+)/gm))
          if (!owners.has(m[1])) owners.set(m[1], folder);
      }
    }
  };
  walk(path.join(root, 'src'));
  return owners;
}

// "std::__2::vector<int>::assign<int*>(int*, int*)" -> ["std", "__2", "vector", "assign"]
function qualifiedName(raw) {
  let s = raw.replace(/\\([0-9a-f]{2})/g, (_, h) => String.fromCharCode(parseInt(h, 16)))
    .replace(/\(anonymous namespace\)/g, '(anon)');
  let out = '', depth = 0;
  for (const c of s) {
    if (c === '<') depth++;
    else if (c === '>') depth = Math.max(0, depth - 1);
    else if (depth === 0) out += c;
  }
  out = out.replace(/\(anon\)/g, 'anon');
  const cut = out.indexOf('(');
  if (cut >= 0) out = out.slice(0, cut);
  const words = out.trim().split(/\s+/);
  return words[words.length - 1].split('::');
}

function folderOf(name, owners) {
  const parts = qualifiedName(name);
  const first = parts[0];
  if (first === 'std') return 'libc++';
  if (first === 'nlohmann') return 'nlohmann json';
  if (first === 'fmt') return 'fmt';
  if (first === 'emscripten' || /^_?(embind|emval)/.test(first)) return 'embind';
  if (first === 'anon') return 'file-local functions (src/)';
  if (parts.length === 1) return owners.has(first) ? owners.get(first) : 'libc and runtime';
  return owners.get(first) || 'other';
}

function wasmReport(wasmDir) {
  const wasm = path.join(wasmDir, 'game.wasm');
  if (!fs.existsSync(wasm)) return;
  const { sections, bodies, imported } = wasmLayout(fs.readFileSync(wasm));
  console.log(`game.wasm by section (KiB, raw):`);
  for (const s of sections.sort((a, b) => b.size - a.size)) console.log(`${kb(s.size)}  ${s.name}`);
  const symbols = path.join(wasmDir, 'game.js.symbols');
  if (!fs.existsSync(symbols)) return;
  const names = new Map();
  for (const line of fs.readFileSync(symbols, 'utf8').split('\n')) {
    const i = line.indexOf(':');
    if (i > 0) names.set(Number(line.slice(0, i)), line.slice(i + 1));
  }
  const owners = ownerFolders();
  const byFolder = new Map();
  bodies.forEach((size, i) => {
    const folder = folderOf(names.get(imported + i) || '', owners);
    byFolder.set(folder, (byFolder.get(folder) || 0) + size);
  });
  console.log(`game.wasm code by source folder (KiB, raw):`);
  for (const [folder, size] of [...byFolder].sort((a, b) => b[1] - a[1])) console.log(`${kb(size)}  ${folder}`);
}

// --- the whole page --------------------------------------------------------------------------
export function sizeReport(outDir, { core, audio, later = [], wasmDir }) {
  const groups = new Map();
  for (const f of [...core.filter((x) => x !== './'), 'index.html', ...Object.values(audio).flat(), 'sw.js', ...later]) {
    const m = f.match(/^(assets\/[^/]+|text|fonts|src)\//);
    const group = m ? m[1] : f.replace(/^.*\./, '*.');
    const g = groups.get(group) || { files: 0, raw: 0, wire: 0 };
    g.files++;
    g.raw += fs.statSync(path.join(outDir, f)).size;
    g.wire += wireSize(outDir, f);
    groups.set(group, g);
  }
  console.log('size report (KiB; wire = brotli where the build compresses, as served):');
  console.log('     raw     wire  files  kind');
  for (const [group, g] of [...groups].sort((a, b) => b[1].wire - a[1].wire))
    console.log(`${kb(g.raw)} ${kb(g.wire)} ${String(g.files).padStart(5)}  ${group}`);
  const coreWire = core.reduce((n, f) => n + wireSize(outDir, f), 0) + wireSize(outDir, 'sw.js');
  for (const [format, files] of Object.entries(audio)) {
    const total = coreWire + files.reduce((n, f) => n + wireSize(outDir, f), 0);
    console.log(`offline in ${format}: ${kb(total).trim()} KiB on the wire (target 1024 KiB)`);
  }
  const laterWire = later.reduce((n, f) => n + wireSize(outDir, f), 0);
  console.log(`cached when first used (app icons): ${kb(laterWire).trim()} KiB`);
  wasmReport(wasmDir);
}

// Assembles the playable page: host files, the game module, fonts, generated assets, the offline
// worker, precompressed copies, and a size report. Usage: node tools/web/build_dist.mjs WASM_DIR OUT_DIR
import { execFile, execFileSync } from 'node:child_process';
import os from 'node:os';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import * as esbuild from 'esbuild';
import { fileURLToPath } from 'node:url';
import { sizeReport } from './size_report.mjs';
import { adsOptions, withAds } from './ads_page.mjs';
import { buildVersion, listFiles, stampFiles, writeWorker } from './offline_worker.mjs';
import { firstMenuIcons, firstMenuNames, firstMenuTexts } from './first_menu.mjs';
import { byClass, sheetFiles, splitSheet, wholeSheet } from './split_styles.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const [wasmDir = 'build/wasm', outDir = 'build/dist'] = process.argv.slice(2).map((p) => path.resolve(root, p));

function copy(from, to) {
  fs.mkdirSync(path.dirname(to), { recursive: true });
  fs.copyFileSync(from, to);
}

// "U+0000-00FF, U+0131" -> whether a code point is in it; and code points back to that form.
function parseRange(text) {
  const spans = text.split(',').map((s) => s.trim().replace(/^U\+/i, '').split('-').map((h) => parseInt(h, 16)));
  return (c) => spans.some(([lo, hi = lo]) => c >= lo && c <= hi);
}
function formatRange(points) {
  const out = [];
  for (let i = 0; i < points.length; i++) {
    let j = i;
    while (j + 1 < points.length && points[j + 1] === points[j] + 1) j++;
    const hex = (c) => c.toString(16).toUpperCase().padStart(4, '0');
    out.push(j > i ? `U+${hex(points[i])}-${hex(points[j])}` : `U+${hex(points[i])}`);
    i = j;
  }
  return out.join(', ');
}
// A font file cut to the given characters, with all its layout (kerning, ligatures), by fonttools'
// pyftsubset (scripts/setup.sh installs it), under a family name of its own: the face's licence
// reserves its name for the unmodified font. The whole file where fonttools is missing.
const cutFamily = 'Blackthorn Titles';
function subsetFont(from, points, to) {
  fs.mkdirSync(path.dirname(to), { recursive: true });
  let subset;
  try {
    subset = execFileSync('sh', ['-c', 'command -v pyftsubset'], { encoding: 'utf8' }).trim();
  } catch {
    console.log('pyftsubset not found: the menu\'s face is the whole face (scripts/setup.sh installs fonttools)');
    fs.copyFileSync(from, to);
    return;
  }
  execFileSync(subset, [from, `--unicodes=${points.map((c) => c.toString(16)).join(',')}`, '--layout-features=*',
    '--name-IDs=0,1,2,3,4,5,6,13,14', '--flavor=woff2', `--output-file=${to}`], { stdio: ['ignore', 'ignore', 'inherit'] });
  // The Python that runs pyftsubset is the one that has fonttools.
  const python = fs.readFileSync(subset, 'utf8').split('\n')[0].replace(/^#!\s*/, '').split(/\s+/);
  execFileSync(python[0], [...python.slice(1), path.join(root, 'tools/web/rename_face.py'), to, cutFamily], { stdio: ['ignore', 'ignore', 'inherit'] });
}

fs.rmSync(outDir, { recursive: true, force: true });
fs.mkdirSync(outDir, { recursive: true });

copy(path.join(root, 'web/manifest.webmanifest'), path.join(outDir, 'manifest.webmanifest'));
// A publisher id in the environment turns the ad network on (tools/web/ads_page.mjs).
const ads = adsOptions();
// The page without its comments, which are for who reads the source.
fs.writeFileSync(path.join(outDir, 'index.html'), withAds(fs.readFileSync(path.join(root, 'web/index.html'), 'utf8')
  .replace(/\s*<!--[\s\S]*?-->/g, ''), ads));
if (ads) console.log(`adverts: the web games ad placement API for ${ads.client}${ads.test ? ' in test mode' : ''}`);
const styleDir = path.join(root, 'web/styles');
const sheets = sheetFiles(styleDir);
// The sheet in two (tools/web/split_styles.mjs): style.css, what the splash, the first menu and
// the page's own notices can use, which the page waits for; and screens.css, the rest, which the
// page loads once the menu is up and before it shows anything else.
const textDir = path.join(root, 'src/text/lang');
{
  const names = await firstMenuNames(wasmDir, path.join(textDir, 'en.json'));
  for (const f of fs.readdirSync(path.join(root, 'web/src')).filter((n) => n.endsWith('.js')))
    for (const m of fs.readFileSync(path.join(root, 'web/src', f), 'utf8').matchAll(/nodeName\(\w+, '([^']+)'\)/g)) names.add(m[1]);
  const { first, rest, counts } = splitSheet(wholeSheet(styleDir), names);
  fs.writeFileSync(path.join(outDir, 'style.css'), byClass(first));
  fs.writeFileSync(path.join(outDir, 'screens.css'), byClass(rest));
  console.log(`style sheets: ${counts.first} rules before the menu, ${counts.rest} after it, ${counts.both} of them in both`);
}
// The page's modules as one file under the name of the one the page loads: a return visit then
// reads and runs one script instead of a graph of thirteen; and what the menu does without
// (sound, adverts, sharing: web/src/services.js), which the page imports after it. The game's
// module stays a file of its own; workers are their own scripts and are copied as they are.
{
  const built = await esbuild.build({
    entryPoints: ['host.js', 'services.js'].map((f) => path.join(root, 'web/src', f)),
    bundle: true,
    splitting: true,
    format: 'esm',
    target: 'es2022',
    minify: true,
    external: ['../game.js', './wasm_start.js'],
    outdir: path.join(outDir, 'src'),
    metafile: true,
    logLevel: 'warning',
  });
  // A module shared by the two would be a third file, which the menu would wait for a round trip.
  const outputs = Object.keys(built.metafile.outputs).map((f) => path.basename(f));
  if (outputs.length !== 2) throw new Error(`the page's scripts came out as ${outputs.join(', ')}: a module is shared by the menu's and the later ones`);
}
// The script that starts the game module's compile from the page's head is its own file (with
// the language guess it shares with the page's script), and so is each worker: minified (both
// come before the menu on a first visit).
for (const f of fs.readdirSync(path.join(root, 'web/src')).filter((n) => n.endsWith('_worker.js') || n === 'wasm_start.js')) {
  await esbuild.build({
    entryPoints: [path.join(root, 'web/src', f)],
    bundle: true,
    format: f === 'wasm_start.js' ? 'esm' : undefined,
    target: 'es2022',
    minify: true,
    outfile: path.join(outDir, 'src', f),
    logLevel: 'warning',
  });
}
copy(path.join(wasmDir, 'game.wasm'), path.join(outDir, 'game.wasm'));
// The module's glue as emscripten writes it keeps its local names (8.9 -> 6.7 KiB brotli with
// them shortened); it builds no code from text, so no name is looked up by its spelling.
await esbuild.build({
  entryPoints: [path.join(wasmDir, 'game.js')],
  format: 'esm',
  target: 'es2022',
  minify: true,
  outfile: path.join(outDir, 'game.js'),
  logLevel: 'warning',
});
// Draws the page into a picture for the screen share; loaded only when a share needs it.
copy(path.join(root, 'node_modules/html-to-image/dist/html-to-image.js'), path.join(outDir, 'vendor/html-to-image.js'));

// The text tables, one file per language, without the blanks of the source; the base (ru.json)
// is built into game.wasm and needs no file.
fs.mkdirSync(path.join(outDir, 'text'), { recursive: true });
for (const f of fs.readdirSync(textDir).filter((n) => n.endsWith('.json') && n !== 'ru.json').sort())
  fs.writeFileSync(path.join(outDir, 'text', f), JSON.stringify(JSON.parse(fs.readFileSync(path.join(textDir, f), 'utf8'))));

// The title face as the base sheet declares it (a file per script), and the menu's face: only the
// characters that the splash and the first menu set in it (`--menu-title-font`), in every
// language, cut from those files, so that the menu comes with its titles for a third of the bytes.
const fontDir = path.join(root, 'node_modules/@fontsource/playfair-display/files');
{
  const faces = [...fs.readFileSync(path.join(styleDir, 'base.css'), 'utf8').matchAll(/@font-face\s*\{([^}]*)\}/g)]
    .map((m) => m[1]).filter((rule) => /font-family:\s*"Playfair Display"/.test(rule))
    .map((rule) => ({ file: rule.match(/url\(fonts\/([^)]+)\)/)[1], range: parseRange(rule.match(/unicode-range:([^;]+)/)[1]) }));
  for (const { file } of faces) copy(path.join(fontDir, file), path.join(outDir, 'fonts', file));
  const css = sheets.map((f) => fs.readFileSync(path.join(styleDir, f), 'utf8')).join('\n');
  const names = new Set();
  for (const [, selector, body] of css.matchAll(/([^{}]+)\{([^{}]*)\}/g))
    if (body.includes('var(--menu-title-font)')) for (const m of selector.matchAll(/\[data-node="([^"]+)"\]/g)) names.add(m[1]);
  const languages = Object.fromEntries(fs.readdirSync(textDir).filter((n) => n.endsWith('.json')).sort()
    .map((n) => [n.slice(0, -5), n === 'ru.json' ? null : path.join(textDir, n)]));
  const texts = await firstMenuTexts(wasmDir, languages, names);
  for (const m of fs.readFileSync(path.join(root, 'web/index.html'), 'utf8').matchAll(/class="splash-title">([^<]*)</g)) texts.push(m[1]);
  const wanted = new Set([...texts.join('')].map((c) => c.codePointAt(0)));
  const rules = [];
  for (const { file, range } of faces) {
    const points = [...wanted].filter((c) => range(c)).sort((a, b) => a - b);
    if (points.length === 0) continue;
    const name = file.replace('playfair-display-', 'menu-titles-');
    subsetFont(path.join(fontDir, file), points, path.join(outDir, 'fonts', name));
    rules.push(`@font-face { font-family: "${cutFamily}"; font-weight: 700; font-display: swap; src: url(fonts/${name}) format("woff2"); unicode-range: ${formatRange(points)}; }`);
  }
  fs.appendFileSync(path.join(outDir, 'style.css'), '\n/* The menu\'s title face, written by the page build. */\n' + rules.join('\n') + '\n');
  console.log(`the menu's title face: ${wanted.size} characters of ${names.size} widgets and the splash`);
}

execFileSync(process.execPath, [path.join(root, 'tools/assets/generate.mjs'), path.join(outDir, 'assets')], { stdio: 'inherit' });

// The menu's own icons come with the menu: the asset list, which the page has before the menu,
// carries the first menu's icons themselves, so the menu is drawn with them on a slow network
// instead of with empty slots that fill a round trip later (each a request of its own).
{
  const list = path.join(outDir, 'assets/manifest.json');
  const manifest = JSON.parse(fs.readFileSync(list, 'utf8'));
  const icons = (await firstMenuIcons(wasmDir, path.join(textDir, 'en.json'))).filter((id) => /\.svg$/.test(manifest.pictures[id] ?? ''));
  for (const id of icons) {
    const svg = fs.readFileSync(path.join(outDir, 'assets', manifest.pictures[id]), 'utf8');
    manifest.pictures[id] = 'data:image/svg+xml,' + encodeURIComponent(svg.trim());
  }
  fs.writeFileSync(list, JSON.stringify(manifest));
  console.log(`the first menu's icons, in the asset list: ${icons.length}`);
}

// The splash's house and the tab's icon come in the page itself: the splash is whole as soon as
// the page is read, and the request it took goes to the game's files (a host that speaks HTTP/1.1
// opens six at a time).
{
  const page = path.join(outDir, 'index.html');
  const icon = 'data:image/svg+xml,' + encodeURIComponent(fs.readFileSync(path.join(outDir, 'assets/app/icon.svg'), 'utf8').trim());
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace(/(<img class="splash-house" src=|<link rel="icon" href=)"assets\/app\/icon\.svg"/g, `$1"${icon}"`));
}

// The splash's bar counts the bytes of the start's downloads; a compressed response does not
// say how many bytes it unpacks to, so the page is told their sizes.
{
  const start = ['game.wasm', 'assets/manifest.json', ...fs.readdirSync(path.join(outDir, 'text')).map((f) => `text/${f}`)];
  const sizes = Object.fromEntries(start.map((f) => [f, fs.statSync(path.join(outDir, f)).size]));
  const page = path.join(outDir, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('data-bytes="{}"', `data-bytes='${JSON.stringify(sizes)}'`));
}

// Every text of the page carries the build it belongs to; then the offline worker, which knows
// every file of this build by its content.
stampFiles(outDir, buildVersion(outDir));
const { version, core, audio, later } = writeWorker(outDir, path.join(root, 'web/sw.js'));
const files = listFiles(outDir).filter((f) => f !== 'sw.js');

// Precompressed copies beside every text, SVG and wasm file, as a static host would serve them.
const compressible = /\.(html|js|mjs|css|json|webmanifest|svg|wasm|txt)$/;
const written = listFiles(outDir).filter((f) => compressible.test(f));
for (const f of written) {
  const data = fs.readFileSync(path.join(outDir, f));
  fs.writeFileSync(path.join(outDir, f + '.br'), zlib.brotliCompressSync(data, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length },
  }));
}
// The gzip copies by zopfli, which writes plain gzip about 6 % smaller than zlib's best: a host
// that sends only gzip then sends the whole game offline in under 1 MiB. zlib where it is missing.
const zopfli = (() => {
  try {
    execFileSync('zopfli', ['-h'], { stdio: 'ignore' });
    return true;
  } catch (e) {
    return e.status !== undefined && e.code !== 'ENOENT';
  }
})();
if (!zopfli) console.log('zopfli not found: gzip copies by zlib (scripts/setup.sh installs it)');
const lanes = Math.min(8, os.cpus().length);
await Promise.all(Array.from({ length: lanes }, async (_, lane) => {
  for (let i = lane; i < written.length; i += lanes) {
    const file = path.join(outDir, written[i]);
    if (!zopfli) {
      fs.writeFileSync(file + '.gz', zlib.gzipSync(fs.readFileSync(file), { level: 9 }));
      continue;
    }
    await new Promise((resolve, reject) => execFile('zopfli', ['--i5', '--gzip', file], (err) => (err ? reject(err) : resolve())));
  }
}));
console.log(`page assembled in ${path.relative(root, outDir)} (${files.length + 1} files, ${written.length} compressed, version ${version})`);
sizeReport(outDir, { core, audio, later, wasmDir });

// Draws a contact sheet of every portrait (64 px), icon, badge, mission picture and background, as the browser shows them.
// Usage: node tools/assets/preview.mjs OUT.png [ASSETS_DIR]
// Without ASSETS_DIR the pictures are built in memory; with it, the generated files are read.
import fs from 'node:fs';
import path from 'node:path';
import { launchChromium } from './browser.mjs';
import { buildPictures } from './generate.mjs';
import { palette } from './catalog.mjs';

const [outFile, assetsDir] = process.argv.slice(2);
if (!outFile) {
  console.error('usage: node tools/assets/preview.mjs OUT.png [ASSETS_DIR]');
  process.exit(2);
}

const built = buildPictures();
const svgOf = (id) => (assetsDir
  ? fs.readFileSync(path.join(assetsDir, JSON.parse(fs.readFileSync(path.join(assetsDir, 'manifest.json'), 'utf8')).pictures[id]), 'utf8')
  : built[id].svg);
const uri = (id) => `data:image/svg+xml;base64,${Buffer.from(svgOf(id)).toString('base64')}`;
const ids = Object.keys(built);
const esc = (s) => s.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);
const cell = (id, size, cls = '') => `<figure class="${cls}"><img src="${uri(id)}" width="${size}" height="${size}">`
  + `<figcaption>${esc(id.replace(/^[a-z]+\//, ''))}</figcaption></figure>`;

const html = `<!doctype html><meta charset="utf-8"><style>
body { margin: 0; padding: 12px; background: ${palette.night}; color: ${palette.parchment}; font: 10px sans-serif; width: 1000px; }
h2 { font: 13px serif; margin: 10px 0 6px; }
.grid { display: flex; flex-wrap: wrap; gap: 6px; }
figure { margin: 0; background: ${palette.card}; border-radius: 6px; padding: 4px; text-align: center; }
figure.bg img { width: 117px; height: 253px; object-fit: cover; display: block; }
figcaption { margin-top: 2px; opacity: .75; }
</style>
<h2>Portraits: men</h2><div class="grid">${ids.filter((i) => i.startsWith('portrait/man')).map((i) => cell(i, 64)).join('')}</div>
<h2>Portraits: women</h2><div class="grid">${ids.filter((i) => i.startsWith('portrait/woman')).map((i) => cell(i, 64)).join('')}</div>
<h2>Icons</h2><div class="grid">${ids.filter((i) => i.startsWith('icon/')).map((i) => cell(i, 36)).join('')}</div>
<h2>Icons at 24 px</h2><div class="grid">${ids.filter((i) => i.startsWith('icon/')).map((i) => cell(i, 24)).join('')}</div>
<h2>Difficulty badges at 28 and 56 px</h2><div class="grid">${ids.filter((i) => i.startsWith('badge/')).map((i) => cell(i, 28)).join('')}${ids.filter((i) => i.startsWith('badge/')).map((i) => cell(i, 56)).join('')}</div>
<h2>Missions at 72 px</h2><div class="grid">${ids.filter((i) => i.startsWith('mission/')).map((i) => cell(i, 72)).join('')}</div>
<h2>Missions at 160 px</h2><div class="grid">${ids.filter((i) => i.startsWith('mission/')).map((i) => cell(i, 160)).join('')}</div>
<h2>Backgrounds</h2><div class="grid">${ids.filter((i) => i.startsWith('bg/')).map((i) => cell(i, 117, 'bg')).join('')}</div>`;

const browser = await launchChromium();
try {
  const page = await browser.newPage({ viewport: { width: 1024, height: 800 } });
  await page.setContent(html, { waitUntil: 'load' });
  await page.screenshot({ path: outFile, fullPage: true });
  console.log(`wrote ${outFile}`);
} finally {
  await browser.close();
}

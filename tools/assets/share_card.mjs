// Draws the share card that the share prompt posts: the house at night, the game's name and
// its question, rendered in headless Chromium and written to web/assets/share/Screen.png.
// Run by hand after changing the art: node tools/assets/share_card.mjs
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { backgroundSvgs } from './backgrounds.mjs';
import { launchChromium } from './browser.mjs';
import { committedDir, shareCardFile } from './generate.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const fontFile = path.resolve(here, '../../node_modules/@fontsource/playfair-display/files/playfair-display-latin-700-normal.woff2');
export const card = { width: 1080, height: 1350, title: 'Blackthorn House', line: ' Can you find the killer?' };

export function cardHtml() {
  const font = fs.readFileSync(fontFile).toString('base64');
  const house = Buffer.from(backgroundSvgs['bg/menu']()).toString('base64');
  return `<!doctype html><html><head><meta charset="utf-8"><style>
@font-face { font-family: Title; src: url(data:font/woff2;base64,${font}) format('woff2'); font-weight: 700; }
html, body { margin: 0; width: ${card.width}px; height: ${card.height}px; overflow: hidden; background: #0f0d16; }
.card { position: relative; width: 100%; height: 100%; background: url(data:image/svg+xml;base64,${house}) center bottom / cover no-repeat; }
.text { position: absolute; top: 120px; left: 0; right: 0; text-align: center; color: #f3e9d2; font-family: Title, serif; }
h1 { margin: 0; font-size: 118px; font-weight: 700; letter-spacing: 1px; text-shadow: 0 6px 30px #000; }
p { margin: 36px 0 0; font-size: 60px; font-weight: 700; color: #e8b45a; white-space: pre; text-shadow: 0 4px 20px #000; }
</style></head><body><div class="card"><div class="text"><h1>${card.title}</h1><p>${card.line}</p></div></div></body></html>`;
}

async function main() {
  const browser = await launchChromium();
  try {
    // Drawn at 1080 x 1350 and saved at two thirds of that: sharp on a phone, light in the offline copy.
    const page = await browser.newPage({ viewport: { width: card.width, height: card.height }, deviceScaleFactor: 2 / 3 });
    await page.setContent(cardHtml());
    await page.evaluate(() => document.fonts.ready);
    const out = path.join(committedDir, shareCardFile);
    fs.mkdirSync(path.dirname(out), { recursive: true });
    // 128 colours with dithering look the same at a phone's size and take about a third of the bytes.
    const shot = out + '.full.png';
    await page.screenshot({ path: shot, type: 'png' });
    execFileSync('ffmpeg', ['-hide_banner', '-loglevel', 'error', '-nostdin', '-y', '-i', shot, '-vf',
      'split[a][b];[a]palettegen=max_colors=128[p];[b][p]paletteuse=dither=sierra2_4a', '-fflags', '+bitexact', out]);
    fs.rmSync(shot);
    console.log(`share card: ${path.relative(process.cwd(), out)} (${Math.round(fs.statSync(out).size / 1024)} KB)`);
  } finally {
    await browser.close();
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) await main();

// Writes the game's pictures, the committed sounds and manifest.json into OUT_DIR.
// Usage: node tools/assets/generate.mjs OUT_DIR
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { Resvg } from '@resvg/resvg-js';
import { portraits, icons, drawnIcons, backgrounds, missions, badges, sfx, music, soundFormats } from './catalog.mjs';
import { portraitSvg } from './portraits.mjs';
import { iconSvg } from './icons.mjs';
import { roundPaths } from './svg_path.mjs';
import { backgroundSvgs } from './backgrounds.mjs';
import { missionSvg } from './missions.mjs';
import { drawnIconSvgs, badgeSvgs } from './marks.mjs';
import { appIconSvg } from './app_icon.mjs';
import { otherGames, otherGameSvg } from './other_games.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const committedDir = path.resolve(here, '../../web/assets');

function write(file, data) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, data);
}

// Resvg draws no text here, so system fonts are never loaded: same bytes on every machine.
const png = (svg, width) => new Resvg(svg, { fitTo: { mode: 'width', value: width }, font: { loadSystemFonts: false } })
  .render().asPng();

export function buildPictures() {
  const pictures = {};
  for (const p of [...portraits.man, ...portraits.woman]) pictures[p.id] = { file: p.file, svg: portraitSvg(p) };
  for (const [name, [icon, turns = 0]] of Object.entries(icons)) {
    // Shown at 64 px or less: whole units of the set's 512 (38 % fewer bytes, the menu's own icons
    // among them, which come before the menu).
    pictures[`icon/${name}`] = { file: `icon/${name}.svg`, svg: roundPaths(iconSvg(icon, turns)) };
  }
  for (const name of drawnIcons) pictures[`icon/${name}`] = { file: `icon/${name}.svg`, svg: drawnIconSvgs[name]() };
  for (const id of backgrounds) pictures[id] = { file: `${id}.svg`, svg: backgroundSvgs[id]() };
  missions.forEach((id, i) => { pictures[id] = { file: `${id}.svg`, svg: missionSvg(i) }; });
  for (const id of badges) pictures[id] = { file: `${id}.svg`, svg: badgeSvgs[id]() };
  otherGames.forEach((g, i) => { pictures[g.id] = { file: `${g.id}.svg`, svg: otherGameSvg(g, i) }; });
  return pictures;
}

function copyTree(from, to) {
  if (!fs.existsSync(from)) return;
  for (const entry of fs.readdirSync(from, { withFileTypes: true })) {
    const a = path.join(from, entry.name), b = path.join(to, entry.name);
    if (entry.isDirectory()) copyTree(a, b);
    else { fs.mkdirSync(to, { recursive: true }); fs.copyFileSync(a, b); }
  }
}

// The portraits in one file: a sheet of symbols, one per portrait, so a picture is
// "portraits.svg#man_00". The page puts the sheet into itself once and draws each portrait
// with a <use> of its symbol: every engine then paints just that portrait, clipped to its own
// box at the size it is shown (a view into a whole sheet drawn as an image is painted from the
// whole sheet, slowly, and some engines blur it and show its neighbours). One request instead
// of 48, and one compressed stream.
export const SPRITE = 'portraits.svg';
export const PORTRAIT_SIZE = 704;  // the portraits' own view box

export function portraitSprite(pictures) {
  const cells = Object.entries(pictures).filter(([id]) => id.startsWith('portrait/'));
  const size = PORTRAIT_SIZE;
  const symbols = [], refs = {};
  for (const [id, { svg }] of cells) {
    const name = id.slice('portrait/'.length);
    const open = svg.match(/^<svg[^>]*>/)[0];
    if (!open.includes(`viewBox="0 0 ${size} ${size}"`)) throw new Error(`${id}: not a ${size} px portrait`);
    // Ids are made unique per portrait, so that one portrait's gradient never paints another.
    const inner = svg.slice(open.length, svg.lastIndexOf('</svg>'))
      .replace(/\bid="([^"]+)"/g, `id="${name}-$1"`)
      .replace(/url\(#([^)]+)\)/g, `url(#${name}-$1)`)
      .replace(/href="#([^"]+)"/g, `href="#${name}-$1"`);
    const attrs = open.slice(4, -1).replace(/\s*xmlns="[^"]*"/, '').replace(/\s*viewBox="[^"]*"/, '');
    symbols.push(`<symbol id="${name}" viewBox="0 0 ${size} ${size}"${attrs}>${inner}</symbol>`);
    refs[id] = `${SPRITE}#${name}`;
  }
  const { parts, drawn } = sharedParts(symbols);
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">`
    + `${parts ? `<defs>${parts}</defs>` : ''}${drawn.join('')}</svg>`;
  return { svg, refs, size };
}

// Shapes that several portraits draw alike (the same body, the same hair) are written once, in
// the sheet's <defs>, and each portrait draws them with a <use>: the sheet is less than half as
// long, and a host that only gzips (whose window is 32 KiB) sends two fifths fewer bytes. The
// link is also written in its xlink form, which the screen capture library follows.
export const PART_PREFIX = 'portrait-part-';
function sharedParts(symbols) {
  const shape = /<path [^>]*\/>/g;
  const counts = new Map();
  for (const s of symbols) for (const [p] of s.matchAll(shape)) counts.set(p, (counts.get(p) || 0) + 1);
  const ids = new Map();
  for (const [p, n] of counts) if (n > 1 && p.length >= 200) ids.set(p, PART_PREFIX + ids.size);
  const drawn = symbols.map((s) => s.replace(shape, (p) => (ids.has(p) ? `<use href="#${ids.get(p)}" xlink:href="#${ids.get(p)}"/>` : p)));
  const parts = [...ids].map(([p, id]) => p.replace('<path ', `<path id="${id}" `)).join('');
  return { parts, drawn };
}

export function generate(outDir) {
  const manifest = { pictures: {}, sounds: {}, app: {} };
  const pictures = buildPictures();
  const sprite = portraitSprite(pictures);
  write(path.join(outDir, SPRITE), sprite.svg);
  for (const [id, { file, svg }] of Object.entries(pictures)) {
    if (sprite.refs[id]) {
      manifest.pictures[id] = sprite.refs[id];
      continue;
    }
    write(path.join(outDir, file), svg);
    manifest.pictures[id] = file;
  }

  const icon = appIconSvg(), maskable = appIconSvg({ maskable: true });
  const app = {
    'icon.svg': icon,
    'icon-192.png': png(icon, 192),
    'icon-512.png': png(icon, 512),
    'icon-512-maskable.png': png(maskable, 512),
    'apple-touch-icon.png': png(appIconSvg({ square: true }), 180),
  };
  for (const [name, data] of Object.entries(app)) {
    write(path.join(outDir, 'app', name), data);
    manifest.app[name.replace(/\.[a-z]+$/, '')] = `app/${name}`;
  }

  copyTree(committedDir, outDir);
  const missing = [];
  for (const id of [...sfx, ...music]) {
    const files = soundFormats.map((ext) => `${id}.${ext}`);
    for (const f of files) if (!fs.existsSync(path.join(committedDir, f))) missing.push(f);
    manifest.sounds[id] = files;
  }
  if (missing.length) throw new Error(`missing committed sounds in web/assets: ${missing.join(', ')}`);
  // Pictures the game hands out as files, by the name the game asks for. None is shipped: the
  // share card is drawn on the device (web/src/card.js).
  manifest.files = {};

  write(path.join(outDir, 'manifest.json'), JSON.stringify(manifest, null, 1) + '\n');
  return manifest;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const out = process.argv[2];
  if (!out) {
    console.error('usage: node tools/assets/generate.mjs OUT_DIR');
    process.exit(2);
  }
  const m = generate(path.resolve(out));
  console.log(`assets: ${Object.keys(m.pictures).length} pictures, ${Object.keys(m.sounds).length} sounds -> ${out}`);
}

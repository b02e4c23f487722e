// Checks the asset pipeline end to end: node --test tools/assets/
import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { Resvg } from '@resvg/resvg-js';
import { generate, committedDir, SPRITE, PART_PREFIX } from './generate.mjs';
import { icons, drawnIcons, missions, badges, music, sfx } from './catalog.mjs';
import { headerText, headerPath } from './asset_list.mjs';
import { loudness, probeSeconds } from './audio.mjs';

const hasFfmpeg = spawnSync('ffprobe', ['-version']).status === 0;

function tree(dir, base = dir, out = {}) {
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) tree(p, base, out);
    else out[path.relative(base, p).split(path.sep).join('/')] = fs.readFileSync(p);
  }
  return out;
}

const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'assets-test-'));
const a = path.join(tmp, 'a'), b = path.join(tmp, 'b');
const manifest = generate(a);
generate(b);
const files = tree(a);
test.after(() => fs.rmSync(tmp, { recursive: true, force: true }));

test('two builds give the same bytes, and the manifest lists exactly the files written', () => {
  const other = tree(b);
  assert.deepEqual(Object.keys(other).sort(), Object.keys(files).sort());
  for (const [f, data] of Object.entries(files)) assert.ok(data.equals(other[f]), `${f} differs between builds`);

  const listed = new Set(['manifest.json', ...Object.values(manifest.pictures).map((f) => f.replace(/#.*$/, '')), ...Object.values(manifest.app),
    ...Object.values(manifest.sounds).flat(), ...Object.values(manifest.files)]);
  assert.deepEqual([...listed].sort(), Object.keys(files).sort());
  assert.deepEqual(JSON.parse(files['manifest.json']), manifest);
  for (const id of [...sfx, ...music]) assert.deepEqual(manifest.sounds[id], [`${id}.opus`, `${id}.m4a`]);
  for (const name of [...Object.keys(icons), ...drawnIcons]) assert.equal(manifest.pictures[`icon/${name}`], `icon/${name}.svg`);
  for (const id of ['bg/fon_0', 'bg/fon_1', 'bg/fon_2', 'bg/fon_3', 'bg/fon_4', 'bg/menu']) assert.ok(manifest.pictures[id]);
  for (const id of [...missions, ...badges]) assert.equal(manifest.pictures[id], `${id}.svg`);
  for (let i = 0; i < 4; i++) assert.equal(manifest.pictures[`games/game_${i}`], `games/game_${i}.svg`);
  assert.deepEqual(manifest.files, {}, 'the share card is drawn on the device, not shipped');
  assert.deepEqual(missions, Array.from({ length: 30 }, (_, i) => `mission/m_${String(i).padStart(2, '0')}`));
});

// Mean absolute difference of two renders: near-duplicates sit close to zero.
function difference(p, q) {
  let d = 0;
  for (let k = 0; k < p.length; k++) d += Math.abs(p[k] - q[k]);
  return d / p.length;
}

const render = (id, width) => new Resvg(files[manifest.pictures[id]].toString('utf8'), { fitTo: { mode: 'width', value: width } }).render();

// The portraits as the page shows them: each symbol of the one portrait file drawn on its own
// at 64 px, as a <use> of it draws it.
function portraitThumbs() {
  const svg = files[SPRITE].toString('utf8');
  const symbols = [...svg.matchAll(/<symbol id="([^"]+)" viewBox="0 0 (\d+) \2"([^>]*)>([\s\S]*?)<\/symbol>/g)];
  const parts = svg.match(/^<svg[^>]*>(<defs>[\s\S]*?<\/defs>)?/)[1] || '';  // the shapes portraits share
  assert.ok(parts.length > 0, 'shared shapes are written once');
  const thumbs = new Map();
  for (const [, name, size, attrs, inner] of symbols) {
    const one = `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 ${size} ${size}"${attrs}>`
      + `${parts}${inner}</svg>`;
    const r = new Resvg(one, { fitTo: { mode: 'width', value: 64 } }).render();
    assert.equal(manifest.pictures[`portrait/${name}`], `${SPRITE}#${name}`);
    thumbs.set(`portrait/${name}`, r.pixels);
  }
  return thumbs;
}

test('every picture parses, icons carry a baked light fill, portraits are 24+ a gender and all look different', () => {
  for (const [id, file] of Object.entries(manifest.pictures)) {
    const svg = files[file.replace(/#.*$/, '')].toString('utf8');
    assert.ok(!svg.includes('currentColor'), `${id} uses currentColor`);
    if (!file.includes('#')) new Resvg(svg, { fitTo: { mode: 'width', value: 64 } }).render();
  }
  const thumbs = portraitThumbs();
  const foreign = new RegExp(`\\bid="(?![a-z]+_\\d\\d|${PART_PREFIX}\\d)`);
  assert.ok(!foreign.test(files[SPRITE].toString('utf8')), 'every id in the portrait file is one portrait\'s or a shared shape\'s');
  for (const g of ['man', 'woman']) {
    for (let i = 0; i < 24; i++) assert.ok(thumbs.has(`portrait/${g}_${String(i).padStart(2, '0')}`));
  }
  const ids = [...thumbs.keys()];
  for (let i = 0; i < ids.length; i++) {
    for (let j = i + 1; j < ids.length; j++) {
      assert.ok(difference(thumbs.get(ids[i]), thumbs.get(ids[j])) > 2, `${ids[i]} and ${ids[j]} look alike`);
    }
  }
  const icon = files['icon/house.svg'].toString('utf8');
  assert.match(icon, /fill="#f3e9d2"/);
});

test('mission pictures are small squares that all look different at 72 px', () => {
  const thumbs = missions.map((id) => {
    const svg = files[manifest.pictures[id]].toString('utf8');
    assert.match(svg, /viewBox="0 0 160 160"/, id);
    assert.ok(svg.length < 16 * 1024, `${id} is ${svg.length} bytes`);
    const r = render(id, 72);
    assert.equal(r.height, 72, `${id} is not square`);
    return r.pixels;
  });
  // One template with a different icon on top would come out far closer than this.
  for (let i = 0; i < thumbs.length; i++) {
    for (let j = i + 1; j < thumbs.length; j++) {
      assert.ok(difference(thumbs[i], thumbs[j]) > 5, `${missions[i]} and ${missions[j]} look alike`);
    }
  }
});

test('at 28 px the difficulty badges show one, two and three separate light daggers', () => {
  badges.forEach((id, level) => {
    const { pixels: p, width: w, height: h } = render(id, 28);
    const light = (k) => p[k * 4] > 200 && p[k * 4 + 1] > 190 && p[k * 4 + 2] > 170 && p[k * 4 + 3] > 200;
    const seen = new Uint8Array(w * h);
    let shapes = 0;
    for (let k = 0; k < w * h; k++) {
      if (seen[k] || !light(k)) continue;
      let size = 0;
      const stack = [k];
      seen[k] = 1;
      while (stack.length) {
        const c = stack.pop(), x = c % w, y = (c - x) / w;
        size++;
        for (const [X, Y] of [[x + 1, y], [x - 1, y], [x, y + 1], [x, y - 1]]) {
          const q = Y * w + X;
          if (X >= 0 && Y >= 0 && X < w && Y < h && !seen[q] && light(q)) { seen[q] = 1; stack.push(q); }
        }
      }
      if (size >= 3) shapes++;
    }
    assert.equal(shapes, level + 1, `${id} shows ${shapes} light shapes`);
  });
});

test('the app icons are PNGs of the sizes the web app manifest names', () => {
  for (const [name, size] of [['icon-192', 192], ['icon-512', 512], ['icon-512-maskable', 512]]) {
    const png = files[manifest.app[name]];
    assert.equal(png.toString('latin1', 1, 4), 'PNG');
    assert.equal(png.readUInt32BE(16), size);
    assert.equal(png.readUInt32BE(20), size);
  }
});

test('the header matches the catalogue and the committed music', { skip: !hasFfmpeg && 'needs ffprobe' }, () => {
  const text = fs.readFileSync(headerPath, 'utf8');
  assert.equal(text, headerText(), 'src/scenes/Asset_list.h is stale: run node tools/assets/asset_list.mjs');
  for (const id of text.match(/"[a-z]+\/[a-z_0-9]+"/g).map((s) => s.slice(1, -1))) {
    assert.ok(manifest.pictures[id] || manifest.sounds[id], `${id} is in the header but not in the manifest`);
  }
});

test('sounds are short and quiet, music is 60-90 s near -18 LUFS', { skip: !hasFfmpeg && 'needs ffmpeg' }, () => {
  for (const id of sfx) {
    const f = path.join(committedDir, `${id}.opus`);
    assert.ok(probeSeconds(f) < 1.5, `${id} is too long`);
    assert.ok(loudness(f).truePeak < -3, `${id} is too loud`);
  }
  for (const id of music) {
    const f = path.join(committedDir, `${id}.opus`);
    const s = probeSeconds(f);
    assert.ok(s >= 60 && s <= 90, `${id} lasts ${s} s`);
    const { lufs } = loudness(f);
    assert.ok(Math.abs(lufs + 18) <= 1.5, `${id} is at ${lufs} LUFS`);
  }
});

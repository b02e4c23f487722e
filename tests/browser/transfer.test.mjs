// What the page costs: compressed bytes before the menu is usable and to be fully offline, the
// time to an interactive menu beside the same menu saved as a static page, one sound format per
// browser, and every language offline after the first visit. Figures are printed with their
// targets; they are not pass/fail.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { dist, serve, phone, useStage } from './support.mjs';

const stage = useStage();
const KiB = (n) => (n / 1024).toFixed(1);

// The worker's file lists, as the page build wrote them.
function build() {
  const m = fs.readFileSync(path.join(dist, 'sw.js'), 'utf8').match(/^const BUILD = (.*);$/m);
  return JSON.parse(m[1]);
}

// Every response of a context, page and worker alike, with its body bytes as they came over
// the wire (0 when a cache answered).
function recordTransfers(context) {
  const seen = [];
  context.on('requestfinished', async (r) => {
    const sizes = await r.sizes().catch(() => null);
    const response = await r.response().catch(() => null);
    const fromCache = !response || response.fromServiceWorker() || (sizes && sizes.responseBodySize < 0);
    seen.push({ path: new URL(r.url()).pathname, worker: !!r.serviceWorker(), bytes: fromCache ? 0 : sizes.responseBodySize });
  });
  return seen;
}
const total = (list) => list.reduce((n, r) => n + r.bytes, 0);

async function menuInteractive(page) {
  await page.waitForFunction(() => performance.getEntriesByName('bh-first-tree').length > 0);
  return page.evaluate(() => performance.getEntriesByName('bh-first-tree')[0].startTime);
}

test('bytes before the menu and to be offline, and exactly one sound format', async () => {
  // Before the menu: a first visit, no tap; what the page fetched before it turned to the work
  // it does once the menu is up (the offline copy, the share card).
  let context = await stage.browser.newContext({ viewport: phone, locale: 'en-US', serviceWorkers: 'block' });
  let page = await context.newPage();
  await page.goto(stage.server.url, { waitUntil: 'networkidle' });
  await menuInteractive(page);
  await page.waitForFunction(() => performance.getEntriesByName('bh-after-menu').length > 0);
  const [beforeMenu, menuFiles] = await page.evaluate(() => {
    const after = performance.getEntriesByName('bh-after-menu')[0].startTime;
    const nav = performance.getEntriesByType('navigation')[0];
    const early = performance.getEntriesByType('resource').filter((e) => e.startTime < after);
    return [early.reduce((n, e) => n + (e.transferSize > 0 ? e.encodedBodySize : 0), nav.encodedBodySize), early.length + 1];
  });
  await context.close();

  // Fully offline: a first visit with the worker, one tap (music starts), until the worker's
  // cache holds the whole game in this browser's sound format.
  const { core, audio } = build();
  context = await stage.browser.newContext({ viewport: phone, locale: 'en-US' });
  const seen = recordTransfers(context);
  page = await context.newPage();
  await page.goto(stage.server.url);
  await menuInteractive(page);
  await page.locator('[data-node="miss_pan_open"]').click();
  await page.waitForFunction(() => document.documentElement.dataset.music, null, { timeout: 15000 });
  const format = await page.evaluate(() => document.querySelector('[data-node]') && (document.createElement('audio').canPlayType('audio/ogg; codecs=opus') ? 'opus' : 'm4a'));
  const wanted = core.length + audio[format].length;
  await page.waitForFunction(async (n) => {
    const keys = await caches.keys();
    if (keys.length === 0) return false;
    return (await (await caches.open(keys[0])).keys()).length >= n;
  }, wanted, { timeout: 30000, polling: 250 });
  await page.waitForTimeout(300);
  // The files kept only once used (app icons, the share card the page holds for a share) are
  // not needed to play: counted apart.
  const later = new Set(build().later.map((f) => '/' + f));
  const offline = total(seen.filter((r) => !later.has(r.path)));
  const extra = total(seen.filter((r) => later.has(r.path)));

  const sounds = seen.filter((r) => /^\/assets\/(music|sfx)\//.test(r.path));
  const formats = new Set(sounds.map((r) => path.extname(r.path)));
  assert.deepEqual([...formats], ['.' + format], 'one sound format is fetched, page and worker together');
  assert.ok(sounds.some((r) => r.path.startsWith('/assets/music/')), 'the music came after the tap');
  const appIcons = seen.filter((r) => r.worker && /^\/assets\/app\/icon-\d+/.test(r.path));
  assert.deepEqual(appIcons, [], 'app icons are not in the first precache');
  await context.close();

  console.log(`before the menu is usable: ${KiB(beforeMenu)} KiB compressed in ${menuFiles} files (target <= 250 KiB)`);
  console.log(`the whole game offline (${format}): ${KiB(offline)} KiB compressed (target <= 1024 KiB); `
    + `the share card besides: ${KiB(extra)} KiB`);
});

test('time to an interactive menu beside the same menu as a static page', async () => {
  // The static copy: the menu's own DOM with the same style sheet and pictures, no script.
  let context = await stage.browser.newContext({ viewport: phone, locale: 'en-US', serviceWorkers: 'block' });
  let page = await context.newPage();
  await page.goto(stage.server.url);
  await menuInteractive(page);
  await page.waitForLoadState('networkidle');
  const body = await page.evaluate(() => document.body.innerHTML.replace(/<script[\s\S]*?<\/script>/g, ''));
  const html = await page.evaluate(() => document.documentElement.outerHTML);
  await context.close();
  const head = html.slice(0, html.indexOf('</head>'))
    .replace(/<link rel="(modulepreload|preload|manifest)"[^>]*>/g, '').replace(/<script[\s\S]*?<\/script>/g, '');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'bh-static-'));
  // Copies, not links: the server answers no file whose real place is outside its folder.
  for (const entry of fs.readdirSync(dist)) {
    if (entry !== 'index.html' && !entry.startsWith('index.html.')) fs.cpSync(path.join(dist, entry), path.join(dir, entry), { recursive: true });
  }
  // The mark comes from a file of its own: the page's policy allows no inline script.
  fs.writeFileSync(path.join(dir, 'mark.js'), "performance.mark('bh-first-tree');\n");
  fs.writeFileSync(path.join(dir, 'index.html'), `${head}</head><body>${body}<script src="mark.js"></script></body></html>`);
  // The floor of any menu the game draws: the static copy that also has game.wasm compiled,
  // preloaded from its head as the page does, and runs none of it.
  fs.writeFileSync(path.join(dir, 'floor.js'), "WebAssembly.compileStreaming(fetch('game.wasm')).then(() => performance.mark('bh-first-tree'));\n");
  fs.writeFileSync(path.join(dir, 'floor.html'), `${head}<link rel="preload" href="game.wasm" as="fetch" crossorigin></head>`
    + `<body>${body}<script src="floor.js"></script></body></html>`);
  const still = await serve(dir);

  context = await stage.browser.newContext({ viewport: phone, locale: 'en-US', serviceWorkers: 'block' });
  page = await context.newPage();
  const median = async (url) => {
    const times = [];
    await page.goto(url);  // the first visit fills the HTTP cache; the figure is a return visit
    for (let i = 0; i < 7; i++) {
      await page.goto('about:blank');  // from another page, as a player opens the game
      await page.goto(url);
      times.push(await menuInteractive(page));
    }
    times.sort((x, y) => x - y);
    return times[3];
  };
  const game = await median(stage.server.url + '?seed=1');
  const copy = await median(still.url);
  const floor = await median(still.url + 'floor.html');
  const cold = async (url) => {
    const c = await stage.browser.newContext({ viewport: phone, locale: 'en-US', serviceWorkers: 'block' });
    const p = await c.newPage();
    await p.goto(url);
    const t = await menuInteractive(p);
    await c.close();
    return t;
  };
  const coldGame = await cold(stage.server.url + '?seed=1');
  const coldCopy = await cold(still.url);
  still.close();
  await context.close();
  fs.rmSync(dir, { recursive: true, force: true });
  assert.ok(game > 0 && copy > 0);
  console.log(`menu interactive after navigation, median of 7: game ${game.toFixed(1)} ms, static copy ${copy.toFixed(1)} ms, `
    + `ratio ${(game / copy).toFixed(2)} (target <= 1.5); first visit: ${coldGame.toFixed(1)} ms / ${coldCopy.toFixed(1)} ms; `
    + `the static copy that only compiles game.wasm: ${floor.toFixed(1)} ms, ratio ${(floor / copy).toFixed(2)}`);
});

test('after the first visit every language plays offline', async () => {
  const context = await stage.browser.newContext({ viewport: phone, locale: 'en-US' });
  const page = await context.newPage();
  await page.goto(stage.server.url);
  await menuInteractive(page);
  const { core } = build();
  await page.waitForFunction(async (n) => {
    const keys = await caches.keys();
    return keys.length > 0 && (await (await caches.open(keys[0])).keys()).length >= n;
  }, core.length, { timeout: 30000, polling: 250 });
  await page.reload();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  await menuInteractive(page);
  const rows = (code) => JSON.parse(fs.readFileSync(path.join(dist, 'text', code + '.json'), 'utf8'));
  const names = await page.locator('[data-node="land_btn"]').allTextContents().catch(() => []);
  assert.ok(names.length === 0 || names.length === 16);
  const codes = ['ru', 'en', 'es', 'fr', 'de', 'ind', 'po', 'it', 'tu', 'ua', 'be', 'hi', 'jp', 'ko', 'ar', 'ch'];
  for (let i = 0; i < codes.length; i++) {
    const code = codes[(i + 2) % codes.length];  // ends on English, where it began
    await page.locator('[data-node="land_btn_open"]').click();
    await page.locator('[data-node="land_btn"]').nth(codes.indexOf(code)).click();
    await page.waitForFunction((c) => localStorage.getItem('Land') === c, code);
    const expected = code === 'ru' ? null : rows(code).loc_plus['11'];
    if (expected) await page.locator('[data-node="miss_pan_open"]', { hasText: expected.trim() }).waitFor({ timeout: 5000 });
    else await page.locator('[data-node="land_txt"]', { hasText: 'Русский' }).waitFor();
  }
  await context.close();
});

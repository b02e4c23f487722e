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

// Where the game's start goes: its page's marks, and when game.wasm and the table had come.
const steps = [['script runs', 'bh-start'], ['game.wasm here', 'game.wasm'], ['table here', 'text/en.json'],
  ['compiled', 'bh-wasm'], ['module', 'bh-loaded'], ['table read', 'bh-table'], ['menu scene', 'bh-scene'],
  ['batch', 'bh-batch'], ['menu drawn', 'bh-first-tree']];
function startSteps(page) {
  return page.evaluate((steps) => {
    const at = (name) => performance.getEntriesByName(name)[0]
      ?? performance.getEntriesByType('resource').find((e) => e.name.endsWith('/' + name));
    return steps.map(([, name]) => { const e = at(name); return e ? (e.responseEnd ?? e.startTime) : NaN; });
  }, steps);
}

test('bytes before the menu and to be offline, and exactly one sound format', async () => {
  // Before the menu: a first visit, no tap; what the page fetched before it turned to the work
  // it does once the menu is up (the offline copy, the panels built ahead, the other screens'
  // styles and services). One house (the menu's background is the house's: 1-3 KiB).
  let context = await stage.browser.newContext({ viewport: phone, locale: 'en-US', serviceWorkers: 'block' });
  let page = await context.newPage();
  await page.goto(stage.server.url + '?seed=1', { waitUntil: 'networkidle' });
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
  // cache holds the whole game in this browser's sound format; from a host that sends brotli
  // and from one that sends only gzip. The share card is drawn on the device: no file of it.
  const offline = async (url) => {
    const { core, audio } = build();
    const c = await stage.browser.newContext({ viewport: phone, locale: 'en-US' });
    const seen = recordTransfers(c);
    const p = await c.newPage();
    await p.goto(url);
    await menuInteractive(p);
    await p.locator('[data-node="miss_pan_open"]').click();
    await p.waitForFunction(() => document.documentElement.dataset.music, null, { timeout: 15000 });
    const format = await p.evaluate(() => (document.createElement('audio').canPlayType('audio/ogg; codecs=opus') ? 'opus' : 'm4a'));
    const wanted = core.length + audio[format].length;
    await p.waitForFunction(async (n) => {
      const keys = await caches.keys();
      if (keys.length === 0) return false;
      return (await (await caches.open(keys[0])).keys()).length >= n;
    }, wanted, { timeout: 30000, polling: 250 });
    await p.waitForTimeout(300);
    await c.close();
    // The files kept only once used (the app icons) are not needed to play: counted apart.
    const later = new Set(build().later.map((f) => '/' + f));
    const sounds = seen.filter((r) => /^\/assets\/(music|sfx)\//.test(r.path));
    assert.deepEqual([...new Set(sounds.map((r) => path.extname(r.path)))], ['.' + format], 'one sound format is fetched, page and worker together');
    assert.ok(sounds.some((r) => r.path.startsWith('/assets/music/')), 'the music came after the tap');
    assert.deepEqual(seen.filter((r) => r.worker && /^\/assets\/app\/icon-\d+/.test(r.path)), [], 'app icons are not in the first precache');
    return { format, bytes: total(seen.filter((r) => !later.has(r.path))), extra: total(seen.filter((r) => later.has(r.path))) };
  };
  const brotli = await offline(stage.server.url);
  const gzipHost = await serve(dist, 0, { BH_ENCODINGS: 'gzip' });
  const gzip = await offline(gzipHost.url);
  gzipHost.close();

  console.log(`before the menu is usable: ${KiB(beforeMenu)} KiB compressed in ${menuFiles} files (target <= 170 KB, ${KiB(170000)} KiB)`);
  console.log(`the whole game offline (${brotli.format}), the share card counted (drawn on the device: no bytes): `
    + `${KiB(brotli.bytes)} KiB from a brotli host, ${KiB(gzip.bytes)} KiB from a gzip-only host (target <= 1024 KiB from either); `
    + `app icons besides: ${KiB(brotli.extra)} KiB`);
});

// A phone on a slow network, as Chromium's DevTools calls it "Slow 4G": 1.44 Mbit/s down,
// 675 kbit/s up, 562.5 ms added to every request; and its processor four times slower.
const slow4g = { offline: false, latency: 562.5, downloadThroughput: 180000, uploadThroughput: 84375 };
const runs = Number(process.env.BH_START_RUNS || 7);
const spread = (times) => {
  const v = [...times].sort((x, y) => x - y);
  return { median: v[Math.floor(v.length / 2)], min: v[0], max: v[v.length - 1] };
};

test('time to an interactive menu beside the same menu as a static page', async () => {
  // The static copy: the menu's own DOM with the same style sheet and pictures, no script.
  let context = await stage.browser.newContext({ viewport: phone, locale: 'en-US', serviceWorkers: 'block' });
  let page = await context.newPage();
  await page.goto(stage.server.url);
  await menuInteractive(page);
  await page.waitForLoadState('networkidle');
  // The menu as it is first drawn: the mission map, which the page builds while it is idle after
  // the menu, stays out (hidden, and not built at all when the menu is first drawn).
  const body = await page.evaluate(() => {
    const copy = document.body.cloneNode(true);
    copy.querySelector('[data-node="miss_pan"][hidden]')?.replaceChildren();
    return copy.innerHTML.replace(/<script[\s\S]*?<\/script>/g, '');
  });
  const html = await page.evaluate(() => document.documentElement.outerHTML);
  await context.close();
  // Its head: the first menu's style sheet, without the other screens' (which the page loads after it).
  const head = html.slice(0, html.indexOf('</head>'))
    .replace(/<link rel="(modulepreload|preload|manifest)"[^>]*>/g, '').replace(/<link[^>]*href="screens\.css"[^>]*>/g, '')
    .replace(/<script[\s\S]*?<\/script>/g, '');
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
  const pages = [
    { name: 'the game', url: stage.server.url + '?seed=1' },
    { name: 'static copy', url: still.url },
    { name: 'static copy with game.wasm compiled', url: still.url + 'floor.html' },
  ];

  // A return visit: each page in a context of its own, visited once to fill its HTTP cache, then
  // from another page, as a player opens the game again; the three in turn, run by run.
  const back = [];
  back.steps = [];
  for (const p of pages) {
    const c = await stage.browser.newContext({ viewport: phone, locale: 'en-US', serviceWorkers: 'block' });
    const pg = await c.newPage();
    await pg.goto(p.url);
    await menuInteractive(pg);
    back.push({ context: c, page: pg, times: [] });
  }
  for (let r = 0; r < runs; r++) {
    for (let i = 0; i < pages.length; i++) {
      const { page: pg, times } = back[i];
      await pg.goto('about:blank');
      await pg.goto(pages[i].url);
      times.push(await menuInteractive(pg));
      if (i === 0) back.steps.push(await startSteps(pg));
    }
  }
  for (const b of back) await b.context.close();

  // A first visit on a phone: an empty cache, Slow 4G and the processor slowed four times.
  const first = pages.map(() => []);
  first.steps = [];
  for (let r = 0; r < runs; r++) {
    for (let i = 0; i < pages.length; i++) {
      const c = await stage.browser.newContext({ viewport: phone, locale: 'en-US', serviceWorkers: 'block' });
      const pg = await c.newPage();
      const cdp = await c.newCDPSession(pg);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', slow4g);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
      await pg.goto(pages[i].url, { timeout: 60000 });
      first[i].push(await menuInteractive(pg));
      if (i === 0) first.steps.push(await startSteps(pg));
      await c.close();
    }
  }
  still.close();
  fs.rmSync(dir, { recursive: true, force: true });

  const load = os.loadavg().map((x) => x.toFixed(1)).join(' ');
  console.log(`menu interactive after navigation (ms; median [min-max] of ${runs}, the three pages in turn); `
    + `load average ${load} on ${os.cpus().length} cores`);
  const report = (title, sets) => {
    const copy = spread(sets[1]).median;
    console.log(title);
    sets.forEach((times, i) => {
      const s = spread(times);
      const ratio = i === 1 ? '' : `  ratio ${(s.median / copy).toFixed(2)}${i === 0 ? ' (target <= 1.5)' : ''}`;
      console.log(`  ${pages[i].name.padEnd(38)} ${s.median.toFixed(1).padStart(7)} [${s.min.toFixed(1)}-${s.max.toFixed(1)}]${ratio}`);
    });
  };
  const stepLine = (runs) => '  the game\'s start, medians (ms): ' + steps.map(([label], k) => `${label} ${spread(runs.map((r) => r[k])).median.toFixed(1)}`).join(' · ');
  report('return visit:', back.map((b) => b.times));
  console.log(stepLine(back.steps));
  report('first visit, Slow 4G and 4x CPU:', first);
  console.log(stepLine(first.steps));
  assert.ok(back.every((b) => b.times.every((t) => t > 0)));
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

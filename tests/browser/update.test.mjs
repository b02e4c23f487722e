// A new build deployed while the game is installed: every start shows one build whole, and the
// new one is taken at the next start.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { dist, launch, phone, root, serve } from './support.mjs';
import { listFiles, stampOf, writeWorker } from '../../tools/web/offline_worker.mjs';

const top = fs.mkdtempSync(path.join(os.tmpdir(), 'bh-update-'));
after(() => fs.rmSync(top, { recursive: true, force: true }));

// Build B: build A with another stamp in every text, compressed copies dropped (the server
// would send A's), and its own worker.
function makeBuildB(a, b) {
  fs.cpSync(a, b, { recursive: true });
  const stampA = stampOf(fs.readFileSync(path.join(a, 'index.html'), 'utf8'));
  for (const f of listFiles(b)) {
    const p = path.join(b, f);
    if (/\.(br|gz)$/.test(f)) fs.rmSync(p);
    else if (/\.(m?js|css)$/.test(f) && f !== 'sw.js') fs.writeFileSync(p, fs.readFileSync(p, 'utf8').replace(`build ${stampA}`, 'build B'));
  }
  for (const f of listFiles(b).filter((x) => x.endsWith('.html'))) {
    const p = path.join(b, f);
    fs.writeFileSync(p, fs.readFileSync(p, 'utf8').replace(`content="${stampA}"`, 'content="B"'));
  }
  return { stampA, worker: writeWorker(b, path.join(root, 'web/sw.js')) };
}

// What one start of the page loaded: each page, script and style sheet's stamp, and the wasm.
function recorder(page) {
  let seen = [];
  page.on('framenavigated', (f) => { if (f === page.mainFrame()) seen = []; });
  page.on('response', async (r) => {
    const file = new URL(r.url()).pathname.slice(1) || 'index.html';
    if (!/\.(html|m?js|css|wasm)$|^index\.html$/.test(file) || file === 'sw.js' || r.status() !== 200) return;
    const list = seen;
    try {
      const body = await r.body();
      list.push({ file, stamp: file.endsWith('.wasm') ? createHash('sha256').update(body).digest('hex').slice(0, 16) : stampOf(body.toString()) });
    } catch (e) { /* the page moved on */ }
  });
  return () => seen;
}

test('a new build under a controlled page is taken whole on the next start', async () => {
  const site = path.join(top, 'site');
  const buildB = path.join(top, 'b');
  fs.cpSync(dist, site, { recursive: true });
  const { stampA, worker: workerB } = makeBuildB(dist, buildB);
  const wasmA = createHash('sha256').update(fs.readFileSync(path.join(dist, 'game.wasm'))).digest('hex').slice(0, 16);
  const stampsOf = (build) => (build === 'A' ? { text: stampA, wasm: wasmA } : { text: 'B', wasm: workerB.hashes['game.wasm'] });
  // One start is one build: every text's stamp, and the wasm, of the same build.
  const oneBuild = (loaded) => {
    assert.ok(loaded.some((l) => l.file === 'game.js'), 'the start loaded the game: ' + JSON.stringify(loaded));
    for (const build of ['A', 'B']) {
      const s = stampsOf(build);
      if (loaded.every((l) => l.stamp === (l.file.endsWith('.wasm') ? s.wasm : s.text))) return build;
    }
    assert.fail('a start of two builds: ' + JSON.stringify(loaded));
  };

  const server = await serve(site);
  const browser = await launch();
  try {
    const context = await browser.newContext({ viewport: phone });
    await context.addInitScript(() => { if (localStorage.getItem('Land') === null) localStorage.setItem('Land', 'en'); });
    // The page's own requests go on while it asks the new worker to take over (its icon comes
    // at its load): here a few of them at once, so that one reaches the old worker as it stops,
    // which can leave the takeover pending, and every start must still finish.
    await context.addInitScript(() => {
      if (!('ServiceWorker' in self)) return;
      const post = ServiceWorker.prototype.postMessage;
      ServiceWorker.prototype.postMessage = function (message, ...rest) {
        post.call(this, message, ...rest);
        if (message && message.activate) for (let i = 0; i < 20; i++) setTimeout(() => fetch(`assets/app/icon.svg?${i}`).catch(() => {}), i * 3);
      };
    });
    const page = await context.newPage();
    const loaded = recorder(page);
    const start = async () => {
      await page.locator('[data-node="shop_iap_medal"]').waitFor();
      await page.waitForTimeout(300);
      return oneBuild(loaded());
    };
    await page.goto(server.url);
    assert.equal(await start(), 'A');
    // The worker of A installs after the menu; the next start is served by it.
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await page.reload();
    assert.equal(await start(), 'A');
    assert.ok(await page.evaluate(() => !!navigator.serviceWorker.controller));

    // B is deployed; the browser's HTTP cache still holds A's files for five minutes.
    fs.cpSync(buildB, site, { recursive: true, force: true });
    for (const f of listFiles(site)) if (/\.(br|gz)$/.test(f)) fs.rmSync(path.join(site, f));
    const builds = [];
    // A busy machine installs the worker of B more slowly: up to 20 starts, ended by the first of B.
    for (let i = 0; i < 20 && builds.at(-1) !== 'B'; i++) {
      await page.reload();
      builds.push(await start());
      await page.waitForTimeout(1500);  // time for the worker of B to install
    }
    assert.equal(builds.at(-1), 'B', 'the new build is taken: ' + builds.join(' '));
    assert.equal(builds[0], 'A', 'a start under the old worker is the old build whole');
    await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
    await context.close();
  } finally {
    await browser.close();
    server.close();
  }
});

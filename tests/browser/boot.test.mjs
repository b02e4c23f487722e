// The page starts, the menu's button opens mission 1, and the house is the same for a seed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { shot, phone, desktop, useStage, skipGuide } from './support.mjs';

const stage = useStage();

async function openGame(context, query) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(stage.server.url + query);
  await page.locator('[data-node="miss_pan_open"]').click();
  await page.locator('[data-node^="miss_proxy["] [data-node="button"]').first().click();
  // The first game greets the player with the rules and a welcome over the first murder.
  await page.locator('[data-node="info_win"]').waitFor();
  while (await page.locator('[data-node="info_win"], [data-node="detect_win"]').count())
    await page.locator('[data-node="info_win"], [data-node="detect_win"]').last().locator('[data-node="close"]').click();
  await page.locator('[data-node="wiki_close"]').click();
  await skipGuide(page);
  // The house's panel is hidden until asked for; its portraits' pictures are made while the
  // page is idle before, so that its first showing only shows them.
  const early = () => page.$$eval('[data-node="all_sus_pan"] [data-node="avatar_im"]', (els) => els.map((e) => {
    const img = e.querySelector('img[src]');
    return Boolean(img && img.complete && img.naturalWidth > 0);
  }));
  assert.ok((await early()).length > 0, 'the panel is built with the game');
  await page.waitForFunction(() => [...document.querySelectorAll('[data-node="all_sus_pan"] [data-node="avatar_im"]')]
    .every((e) => e.querySelector('img[src]')?.complete), null, { timeout: 5000 });
  assert.ok(await page.locator('[data-node="all_sus_pan"]').isHidden(), 'the list is still hidden');
  assert.ok((await early()).every(Boolean), 'every portrait is ready before the list first shows');
  await page.locator('[data-node="main_sus_btn"]').click();
  await page.locator('[data-node="all_sus_pan"]:visible').waitFor();
  return { page, errors };
}

async function house(page) {
  const cards = page.locator('[data-node^="suspect_all["]');
  const n = await cards.count();
  const people = [];
  for (let i = 0; i < n; i++) {
    const card = cards.nth(i);
    people.push({
      name: await card.locator('[data-node="name_txt"]').textContent(),
      portrait: await card.locator('[data-node="avatar_im"]').getAttribute('data-picture'),
      drawn: await card.locator('[data-node="avatar_im"] img:not([hidden])').getAttribute('src'),
    });
  }
  return people;
}

test('mission 1 shows eight people with portraits and names, and music after the first tap', async () => {
  const context = await stage.browser.newContext({ viewport: phone });
  const { page, errors } = await openGame(context, '?seed=7');
  const people = await house(page);
  assert.equal(people.length, 8);
  for (const p of people) {
    assert.match(p.name, /^\S+ \S+$/);
    assert.match(p.portrait, /^portrait\/(man|woman)_\d\d$/);
    assert.match(p.drawn, /^data:image\/svg\+xml/, 'a picture made in the page');
  }
  assert.equal(new Set(people.map((p) => p.portrait)).size, 8, 'no two people share a portrait');
  // Every portrait is its own symbol of the one sheet, with the shapes it shares with others,
  // and is really drawn.
  const drawn = await page.evaluate(async () => {
    const parse = (text) => new DOMParser().parseFromString(text, 'image/svg+xml');
    const sheet = parse(await (await fetch('assets/portraits.svg')).text());
    const paths = (root) => [...root.getElementsByTagName('path')].map((x) => x.getAttribute('d'));
    return [...document.querySelectorAll('[data-node="all_sus_pan"] [data-node="avatar_im"]')].map((b) => {
      const img = b.querySelector('img:not([hidden])');
      const r = img.getBoundingClientRect();
      const own = parse(decodeURIComponent(img.src.slice(img.src.indexOf(',') + 1)));
      const symbol = sheet.getElementById(b.dataset.picture.slice('portrait/'.length));
      const shared = [...symbol.getElementsByTagName('use')].map((u) => u.getAttribute('href').slice(1));
      return {
        picture: b.dataset.picture,
        shapes: paths(symbol).every((d) => paths(own).includes(d)) && shared.every((id) => own.getElementById(id)),
        shown: img.complete && img.naturalWidth > 0 && r.width > 20 && r.height > 20,
      };
    });
  });
  assert.equal(drawn.length, 8);
  for (const d of drawn) assert.deepEqual([d.shapes, d.shown], [true, true], `${d.picture}: its symbol's shapes and the shared ones, drawn`);
  await page.waitForFunction(() => document.documentElement.dataset.music, null, { timeout: 10000 });
  assert.match(await page.evaluate(() => document.documentElement.dataset.music), /^music\//);
  await shot(page, 'game-phone');
  await page.setViewportSize(desktop);
  await shot(page, 'game-desktop');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the same seed gives the same house; no seed gives another', async () => {
  // Each visit a new player: the game plays in one tab of a profile at a time.
  const visit = async (query) => {
    const context = await stage.browser.newContext({ viewport: phone });
    const people = await house((await openGame(context, query)).page);
    await context.close();
    return people;
  };
  const a = await visit('?seed=7');
  const b = await visit('?seed=7');
  assert.deepEqual(a, b);
  const c = await visit('');
  const d = await visit('');
  assert.ok(JSON.stringify(c) !== JSON.stringify(a) || JSON.stringify(d) !== JSON.stringify(a), 'random seeds differ');
});

test('the record is stored in the page storage before the game loads', async () => {
  const context = await stage.browser.newContext({ viewport: phone });
  const { page } = await openGame(context, '?seed=3');
  const saved = JSON.parse(await page.evaluate(() => localStorage.getItem('Save')));
  assert.equal(saved.miss_rezult.length, 30);
  assert.deepEqual(saved.skill_eff, [1, 1, 1, 1, 1]);
  // A record damaged while the game is closed does not stop the page: it starts, and the
  // damaged text is kept. (Leaving the game stores the record, so damage it from another page.)
  await page.goto(stage.server.url + 'manifest.webmanifest');
  await page.evaluate(() => localStorage.setItem('Save', '{"medal": 12, "miss_rezult": "oops"'));
  await page.goto(stage.server.url);
  await page.locator('[data-node="miss_pan_open"]').waitFor();
  assert.equal(await page.evaluate(() => localStorage.getItem('Save_broken')), '{"medal": 12, "miss_rezult": "oops"');
  await context.close();
});

test('once loaded, the game starts again without the network', async () => {
  const context = await stage.browser.newContext({ viewport: phone });
  const page = await context.newPage();
  await page.goto(stage.server.url);
  await page.locator('[data-node="miss_pan_open"]').waitFor();
  await page.evaluate(() => navigator.serviceWorker.ready);
  // Wait until the worker has every file of this build in its cache.
  await page.waitForFunction(async () => (await caches.keys()).length > 0 && navigator.serviceWorker.controller !== null, null, { timeout: 15000 }).catch(() => {});
  await page.reload();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  await page.locator('[data-node="miss_pan_open"]').waitFor({ timeout: 10000 });
  assert.ok(await page.locator('[data-node="miss_pan_open"] img').first().evaluate((i) => i.complete));
  const manifest = await page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
  assert.equal(manifest.display, 'standalone');
  await context.close();
});

test('going to the background stores the record; coming back stores nothing', async () => {
  const context = await stage.browser.newContext({ viewport: phone });
  const page = await context.newPage();
  await page.goto(stage.server.url + '?seed=2');
  await page.locator('[data-node="miss_pan_open"]').click();
  await page.locator('[data-node^="miss_proxy["] [data-node="button"]').first().click();
  await page.locator('[data-node="info_win"]').waitFor();
  // The game stores at its own steps too; a marker shows that hiding the page writes the record.
  await page.evaluate(() => localStorage.setItem('Save', '{"marker":1}'));
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  assert.equal(await page.evaluate(() => JSON.parse(localStorage.getItem('Save')).start_message), true);
  await page.evaluate(() => localStorage.setItem('Save', '{"marker":1}'));
  await setHidden(false);
  assert.equal(await page.evaluate(() => localStorage.getItem('Save')), '{"marker":1}');
  await context.close();
});

test('a storage that refuses every write leaves the game playable', async () => {
  const context = await stage.browser.newContext({ viewport: phone });
  await context.addInitScript(() => {
    Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(stage.server.url + '?seed=5');
  // The player is told first that progress cannot be saved.
  await page.locator('[data-node="info_win"] [data-node="close"]').click();
  await page.locator('[data-node="miss_pan_open"]').click();
  await page.locator('[data-node^="miss_proxy["] [data-node="button"]').first().click();
  await page.locator('[data-node="main_day_txt"]').waitFor();
  await page.locator('[data-node="info_win"]').waitFor();
  assert.equal(await page.evaluate(() => localStorage.length), 0, 'nothing could be written');
  assert.deepEqual(errors, []);
  await context.close();
});

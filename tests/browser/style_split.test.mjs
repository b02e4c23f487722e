// The page's style sheet comes in two (the first menu's, then the rest once the menu is up):
// every screen looks exactly as under the whole sheet, the first menu needs nothing of the
// second, and a tap that comes before the second waits for it rather than show a screen
// without its styles.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { dist, root, phone, useStage, skipGuide } from './support.mjs';
import { node } from './game.mjs';
import { byClass, wholeSheet } from '../../tools/web/split_styles.mjs';

const stage = useStage();

// The whole sheet as one file, with the menu's title face the build writes into the first.
const menuFace = fs.readFileSync(path.join(dist, 'style.css'), 'utf8').split("/* The menu's title face, written by the page build. */")[1];
const whole = byClass(wholeSheet(path.join(root, 'web/styles'))) + '\n' + menuFace;

// A page of seed 1 in English; `sheets`: 'split' as built, or 'whole' (the whole sheet in the
// first's place, the second empty).
async function open(sheets, viewport = phone) {
  const context = await stage.browser.newContext({ viewport, reducedMotion: 'reduce', serviceWorkers: 'block' });
  await context.addInitScript(() => { if (localStorage.getItem('Land') === null) localStorage.setItem('Land', 'en'); });
  if (sheets === 'whole') {
    await context.route(/\/style\.css$/, (r) => r.fulfill({ contentType: 'text/css', body: whole }));
    await context.route(/\/screens\.css$/, (r) => r.fulfill({ contentType: 'text/css', body: '' }));
  }
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(`${stage.server.url}?seed=1`);
  await page.waitForFunction(() => performance.getEntriesByName('bh-first-tree').length > 0);
  return { context, page, errors };
}

// Every element's computed style and its ::before and ::after, in document order, once the
// labels are fitted and the pictures placed: of the elements drawn on the screen (a hidden one
// is compared where a screen shows it).
async function looks(page) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(r, 300)))));
  return page.evaluate(() => [...document.body.querySelectorAll('*')].filter((el) => el.checkVisibility()).map((el) => {
    const name = `${el.tagName.toLowerCase()}${el.dataset.node ? ' ' + el.dataset.node : ''}`;
    const style = (pseudo) => {
      const s = getComputedStyle(el, pseudo);
      if (pseudo && s.content === 'none') return '';  // no box
      return [...s].sort().map((p) => `${p}:${s.getPropertyValue(p)}`).join(';');  // custom properties come in no set order
    };
    return { name, style: [style(null), style('::before'), style('::after')].join('|') };
  }));
}

function sameLooks(got, want, where) {
  assert.equal(got.length, want.length, `${where}: the same elements`);
  for (let i = 0; i < want.length; i++) {
    if (got[i].style === want[i].style) continue;
    const parts = (style) => style.split('|').flatMap((part, k) => part.split(';').map((d) => ['', '::before ', '::after '][k] + d));
    const a = parts(got[i].style), b = parts(want[i].style);
    const only = (x, y) => x.filter((d) => !y.includes(d)).slice(0, 6).join('; ');
    assert.fail(`${where}: ${want[i].name} (element ${i}) has ${only(a, b)} instead of ${only(b, a)}`);
  }
}

// The screens a player meets first, in the order a first game meets them.
const windows = '[data-node="detect_win"], [data-node="info_win"]';
const walk = [
  ['the menu', async () => {}],
  ['the case of the day', async (page) => { await node(page, 'daily_btn').click(); await node(page, 'daily_pan').waitFor(); }],
  ['the languages', async (page) => {
    await page.keyboard.press('Escape');
    await node(page, 'daily_pan').waitFor({ state: 'hidden' });
    await node(page, 'land_btn_open').click();
    await node(page, 'land_pan').waitFor();
  }],
  ['the mission map', async (page) => {
    await page.keyboard.press('Escape');
    await node(page, 'land_pan').waitFor({ state: 'hidden' });
    await node(page, 'miss_pan_open').click();
    await node(page, 'miss_pan').waitFor();
  }],
  ['the first murder', async (page) => {
    await page.locator('[data-node="miss_proxy[0]"] [data-node="button"]').click();
    await page.locator('[data-node="detect_win"]').first().waitFor();
  }],
  ['the rules book', async (page) => {
    while (await page.locator(windows).count()) await page.locator(windows).last().locator('[data-node="close"]').click();
    await node(page, 'wiki_close').waitFor();
  }],
  ['the game', async (page) => {
    await node(page, 'wiki_close').click();
    await skipGuide(page);
  }],
  ['the suspect list', async (page) => {
    await node(page, 'main_sus_btn').click();
    await node(page, 'all_sus_pan').waitFor();
  }],
];

test('every screen looks as under the whole sheet, held upright and sideways', async () => {
  for (const viewport of [phone, { width: 844, height: 390 }]) {
    const seen = {};
    for (const sheets of ['split', 'whole']) {
      const { context, page, errors } = await open(sheets, viewport);
      for (const [where, reach] of walk) {
        await reach(page);
        (seen[where] ||= []).push(await looks(page));
      }
      assert.deepEqual(errors, []);
      await context.close();
    }
    for (const [where] of walk) sameLooks(seen[where][0], seen[where][1], `${where} at ${viewport.width}x${viewport.height}`);
  }
});

test('the first menu is whole without the second sheet, and a tap waits for it', async () => {
  const full = await open('whole');
  const want = await looks(full.page);
  await full.context.close();

  // The second sheet held back: the menu is drawn as it will look, and a tap shows nothing yet.
  const context = await stage.browser.newContext({ viewport: phone, reducedMotion: 'reduce', serviceWorkers: 'block' });
  await context.addInitScript(() => { if (localStorage.getItem('Land') === null) localStorage.setItem('Land', 'en'); });
  let release;
  const held = new Promise((r) => { release = r; });
  await context.route(/\/screens\.css$/, async (r) => { await held; await r.continue(); });
  const page = await context.newPage();
  await page.goto(`${stage.server.url}?seed=1`);
  await page.waitForFunction(() => performance.getEntriesByName('bh-first-tree').length > 0);
  sameLooks(await looks(page), want, 'the first menu before the second sheet');
  await node(page, 'miss_pan_open').click();
  await page.waitForTimeout(300);
  assert.equal(await node(page, 'miss_pan').isVisible(), false, 'the map waits for its styles');
  assert.equal(await page.evaluate(() => window.bhTiming.presses.length), 0, 'the tap is not taken yet');
  release();
  await node(page, 'miss_pan').waitFor();
  assert.ok(await page.evaluate(() => [...document.styleSheets].some((s) => /screens\.css$/.test(s.href || ''))));
  await context.close();
});

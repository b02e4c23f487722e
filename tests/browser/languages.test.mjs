// Languages in the page: the first start follows the browser's languages, the list changes
// the language, Arabic runs right to left, and the rules book turns its pages.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { dist, serve, shot, phone, useStage } from './support.mjs';

const stage = useStage();

const text = (page, node) => page.locator(`[data-node="${node}"]`).first().textContent();

test('the first start speaks the browser language, and the list changes it', async () => {
  const context = await stage.browser.newContext({ viewport: phone, locale: 'de-DE' });
  const page = await context.newPage();
  await page.goto(stage.server.url);
  await page.locator('[data-node="miss_pan_open"]').waitFor();
  assert.equal(await text(page, 'land_txt'), 'Deutsche');
  assert.equal(await page.evaluate(() => localStorage.getItem('Land')), 'de');
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');

  await page.locator('[data-node="land_btn_open"]').click();
  assert.equal(await page.locator('[data-node="land_btn"]').count(), 16);
  await shot(page, 'languages-phone');
  await page.locator('[data-node="land_btn"]', { hasText: 'العربية' }).click();
  await page.locator('[data-node="land_txt"]', { hasText: 'العربية' }).waitFor();
  assert.equal(await page.evaluate(() => document.documentElement.dir), 'rtl');
  assert.equal(await page.evaluate(() => localStorage.getItem('Land')), 'ar');
  await shot(page, 'menu-ar-phone');

  await page.locator('[data-node="land_btn_open"]').click();
  await page.locator('[data-node="land_btn"]', { hasText: 'English' }).click();
  await page.locator('[data-node="land_txt"]', { hasText: 'English' }).waitFor();
  assert.equal(await page.evaluate(() => document.documentElement.dir), 'ltr');
  assert.equal(await text(page, 'miss_pan_open'), 'INVESTIGATIONS');
  await context.close();
});

for (const land of ['en', 'ru', 'ar', 'jp', 'hi']) {
  test(`the rules book in ${land}`, async () => {
    const context = await stage.browser.newContext({ viewport: phone });
    await context.addInitScript((l) => { if (!localStorage.getItem('Land')) localStorage.setItem('Land', l); }, land);
    const page = await context.newPage();
    await page.goto(stage.server.url);
    await page.locator('[data-node="rules_btn"]').click();
    await page.locator('[data-node="wiki_pan"]:visible').waitFor();
    assert.equal(await text(page, 'wiki_page_txt'), '1/8');
    await page.locator('[data-node="wiki_left"]').click();
    assert.equal(await text(page, 'wiki_page_txt'), '8/8', 'back from the first page is the last');
    await page.locator('[data-node="wiki_right"]').click();
    await page.locator('[data-node="wiki_right"]').click();
    await page.locator('[data-node="wiki_right"]').click();
    assert.equal(await text(page, 'wiki_page_txt'), '3/8');
    // Nothing spills out of the page box: the page scrolls within it instead.
    const fits = await page.evaluate(() => {
      const box = document.querySelector('[data-node="wiki_pages"]').getBoundingClientRect();
      return [...document.querySelectorAll('[data-node="wiki_para_txt"]')]
        .filter((e) => e.offsetParent)
        .every((e) => { const r = e.getBoundingClientRect(); return r.left >= box.left - 1 && r.right <= box.right + 1; });
    });
    assert.ok(fits);
    await shot(page, `rules-${land}-phone`);
    await context.close();
  });
}

// Names of the text tables a page asked for, in order.
function textRequests(page) {
  const asked = [];
  page.on('request', (r) => { const m = new URL(r.url()).pathname.match(/\/text\/([a-z]+\.json)$/); if (m) asked.push(m[1]); });
  return asked;
}

test('the page fetches only the table of its language, with the game', async () => {
  for (const [locale, file] of [['de-DE', 'de.json'], ['pt-BR', 'po.json'], ['nl-NL', 'en.json'], ['ru-RU', null]]) {
    const context = await stage.browser.newContext({ viewport: phone, locale, serviceWorkers: 'block' });
    const page = await context.newPage();
    const asked = textRequests(page);
    await page.goto(stage.server.url);
    await page.locator('[data-node="miss_pan_open"]').waitFor();
    assert.deepEqual(asked, file ? [file] : [], locale);
    await context.close();
  }
});

test('a language change fetches its table and shows it; a table that fails leaves the language as it was', async () => {
  const context = await stage.browser.newContext({ viewport: phone, locale: 'en-US', serviceWorkers: 'block' });
  await context.route('**/text/fr.json', (route) => route.fulfill({ status: 200, contentType: 'application/json', body: '{"wrd": {"15": "Jo' }));
  await context.route('**/text/it.json', (route) => route.fulfill({ status: 404, body: 'not found' }));
  const page = await context.newPage();
  const asked = textRequests(page);
  await page.goto(stage.server.url);
  await page.locator('[data-node="miss_pan_open"]', { hasText: 'INVESTIGATIONS' }).waitFor();
  for (const [name, file] of [['Français', 'fr.json'], ['Italiano', 'it.json']]) {
    await page.locator('[data-node="land_btn_open"]').click();
    await page.locator('[data-node="land_btn"]', { hasText: name }).click();
    await page.waitForFunction((f) => performance.getEntriesByType('resource').some((e) => e.name.endsWith('/text/' + f)), file);
    await page.waitForTimeout(200);
    assert.equal(await text(page, 'miss_pan_open'), 'INVESTIGATIONS', name);
    assert.equal(await text(page, 'land_txt'), 'English');
    assert.equal(await page.evaluate(() => localStorage.getItem('Land')), 'en');
    await page.locator('[data-node="land_close"]').click();
  }
  await page.locator('[data-node="land_btn_open"]').click();
  await page.locator('[data-node="land_btn"]', { hasText: 'Deutsche' }).click();
  await page.locator('[data-node="land_txt"]', { hasText: 'Deutsche' }).waitFor();
  assert.equal(await text(page, 'miss_pan_open'), 'ERMITTLUNGEN');
  assert.deepEqual(asked, ['en.json', 'fr.json', 'it.json', 'de.json']);
  await shot(page, 'menu-de-after-change-phone');
  await context.close();
});

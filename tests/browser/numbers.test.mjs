// Numbers in the page follow the browser's locale: an Arabic locale's decimal separator (U+066B,
// two bytes in UTF-8) shows whole, never cut to a broken glyph.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { shot, phone, desktop, useStage } from './support.mjs';

const stage = useStage();

const sizes = [
  ['phone', phone],
  ['small-phone', { width: 360, height: 740 }],
  ['landscape', { width: 844, height: 390 }],
  ['desktop', desktop],
];

for (const [locale, land, separator] of [['ar-EG', 'ar', '\u066B'], ['en-GB', 'en', '.'], ['de-DE', 'de', ',']]) {
  test(`a ${locale} page shows 1500 medals as 1${separator}5K`, async () => {
    const context = await stage.browser.newContext({ viewport: phone, locale });
    await context.addInitScript(([code]) => {
      if (localStorage.getItem('Land') === null) {
        localStorage.setItem('Land', code);
        localStorage.setItem('Save', JSON.stringify({ medal: 1500, key: 2 }));
      }
    }, [land]);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(stage.server.url);
    const medals = page.locator('[data-node="shop_iap_medal"]');
    // The page learns the locale's separator once the menu is up; the label follows it then.
    await page.waitForFunction((want) => document.querySelector('[data-node="shop_iap_medal"]')?.textContent === want,
      `1${separator}5K`, { timeout: 5000 }).catch(() => {});
    assert.equal(await medals.textContent(), `1${separator}5K`);
    assert.ok(!(await medals.textContent()).includes('\uFFFD'));
    if (locale === 'ar-EG') {
      for (const [name, size] of sizes) {
        await page.setViewportSize(size);
        await shot(page, `numbers-menu-ar-${name}`);
      }
    }
    assert.deepEqual(errors, []);
    await context.close();
  });
}

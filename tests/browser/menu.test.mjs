// The menu in the page: a first start, the mission map, an upgrade bought with medals from the
// stored record and read back, the own-game unlock and the exchange, and the phone layout.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { dist, serve, launch, shot, phone, desktop } from './support.mjs';

let server, browser;
before(async () => {
  server = await serve(dist);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.close();
});

const node = (page, name) => page.locator(`[data-node="${name}"]`).first();
const text = (page, name) => node(page, name).textContent();
const stored = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('Save')));
const mission = (page, n) => page.locator(`[data-node="miss_proxy[${n}]"] > [data-node="button"]`);

function record(fields) {
  return JSON.stringify({ miss_rezult: Array(30).fill(0), skill_eff: [1, 1, 1, 1, 1], key: 0, medal: 0, ...fields });
}

// A page whose storage holds `items` when it first loads; later loads keep what the game wrote.
async function open(items, query = '?seed=4') {
  const context = await browser.newContext({ viewport: phone });
  await context.addInitScript((it) => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    for (const [k, v] of Object.entries(it)) localStorage.setItem(k, v);
  }, items);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(server.url + query);
  await node(page, 'miss_pan_open').waitFor();
  return { context, page, errors };
}

test('a first start: the menu, then the map with mission 1 open and 2 to 30 locked', async () => {
  const context = await browser.newContext({ viewport: phone, locale: 'en-US' });
  const page = await context.newPage();
  await page.goto(server.url + '?seed=2');
  await node(page, 'miss_pan_open').waitFor();
  assert.equal(await text(page, 'miss_pan_open'), 'INVESTIGATIONS');
  assert.equal(await text(page, 'shop_iap_medal'), '0');
  assert.equal(await text(page, 'shop_iap_key'), '0');
  assert.equal(await text(page, 'pl_game_price_txt'), '150');
  const saved = await stored(page);
  assert.deepEqual(saved.miss_rezult, Array(30).fill(0));

  await node(page, 'miss_pan_open').click();
  await node(page, 'miss_pan').waitFor();
  assert.equal(await text(page, 'miss_pan_stars_all'), '0/90');
  assert.equal(await page.locator('[data-node^="miss_proxy["]').count(), 30);
  // A locked mission tells assistive technology it cannot be used, as it tells the eye.
  const state = await page.$$eval('[data-node^="miss_proxy["] > [data-node="button"]', (buttons) =>
    buttons.map((b) => ({ off: b.classList.contains('off'), lock: !b.querySelector('[data-node="locked"]').hidden,
      disabled: b.getAttribute('aria-disabled') === 'true' })));
  assert.deepEqual(state[0], { off: false, lock: false, disabled: false });
  for (let i = 1; i < 30; i++) assert.deepEqual(state[i], { off: true, lock: true, disabled: true }, `mission ${i + 1}`);
  assert.equal(await page.locator('[data-node^="stars["] img.tinted').count(), 90, 'no star earned yet');

  // A locked mission does nothing; the first one starts the game with the record stored.
  await mission(page, 1).click({ force: true });
  assert.equal(await page.evaluate(() => document.body.dataset.scene), 'Main');
  await mission(page, 0).click();
  await page.waitForFunction(() => document.body.dataset.scene === 'Game');
  await context.close();
});

test('a stored record draws its stars and locks', async () => {
  const { context, page, errors } = await open({ Land: 'en', Save: record({ miss_rezult: [3, 1, ...Array(28).fill(0)], key: 7, medal: 1500 }) });
  await node(page, 'miss_pan_open').click();
  assert.equal(await text(page, 'miss_pan_stars_all'), '4/90');
  assert.equal(await text(page, 'miss_pan_medal'), '1.5K');
  assert.equal(await text(page, 'miss_pan_key'), '7');
  const tinted = (n) => page.locator(`[data-node="miss_proxy[${n}]"] [data-node^="stars["] img.tinted`).count();
  assert.equal(await tinted(0), 0);
  assert.equal(await tinted(1), 2);
  assert.equal(await mission(page, 2).evaluate((b) => b.classList.contains('off')), false, 'mission 3 is open');
  assert.equal(await mission(page, 3).evaluate((b) => b.classList.contains('off')), true, 'mission 4 is locked');
  assert.notEqual(await mission(page, 2).getAttribute('aria-disabled'), 'true');
  assert.equal(await mission(page, 3).getAttribute('aria-disabled'), 'true');
  assert.deepEqual(errors, []);
  await context.close();
});

test('an upgrade bought with stored medals is stored and read back', async () => {
  const { context, page, errors } = await open({ Land: 'en', Save: record({ medal: 100 }) });
  await node(page, 'up_skill_open').click();
  await node(page, 'up_skill_pan').waitFor();
  assert.equal(await text(page, 'up_skill_medal'), '100');
  await node(page, 'plus_but[0]').click();
  await node(page, 'plus_but[0]').click();
  await node(page, 'plus_but[4]').click();
  assert.equal(await text(page, 'skill_eff_txt[0]'), '102%');
  assert.equal(await text(page, 'skill_eff_txt[4]'), '101%');
  assert.equal(await text(page, 'up_skill_medal'), '0');
  await node(page, 'plus_but[2]').click();  // 20 medals, none left: refused
  assert.equal(await text(page, 'skill_eff_txt[2]'), '100%');

  const saved = await stored(page);
  assert.equal(saved.medal, 0);
  assert.deepEqual(saved.skill_eff, [1.02, 1, 1, 1, 1.01]);

  await page.reload();
  await node(page, 'up_skill_open').click();
  assert.equal(await text(page, 'skill_eff_txt[0]'), '102%');
  assert.equal(await text(page, 'shop_iap_medal'), '0');
  assert.deepEqual(errors, []);
  await context.close();
});

test('keys unlock the own game; an exchange before it is kept', async () => {
  const { context, page, errors } = await open({ Land: 'en', Save: record({ key: 150, medal: 60 }) });
  await node(page, 'pl_game_btn').click();
  const offer = page.locator('[data-node="shop_pan"]');
  await offer.waitFor();
  assert.equal(await offer.locator('[data-node="title"]').textContent(), 'OWN GAME');
  assert.equal(await offer.locator('[data-node="price"]').textContent(), '150');
  assert.equal(await offer.locator('[data-node="pl_valut"]').textContent(), '150');
  await offer.locator('[data-node="buy"]').click();
  await offer.waitFor({ state: 'detached' });
  assert.equal((await stored(page)).pl_level_open, true);
  assert.equal(await text(page, 'shop_iap_key'), '0');
  assert.equal(await node(page, 'pl_game_but_price').isHidden(), true);

  await node(page, 'convert_open').click();
  await node(page, 'convert_buy_key').click();
  assert.equal(await text(page, 'convert_pan_key'), '5');
  assert.equal(await text(page, 'convert_pan_medal'), '10');
  assert.equal((await stored(page)).key, 0, 'an exchange waits for the next store');
  await node(page, 'convert_close').click();

  await node(page, 'pl_game_btn').click();
  await node(page, 'pl_game_pan').waitFor();
  const plus = (row) => page.locator(`[data-node="${row}"] [data-node="plus"]`);
  for (let i = 0; i < 3; i++) await plus('pl_game_crim').click();
  for (let i = 0; i < 25; i++) await plus('pl_game_diff').click();
  assert.equal(await page.locator('[data-node="pl_game_crim"] [data-node="value"]').textContent(), '4');
  assert.equal(await page.locator('[data-node="pl_game_diff"] [data-node="value"]').textContent(), '205%');
  await node(page, 'no_limit').click();
  await node(page, 'pl_game_start').click();
  await page.waitForFunction(() => document.body.dataset.scene === 'Game');
  const saved = await stored(page);
  assert.equal(saved.key, 5);
  assert.equal(saved.medal, 10);
  assert.deepEqual(errors, []);
  await context.close();
});

// What a phone player sees: every button big enough for a thumb, nothing wider than the
// screen, the main actions in the lower half; then pictures of each screen.
for (const land of ['en', 'ru']) {
  test(`the menu's screens on a phone in ${land}`, async () => {
    const save = record({ miss_rezult: [3, 2, 1, ...Array(27).fill(0)], skill_eff: [1.12, 1, 1.51, 1, 1.03], key: 42, medal: 1375 });
    const { context, page, errors } = await open({ Land: land, Save: save });
    const check = async (screen) => {
      const faults = await page.evaluate(() => {
        const out = [];
        for (const b of document.querySelectorAll('.btn')) {
          if (!b.offsetParent) continue;
          const r = b.getBoundingClientRect();
          if (r.height < 44 || r.width < 44) out.push(`${b.dataset.node} is ${r.width.toFixed(0)}x${r.height.toFixed(0)}`);
          if (r.left < -1 || r.right > innerWidth + 1) out.push(`${b.dataset.node} leaves the screen`);
        }
        return out;
      });
      assert.deepEqual(faults, [], screen);
      await shot(page, `menu-${screen}-${land}-phone`);
    };
    await check('main');
    const top = await node(page, 'miss_pan_open').evaluate((e) => e.getBoundingClientRect().top);
    assert.ok(top > phone.height / 2, 'the main actions sit under the thumb');

    await node(page, 'pl_game_btn').click();
    await node(page, 'shop_pan').waitFor();
    await check('offer');
    await node(page, 'shop_pan_close').click();

    await node(page, 'convert_open').click();
    await check('exchange');
    await node(page, 'convert_close').click();

    await node(page, 'miss_pan_open').click();
    await check('map');
    await node(page, 'miss_pan_skills').click();
    await check('upgrades');
    await node(page, 'up_skill_close').click();
    await node(page, 'miss_pan_close').click();

    // Leaving the game stores the record, so change it from another page of the site.
    await page.goto(server.url + 'manifest.webmanifest');
    await page.evaluate(() => {
      const s = JSON.parse(localStorage.getItem('Save'));
      localStorage.setItem('Save', JSON.stringify({ ...s, pl_level_open: true }));
    });
    await page.goto(server.url + '?seed=4');
    await node(page, 'pl_game_btn').click();
    await node(page, 'pl_game_pan').waitFor();
    await node(page, 'no_limit').click();
    await check('own-game');
    assert.deepEqual(errors, []);
    if (land === 'en') {
      await page.setViewportSize(desktop);
      await shot(page, 'menu-own-game-desktop');
    }
    await context.close();
  });
}

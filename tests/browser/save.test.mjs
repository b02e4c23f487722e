// The player's progress in the page's real storage: damaged records, a refusing storage.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { phone, shot, useStage } from './support.mjs';

const stage = useStage();

function record(extra, first = '') {
  const stars = [3, ...Array(29).fill(0)];
  return `{${first}"miss_rezult":[${stars}],"skill_eff":[1,1.25,1,1,1],"key":7,"medal":55,"review_status":0,` +
    `"share_status":0,"inst_status":0,"pl_level_open":true,"start_message":true${extra}}`;
}

// Fills the origin's storage from a page of it that is not the game, then opens the game.
async function storeFirst(page, values, query = '') {
  await page.goto(stage.server.url + 'manifest.webmanifest');
  await page.evaluate((v) => { localStorage.clear(); for (const [k, x] of Object.entries(v)) localStorage.setItem(k, x); }, values);
  await page.goto(stage.server.url + query);
}

test('a lone surrogate in the stored record costs only itself', async () => {
  const context = await stage.browser.newContext({ viewport: phone });
  const cases = [
    ['raw, before the quote that ends its string', record(',"note":"\uD800"')],
    ['raw, ahead of every field', record('', '"note":"\uD800",')],
    ['raw, low half alone', record(',"note":"x\uDC00"')],
    ['escaped', record(',"note":"\\ud800"')],
  ];
  for (const [what, text] of cases) {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await storeFirst(page, { Land: 'en', Save: text });
    await page.locator('[data-node="shop_iap_medal"]').waitFor();
    assert.equal(await page.locator('[data-node="shop_iap_medal"]').textContent(), '55', what);
    assert.equal(await page.locator('[data-node="shop_iap_key"]').textContent(), '7', what);
    const stored = await page.evaluate(() => ({ save: localStorage.getItem('Save'), broken: localStorage.getItem('Save_broken') }));
    assert.ok(stored.broken, `${what}: the damaged text is kept aside`);
    const saved = JSON.parse(stored.save);
    assert.equal(saved.medal, 55, what);
    assert.equal(saved.miss_rezult[0], 3, what);
    assert.equal(saved.note, undefined, what);
    assert.deepEqual(errors, [], what);
    await page.close();
  }
  await context.close();
});

test('a storage that refuses writes is told once, in the player\'s language', async () => {
  const context = await stage.browser.newContext({ viewport: phone });
  await context.addInitScript(() => {
    const set = Storage.prototype.setItem;
    set.call(localStorage, 'Land', 'de');
    Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  // Every window that opens is counted by its title, however briefly it stays.
  await page.addInitScript(() => {
    window.bhTitles = [];
    new MutationObserver((list) => {
      for (const m of list)
        for (const n of m.addedNodes)
          if (n.nodeType === 1 && n.dataset.node === 'info_win') {
            queueMicrotask(() => window.bhTitles.push(n.querySelector('[data-node="title"]')?.textContent));
          }
    }).observe(document, { childList: true, subtree: true });
  });
  await page.goto(stage.server.url + '?seed=3');
  const notice = page.locator('[data-node="info_win"]', { hasText: 'Fortschritt nicht gespeichert' });
  await notice.waitFor();
  assert.match(await notice.locator('[data-node="info"]').textContent(), /^Der Fortschritt kann auf diesem Gerät gerade nicht gespeichert werden/);
  await shot(page, 'storage-refused-de');
  await notice.locator('[data-node="close"]').click();
  // More refused stores: starting a mission, leaving it, pausing.
  await page.locator('[data-node="miss_pan_open"]').click();
  await page.locator('[data-node^="miss_proxy["] [data-node="button"]').first().click();
  await page.locator('[data-node="main_day_txt"]').waitFor();
  await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
  await page.waitForTimeout(300);
  const titles = await page.evaluate(() => window.bhTitles);
  assert.equal(titles.filter((t) => t === 'Fortschritt nicht gespeichert').length, 1, titles.join(' | '));
  assert.deepEqual(errors, []);
  await context.close();
});

// Removes what the browser has for tabs to agree, down to `means`.
function browserWith(means) {
  return (m) => {
    if (m !== 'locks') Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined });
    if (m === 'storage') window.BroadcastChannel = undefined;
  };
}

async function openMenu(context, url) {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.goto(url);
  return page;
}

async function buyObservation(page, times) {
  await page.locator('[data-node="up_skill_open"]').click();
  for (let i = 0; i < times; i++) await page.locator('[data-node="plus_but[2]"]').click();
  await page.locator('[data-node="up_skill_close"]').click();
}

const elsewhere = (page) => page.locator('[data-node="tab_elsewhere"]');

for (const means of ['locks', 'broadcast', 'storage']) {
  test(`two tabs on one record never lose a purchase (${means})`, async () => {
    const context = await stage.browser.newContext({ viewport: phone });
    await context.addInitScript(browserWith(means), means);
    const a = await context.newPage();
    a.errors = [];
    a.on('pageerror', (e) => a.errors.push(e.message));
    await storeFirst(a, { Land: 'en', Save: record('').replace('"medal":55', '"medal":100') }, '?seed=1');
    await a.locator('[data-node="shop_iap_medal"]').waitFor();
    await buyObservation(a, 4);  // 80 of the 100 medals
    assert.equal(await a.locator('[data-node="shop_iap_medal"]').textContent(), '20');

    // A second tab says the game is open elsewhere and runs nothing meanwhile.
    const b = await openMenu(context, stage.server.url + '?seed=2');
    await elsewhere(b).waitFor();
    assert.equal(await elsewhere(b).locator('[data-node="title"]').textContent(), 'The game is open in another tab');
    assert.equal(await b.locator('[data-node="shop_iap_medal"]').count(), 0);
    assert.equal(await elsewhere(a).count(), 0, 'the first tab plays on');
    await shot(b, `tabs-elsewhere-${means}`);

    // Playing there hands over: the first tab stores and stops, the second starts from its record.
    await elsewhere(b).locator('[data-node="tab_play_here"]').click();
    await elsewhere(a).waitFor();
    await b.locator('[data-node="shop_iap_medal"]').waitFor();
    assert.equal(await b.locator('[data-node="shop_iap_medal"]').textContent(), '20');
    assert.equal(await a.locator('[data-node="shop_iap_medal"]').count(), 0, 'the first tab shows no game');
    await buyObservation(b, 3);  // only one is paid for
    assert.equal(await b.locator('[data-node="shop_iap_medal"]').textContent(), '0');

    // And back again.
    await elsewhere(a).locator('[data-node="tab_play_here"]').click();
    await elsewhere(b).waitFor();
    await a.locator('[data-node="shop_iap_medal"]').waitFor();
    assert.equal(await a.locator('[data-node="shop_iap_medal"]').textContent(), '0');
    await a.locator('[data-node="up_skill_open"]').click();
    assert.equal(await a.locator('[data-node="skill_eff_txt[2]"]').textContent(), '105%', 'all five purchases');
    const saved = JSON.parse(await a.evaluate(() => localStorage.getItem('Save')));
    assert.equal(saved.medal, 0);
    assert.equal(saved.skill_eff[2], 1.05);
    assert.deepEqual([...a.errors, ...b.errors], []);
    await context.close();
  });
}

test('a tab that finds the record written by someone else stops without storing', async () => {
  const context = await stage.browser.newContext({ viewport: phone });
  const a = await context.newPage();
  await storeFirst(a, { Land: 'ar', Save: record('') });
  await a.locator('[data-node="shop_iap_medal"]').waitFor();
  // A page that does not ask (an older build of the game, say) writes the record.
  const other = await context.newPage();
  await other.goto(stage.server.url + 'manifest.webmanifest');
  await other.evaluate((t) => localStorage.setItem('Save', t), record('').replace('"medal":55', '"medal":9'));
  await elsewhere(a).waitFor();
  assert.equal(await elsewhere(a).locator('[data-node="title"]').textContent(), 'اللعبة مفتوحة في علامة تبويب أخرى');
  await a.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
  assert.equal(JSON.parse(await a.evaluate(() => localStorage.getItem('Save'))).medal, 9, 'what the other wrote stands');
  for (const [name, size] of [['phone', phone], ['landscape', { width: 844, height: 390 }], ['desktop', { width: 1280, height: 800 }]]) {
    await a.setViewportSize(size);
    await shot(a, `tabs-elsewhere-ar-${name}`);
  }
  await context.close();
});

// A busy phone: what tabs tell each other about who plays arrives a second late, so two tabs
// that start together both claim the game before either hears of the other. Each page notes
// the time of its own claim.
function slowTabMessages(means) {
  window.bhClaim = null;
  const noted = (m) => { if (m && m.type === 'here' && window.bhClaim === null) window.bhClaim = { time: m.time, from: m.from }; };
  if (means === 'broadcast') {
    const post = BroadcastChannel.prototype.postMessage;
    BroadcastChannel.prototype.postMessage = function (m) {
      noted(m);
      if (m && m.type === 'here') setTimeout(() => post.call(this, m), 1000);
      else post.call(this, m);
    };
    return;
  }
  const set = Storage.prototype.setItem;
  const remove = Storage.prototype.removeItem;
  let held = 0;
  Storage.prototype.setItem = function (k, v) {
    if (k !== 'bh_tabs' || !v.includes('"type":"here"')) return set.call(this, k, v);
    noted(JSON.parse(v));
    held++;
    setTimeout(() => { set.call(this, k, v); remove.call(this, k); }, 1000);
    return undefined;
  };
  Storage.prototype.removeItem = function (k) {
    if (k === 'bh_tabs' && held > 0) {
      held--;
      return undefined;
    }
    return remove.call(this, k);
  };
}

for (const means of ['broadcast', 'storage']) {
  test(`two tabs starting together without Web Locks: the later one plays, neither writes over the other (${means})`, async () => {
    const context = await stage.browser.newContext({ viewport: phone });
    await context.addInitScript(browserWith(means), means);
    await context.addInitScript(slowTabMessages, means);
    const text = record('').replace('"medal":55', '"medal":100');
    const first = await context.newPage();
    await storeFirst(first, { Land: 'en', Save: text }, '?seed=1');
    await first.close();  // its files are cached now, and nothing of it runs
    const home = await context.newPage();
    await home.goto(stage.server.url + 'manifest.webmanifest');
    await home.evaluate((t) => localStorage.setItem('Save', t), text);

    const a = await context.newPage();
    const b = await context.newPage();
    for (const p of [a, b]) {
      p.errors = [];
      p.on('pageerror', (e) => p.errors.push(e.message));
    }
    const started = a.goto(stage.server.url + '?seed=1');
    await new Promise((resolve) => setTimeout(resolve, 120));
    await Promise.all([started, b.goto(stage.server.url + '?seed=2')]);
    await Promise.all([a, b].map((p) => p.waitForFunction(() => window.bhClaim !== null)));
    // Both claimed before they heard of each other.
    const claims = await Promise.all([a, b].map((p) => p.evaluate(() => window.bhClaim)));
    const later = claims[0].time > claims[1].time || (claims[0].time === claims[1].time && claims[0].from > claims[1].from) ? 0 : 1;
    const [winner, loser] = later === 0 ? [a, b] : [b, a];
    await elsewhere(loser).waitFor({ timeout: 5000 });
    await winner.locator('[data-node="shop_iap_medal"]').waitFor();
    await winner.waitForTimeout(1500);  // every late message has come
    assert.equal(await winner.evaluate(() => window.bhGame.playing()), true, 'the later claim plays');
    assert.equal(await loser.evaluate(() => window.bhGame.playing()), false, 'the earlier one stopped');
    assert.equal(await elsewhere(winner).count(), 0);
    assert.equal(await loser.locator('[data-node="shop_iap_medal"]').count(), 0, 'and shows no game');
    assert.equal(await home.evaluate(() => localStorage.getItem('Save')), text, 'neither wrote over the record as it was');

    // The one that plays changes the record; the one that stopped never writes over it.
    await buyObservation(winner, 2);
    const bought = JSON.parse(await home.evaluate(() => localStorage.getItem('Save')));
    assert.equal(bought.medal, 60);
    await loser.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
    await loser.close();  // its page goes: the page's own leaving stores nothing
    await winner.waitForTimeout(300);
    assert.deepEqual(JSON.parse(await home.evaluate(() => localStorage.getItem('Save'))), bought);
    assert.equal(await winner.evaluate(() => window.bhGame.playing()), true, 'and the other plays on');
    assert.deepEqual([...a.errors, ...b.errors], []);
    await context.close();
  });
}

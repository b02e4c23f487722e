// The prompts that pay keys, the share sheet and the other-games panel, as a player meets them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { shot, useStage } from './support.mjs';
import { node, stored, newPage, newGame, closeAll, arrestUntilWon } from './game.mjs';

const stage = useStage();

// Whether a call comes within the tap, as the iPhone's browsers demand of the share sheet and
// every browser of the clipboard: during the click's own task, with its activation still there.
function watchTaps() {
  window.bhInTap = false;
  addEventListener('click', () => {
    window.bhInTap = true;
    setTimeout(() => { window.bhInTap = false; });
  }, true);
  window.bhTapOf = () => ({ inTap: window.bhInTap, active: navigator.userActivation ? navigator.userActivation.isActive : null });
}

// A stand-in for the phone's share sheet: records what it is handed, and when (with
// `watchTaps` in the page), and stays open until the test closes it.
function stubShareSheet() {
  window.bhShares = [];
  window.bhShareTaps = [];
  navigator.canShare = (data) => Boolean(data && data.files);
  navigator.share = (data) => {
    window.bhShares.push(data);
    window.bhShareTaps.push(window.bhTapOf());
    return new Promise((resolve) => { window.bhCloseSheet = resolve; });
  };
}

// Waits for the page to have made the picture a share hands over: once made, it is kept in the
// page's own file system under its name.
async function pictureMade(page, name) {
  const made = (n) => navigator.storage.getDirectory()
    .then((dir) => dir.getFileHandle(n)).then((h) => h.getFile()).then((f) => f.size > 0, () => false);
  for (const end = Date.now() + 15000; !(await page.evaluate(made, name));) {
    if (Date.now() > end) throw new Error(`no picture ${name} made`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

const shares = (page) => page.evaluate(() => Promise.all(window.bhShares.map(async (d) => {
  const f = d.files && d.files[0];
  const head = f ? Array.from(new Uint8Array(await f.slice(0, 8).arrayBuffer())) : [];
  return { title: d.title, text: d.text, name: f?.name, type: f?.type, size: f?.size ?? 0, head };
})));
const PNG = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];

const won = (missions) => {
  const miss_rezult = Array(30).fill(0);
  for (const m of missions) miss_rezult[m - 1] = 2;
  return miss_rezult;
};

test('mission 8 won: the share prompt above the map pays 30 keys once and shares the picture', async () => {
  const record = { medal: 9000, key: 3, start_message: true, miss_rezult: won([1, 2, 3, 4, 5, 6, 7]) };
  const { context, page, errors } = await newGame(stage, 21, record, '', 8);
  for (const script of [watchTaps, stubShareSheet]) {
    await context.addInitScript(script);
    await page.evaluate(script);
  }
  await closeAll(page);
  await arrestUntilWon(page);

  // The result's own share button: the screen as drawn, made as the button shows, and the
  // sheet opened within the tap, once at a time.
  await pictureMade(page, 'Screen.png');
  await node(page, 'rez_win_share').click();
  await page.waitForFunction(() => window.bhShares.length === 1, null, { timeout: 10000 });
  assert.deepEqual(await page.evaluate(() => window.bhShareTaps[0]), { inTap: true, active: true }, 'the sheet is asked within the tap');
  await node(page, 'rez_win_share').click();
  await page.waitForTimeout(800);
  let sent = await shares(page);
  assert.equal(sent.length, 1, 'a press while the sheet is open does nothing');
  assert.equal(sent[0].name, 'Screen.png');
  assert.equal(sent[0].type, 'image/png');
  assert.deepEqual(sent[0].head, PNG);
  assert.ok(sent[0].size > 5000, `a real picture (${sent[0].size} bytes)`);
  await page.evaluate(() => window.bhCloseSheet());
  await page.waitForTimeout(200);
  await node(page, 'rez_win_share').click();
  await page.waitForFunction(() => window.bhShares.length === 2, null, { timeout: 10000 });
  await page.evaluate(() => window.bhCloseSheet());

  await node(page, 'rez_win_leave').click();
  await node(page, 'miss_pan').waitFor();
  await node(page, 'share_pan').waitFor();
  assert.ok(await node(page, 'share_pan').isVisible(), 'the prompt is not hidden by the map');
  await shot(page, 'prompt-share-phone');
  const keys = (await stored(page)).key;
  await node(page, 'share_pan_share').click();
  assert.equal((await stored(page)).key, keys + 30);
  assert.equal((await stored(page)).share_status, 2);
  await page.locator('[data-node="info_win"]').waitFor();
  await page.waitForFunction(() => window.bhShares.length === 3, null, { timeout: 10000 });
  assert.deepEqual(await page.evaluate(() => window.bhShareTaps), Array(3).fill({ inTap: true, active: true }),
    'every sheet, the card\'s too, asked within its tap');
  sent = await shares(page);
  assert.match(sent[2].name, /^\d{4}-\d{2}-\d{2}-\d{6}\.png$/);
  assert.deepEqual(sent[2].head, PNG);
  assert.equal(sent[2].title, ' Can you find the killer?');
  assert.match(sent[2].text, /detective game on your phone\?\n https:\/\//);
  await page.evaluate(() => window.bhCloseSheet());
  await shot(page, 'prompt-share-thanks-phone');
  // Both files are in the page's own file system: the capture under its one name, the card
  // under the time of its share.
  const kept = await page.evaluate(async () => {
    const dir = await navigator.storage.getDirectory();
    const out = {};
    for await (const [name, handle] of dir.entries()) out[name] = (await handle.getFile()).size;
    return out;
  });
  assert.ok(kept['Screen.png'] > 5000, JSON.stringify(kept));
  assert.equal(kept[sent[2].name], sent[2].size);

  await page.reload();
  await node(page, 'main_menu').waitFor();
  await page.waitForTimeout(300);
  assert.equal(await node(page, 'share_pan').isVisible(), false, 'never offered again');
  assert.equal((await stored(page)).key, keys + 30, 'paid once');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the review question, its two answers and the install prompt', async () => {
  const record = { start_message: true, miss_rezult: won([10, 17]), share_status: 1 };
  const { context, page, errors } = await newPage(stage, 4, record);
  await node(page, 'review_pan_que').waitFor();
  await node(page, 'inst_pan').waitFor();
  await shot(page, 'prompt-install-phone');
  await node(page, 'inst_pan_later').click();
  await shot(page, 'prompt-review-question-phone');
  await node(page, 'review_que_no').click();
  await node(page, 'review_pan_email').waitFor();
  assert.match(await node(page, 'review_pan_email').locator('[data-node="prompt_txt"]').textContent(), /@/);
  await shot(page, 'prompt-review-email-phone');
  await node(page, 'review_email_later').click();
  await page.reload();
  await node(page, 'inst_pan_later').click();
  await node(page, 'review_que_yes').click();
  await node(page, 'review_pan_review').waitFor();
  await shot(page, 'prompt-review-store-phone');
  // The store page opens in a new tab from the tap itself (answered here: the test is offline).
  const asked = [];
  await context.route(/^https:/, (route) => {
    asked.push(route.request().url());
    return route.fulfill({ contentType: 'text/html', body: '<p>store</p>' });
  });
  const [tab] = await Promise.all([context.waitForEvent('page'), node(page, 'review_store').click()]);
  await tab.waitForLoadState();
  assert.match(tab.url(), /^https:\/\/.*\/store\//, `asked for ${asked}`);
  await tab.close();
  const after = await stored(page);
  assert.equal(after.key, 50);
  assert.equal(after.review_status, 2);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the other-games panel shows two different games', async () => {
  const { context, page, errors } = await newPage(stage, 9, { start_message: true });
  await node(page, 'app_pan_open').waitFor();
  await shot(page, 'menu-with-other-games-phone');
  await node(page, 'app_pan_open').click();
  await node(page, 'app_pan').waitFor();
  const pictures = await page.locator('[data-node="app_pan"] [data-node="game_im"]').evaluateAll(
    (els) => els.map((e) => e.dataset.picture));
  assert.equal(pictures.length, 2);
  assert.notEqual(pictures[0], pictures[1]);
  for (const el of await page.locator('[data-node="game_im"] img').all()) {
    assert.ok(await el.evaluate((img) => img.complete && img.naturalWidth > 0), 'the picture is drawn');
  }
  await shot(page, 'other-games-phone');
  await node(page, 'app_pan_close').click();
  await node(page, 'app_pan').waitFor({ state: 'detached' });
  assert.deepEqual(errors, []);
  await context.close();
});

test('without a share sheet the picture is downloaded and the text copied, with a note', async () => {
  const record = { medal: 900, start_message: true };
  const { context, page, errors } = await newGame(stage, 7, record);
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  assert.equal(await page.evaluate(() => typeof navigator.share), 'undefined', 'this Chromium has no Web Share');
  await page.evaluate(watchTaps);
  await page.evaluate(() => {
    const write = navigator.clipboard.writeText.bind(navigator.clipboard);
    window.bhCopyTaps = [];
    navigator.clipboard.writeText = (t) => {
      window.bhCopyTaps.push(window.bhTapOf());
      return write(t);
    };
  });
  await closeAll(page);
  await arrestUntilWon(page);
  await pictureMade(page, 'Screen.png');
  const [download] = await Promise.all([page.waitForEvent('download'), node(page, 'rez_win_share').click()]);
  assert.deepEqual(await page.evaluate(() => window.bhCopyTaps), [{ inTap: true, active: true }], 'the text is copied within the tap');
  assert.equal(download.suggestedFilename(), 'Screen.png');
  await page.locator('.bh-note').waitFor();
  assert.match(await page.locator('.bh-note').textContent(), /picture is saved/);
  // The subject, then the invitation to this very house with its link.
  assert.match(await page.evaluate(() => navigator.clipboard.readText()),
    /^Blackthorn House\nCan you solve this case\? Case M1-[0-9A-Z]{5}\nhttp:\/\/127\.0\.0\.1:\d+\/\?case=M1-[0-9A-Z]{5}$/);
  await shot(page, 'share-saved-note-phone');
  // The button is free again: a second share downloads a second time.
  await page.waitForTimeout(300);
  const [again] = await Promise.all([page.waitForEvent('download'), node(page, 'rez_win_share').click()]);
  assert.equal(again.suggestedFilename(), 'Screen.png');
  assert.deepEqual(errors, []);
  await context.close();
});

// How the prompts, the panel and the video window look on other screens and in other languages.
test('the prompts and the panel on other screens and languages', async () => {
  const screens = { 'small': { width: 360, height: 740 }, 'landscape': { width: 844, height: 390 }, 'desktop': { width: 1280, height: 800 } };
  const cases = [['en', 'small'], ['ar', 'small'], ['ru', 'landscape'], ['de', 'desktop'], ['jp', 'small']];
  for (const [land, screen] of cases) {
    const context = await stage.browser.newContext({ viewport: screens[screen] });
    await context.addInitScript(({ land, save }) => {
      if (localStorage.getItem('Land') === null) {
        localStorage.setItem('Land', land);
        localStorage.setItem('Save', save);
      }
    }, { land, save: JSON.stringify({ start_message: true, miss_rezult: won([8, 10]) }) });
    const page = await context.newPage();
    await page.goto(`${stage.server.url}?seed=5`);
    await node(page, 'share_pan').waitFor();
    await shot(page, `prompt-share-${land}-${screen}`);
    await node(page, 'share_pan_later').click();
    await node(page, 'review_que_no').click();
    await shot(page, `prompt-review-email-${land}-${screen}`);
    await node(page, 'review_email_later').click();
    await node(page, 'app_pan_open').click();
    await node(page, 'app_pan').waitFor();
    await page.waitForFunction(() => [...document.querySelectorAll('[data-node="app_pan"] img[src]')].every((i) => i.complete));
    await shot(page, `other-games-${land}-${screen}`);
    await context.close();
  }
});

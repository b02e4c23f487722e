// A game goes on after a reload to the same end as one played without it, and a shared case
// opens the same house in another browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { shot, shots, phone, desktop, useStage, answerBed } from './support.mjs';

const stage = useStage();
const node = (page, name) => page.locator(`[data-node="${name}"]`);
const windows = '[data-node="detect_win"], [data-node="info_win"]';

async function player(viewport = phone, land = 'en') {
  const context = await stage.browser.newContext({ viewport });
  await context.addInitScript((code) => {
    if (localStorage.getItem('Land') === null) {
      localStorage.setItem('Land', code);
      localStorage.setItem('Save', JSON.stringify({ start_message: true }));
    }
  }, land);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  return { context, page, errors };
}

async function closeAll(page) {
  while (await page.locator(windows).count()) await page.locator(windows).last().locator('[data-node="close"]').click();
}
async function startMission1(page) {
  await node(page, 'miss_pan_open').click();
  await page.locator('[data-node="miss_proxy[0]"] [data-node="button"]').click();
  await node(page, 'main_day_txt').filter({ hasText: 'Day 1' }).waitFor();
  await page.locator(windows).first().waitFor();
  await closeAll(page);
}
async function sleep(page, day) {
  await node(page, 'main_bed').click();
  await answerBed(page);
  await node(page, 'main_day_txt').filter({ hasText: `Day ${day}` }).waitFor();
}
async function afterNight(page) {
  await page.waitForFunction(() => document.querySelector('[data-node="night"]')?.hidden);
  if (await node(page, 'rez_win').isVisible()) return true;
  await closeAll(page);
  return await node(page, 'rez_win').isVisible();
}
// The end of the game as the player reads it: verdict, house, and the whole case file.
async function ending(page) {
  await node(page, 'rez_win').waitFor();
  await closeAll(page);  // the last night's murder lies above the verdict
  const title = await node(page, 'rez_win_title').textContent();
  const code = await node(page, 'rez_win_case_code').textContent();
  await node(page, 'rez_win_case_file').click();
  await node(page, 'case_file').waitFor();
  const file = await node(page, 'case_file').innerText();
  return { title, code, file };
}

// Observation, a night, experts, then nights until the verdict; `stop` reloads the page once,
// in the middle of the second night.
async function play(page, stop) {
  await startMission1(page);
  await page.locator('[data-node="skill[2]"]').click();
  await closeAll(page);
  await sleep(page, 2);
  await afterNight(page);
  if (stop) {
    await node(page, 'main_bed').click();
    await answerBed(page);
    await node(page, 'night').waitFor();
    await page.reload();
    await node(page, 'continue_btn').waitFor();
    await stop(page);
    await node(page, 'continue_btn').click();
  } else {
    await sleep(page, 3);
  }
  await node(page, 'main_day_txt').filter({ hasText: 'Day 3' }).waitFor();
  await afterNight(page);
  await page.locator('[data-node="skill[3]"]').click();
  await closeAll(page);
  for (let day = 4; day < 12; day++) {
    await node(page, 'main_bed').click();
    await answerBed(page);
    if (await afterNight(page)) break;
  }
  return ending(page);
}

test('a game reloaded in the middle of a night goes on to the same end', async () => {
  const a = await player();
  await a.page.goto(stage.server.url + '?seed=21');
  const straight = await play(a.page, null);
  await a.context.close();

  const b = await player();
  await b.page.goto(stage.server.url + '?seed=21');
  let continueText = '';
  const resumed = await play(b.page, async (page) => {
    continueText = await node(page, 'continue_txt').textContent();
    await shot(page, 'menu-continue-phone');
  });
  await shot(b.page, 'case-file-phone');
  await b.page.locator('[data-node="case_file_box"]').evaluate((el) => { el.scrollTop = el.scrollHeight; });
  await shot(b.page, 'case-file-end-phone');
  for (const [size, name] of [[{ width: 844, height: 390 }, 'landscape'], [{ width: 360, height: 740 }, 'small']]) {
    await b.page.setViewportSize(size);
    await shot(b.page, `case-file-${name}`);
  }
  await b.page.setViewportSize(phone);
  assert.equal(continueText, 'Mission 1, day 2');
  assert.deepEqual(resumed, straight);
  assert.match(straight.code, /^Case code: M1-[0-9A-Z]{5}$/);
  assert.ok(straight.file.includes('Murders'), straight.file);
  assert.deepEqual(b.errors, []);

  // After the verdict the stored game is gone: leaving and reloading offers nothing to go on with.
  await b.page.locator('[data-node="case_file"] [data-node="close"]').click();
  await node(b.page, 'rez_win_leave').click();
  await b.page.reload();
  await node(b.page, 'miss_pan_open').waitFor();
  assert.equal(await node(b.page, 'continue_btn').isVisible(), false);
  assert.equal(await b.page.evaluate(() => localStorage.getItem('Game')), null);
  await b.context.close();
});

test('a shared case opens the same house in a fresh browser', async () => {
  const houseOf = async (page) => {
    await node(page, 'main_sus_btn').click();
    const names = await page.locator('[data-node="name_txt"]').allTextContents();
    await node(page, 'all_sus_pan_close').click();
    return names;
  };
  const a = await player();
  await a.page.goto(stage.server.url);
  await startMission1(a.page);
  const house = await houseOf(a.page);
  for (let day = 2; day < 12; day++) {
    await node(a.page, 'main_bed').click();
    await answerBed(a.page);
    if (await afterNight(a.page)) break;
  }
  await closeAll(a.page);
  const code = (await node(a.page, 'rez_win_case_code').textContent()).replace('Case code: ', '');
  await shot(a.page, 'result-case-code-phone');

  // The result's share: the picture as drawn, and a link to this very house.
  await a.page.evaluate(() => {
    window.bhShares = [];
    navigator.canShare = (data) => Boolean(data && data.files);
    navigator.share = (data) => { window.bhShares.push(data); return Promise.resolve(); };
  });
  await node(a.page, 'rez_win_share').click();
  await a.page.waitForFunction(() => window.bhShares.length === 1, null, { timeout: 10000 });
  const sent = await a.page.evaluate(async () => {
    const d = window.bhShares[0];
    const bytes = new Uint8Array(await d.files[0].arrayBuffer());
    let bin = '';
    for (const b of bytes) bin += String.fromCharCode(b);
    return { text: d.text, png: btoa(bin) };
  });
  fs.mkdirSync(shots, { recursive: true });
  fs.writeFileSync(path.join(shots, 'shared-result-picture.png'), Buffer.from(sent.png, 'base64'));
  const link = sent.text.split('\n')[1];
  assert.equal(sent.text.split('\n')[0], `Can you solve this case? Case ${code}`);
  assert.equal(link, `${stage.server.url}?case=${code}`);
  await a.context.close();

  for (const [viewport, land, name] of [[phone, 'en', 'phone'], [desktop, 'de', 'desktop-de']]) {
    const b = await player(viewport, land);
    await b.page.goto(link);
    await node(b.page, 'case_pan').waitFor();
    await shot(b.page, `case-offer-${name}`);
    await node(b.page, 'case_play').click();
    await node(b.page, 'main_day_txt').filter({ hasText: /1/ }).waitFor();
    await b.page.locator(windows).first().waitFor();
    await closeAll(b.page);
    assert.deepEqual(await houseOf(b.page), house);
    if (land === 'de') {
      for (let day = 2; day < 12; day++) {
        await node(b.page, 'main_bed').click();
        await answerBed(b.page);
        if (await afterNight(b.page)) break;
      }
      await closeAll(b.page);
      await shot(b.page, 'result-desktop-de');
      await node(b.page, 'rez_win_case_file').click();
      await shot(b.page, 'case-file-desktop-de');
    }
    assert.deepEqual(b.errors, []);
    await b.context.close();
  }

  // A code that is not one: the menu, with a short message.
  const c = await player();
  await c.page.goto(`${stage.server.url}?case=M1-NOPE`);
  await c.page.locator('[data-node="info_win"]').waitFor();
  await shot(c.page, 'case-bad-code-phone');
  assert.equal(await node(c.page, 'case_pan').isVisible(), false);
  await c.page.locator('[data-node="info_win"] [data-node="close"]').click();
  await node(c.page, 'miss_pan_open').click();
  assert.deepEqual(c.errors, []);
  await c.context.close();
});

test('a shared case of a mission not yet open is a challenge, and the menu says so first', async () => {
  const { context, page, errors } = await player({ width: 360, height: 740 }, 'ar');
  await page.goto(`${stage.server.url}?case=M12-24BGH`);
  await node(page, 'case_pan_note').waitFor();
  await shot(page, 'case-challenge-ar-small');
  await node(page, 'case_play').click();
  await node(page, 'main_sus_txt').waitFor();
  await page.locator(windows).first().waitFor();
  await closeAll(page);
  await node(page, 'main_sus_btn').click();
  assert.equal(await page.locator('[data-node="name_txt"]').count(), 15, 'mission 12: fifteen people');
  assert.deepEqual(errors, []);
  await context.close();
});

// Progress moved from one browser to another: a file saved in one profile and loaded in a fresh
// one, a transfer code shown in one and typed into the other; every field of the record comes
// along. A bad file or code changes nothing. The storage is asked to be kept at the first win.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { phone, shot, useStage } from './support.mjs';
import { node, stored, newGame, arrestUntilWon, closeAll } from './game.mjs';

const stage = useStage();

// A fresh profile on the menu, in English.
async function freshProfile(viewport = phone) {
  const context = await stage.browser.newContext({ viewport, acceptDownloads: true });
  await context.addInitScript(() => { if (localStorage.getItem('Land') === null) localStorage.setItem('Land', 'en'); });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(stage.server.url);
  await node(page, 'miss_pan_open').waitFor();
  return { context, page, errors };
}

// The profile's record with every field moved away from a new record's value, found from the
// record the game itself wrote: a field added to the record is covered without a change here.
const played = { daily_date: [20250317, 20250318, 20250401], daily_rezult: [3, 2, 0], daily_day: [4, 5, 7] };  // decided: a begun past date is settled by the menu

async function everyFieldChanged(profile) {
  const fresh = await stored(profile.page);
  const record = {};
  let n = 0;
  for (const [key, v] of Object.entries(fresh)) {
    n++;
    if (typeof v === 'boolean') record[key] = !v;
    else if (typeof v === 'number') record[key] = v + 1 + (n % 2);
    // Lists a new record has empty hold what only a game puts there.
    else if (Array.isArray(v) && v.length === 0) {
      assert.ok(key in played, `${key}: a new list of the record; give it entries here`);
      record[key] = played[key];
    }
    // Stars start at 0, upgrade factors at 1 (JSON's 1.0 reads as 1 here).
    else if (Array.isArray(v)) record[key] = v.map((e, i) => (e === 0 ? (i * 7 + n) % 4 : Math.round(100 + ((i * 13 + 3) % 52)) / 100));
    else if (typeof v === 'string') record[key] = v + 'x';
    else record[key] = v;
  }
  record.medal = 4321;
  // Written while no game runs: a leaving game stores the record it holds.
  await profile.page.close();
  const page = await profile.context.newPage();
  page.on('pageerror', (e) => profile.errors.push(e.message));
  await page.goto(stage.server.url + 'manifest.webmanifest');
  await page.evaluate((r) => localStorage.setItem('Save', JSON.stringify(r)), record);
  await page.goto(stage.server.url);
  await node(page, 'miss_pan_open').waitFor();
  profile.page = page;
  const now = await stored(page);
  assert.deepEqual(now, record, 'the game keeps the record as written');
  for (const key of Object.keys(fresh)) assert.notDeepEqual(now[key], fresh[key], `${key} differs from a new record's`);
  return now;
}

async function openProgress(page) {
  await node(page, 'rules_btn').click();
  await node(page, 'progress_code_btn').waitFor();
}

const info = (page) => page.locator('[data-node="info_win"] [data-node="info"]').last();

test('a file saved in one profile restores every field in a fresh one', async () => {
  const a = await freshProfile();
  const record = await everyFieldChanged(a);
  await openProgress(a.page);
  await node(a.page, 'progress_links').scrollIntoViewIfNeeded();
  await shot(a.page, 'progress-rules-phone');
  const [download] = await Promise.all([a.page.waitForEvent('download'), node(a.page, 'progress_save_btn').click()]);
  assert.equal(download.suggestedFilename(), 'blackthorn-house-progress.json');
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'bh-progress-')), download.suggestedFilename());
  await download.saveAs(file);
  assert.deepEqual(JSON.parse(fs.readFileSync(file, 'utf8')), record);

  const b = await freshProfile();
  await openProgress(b.page);
  const [chooser] = await Promise.all([b.page.waitForEvent('filechooser'), node(b.page, 'progress_load_btn').click()]);
  await chooser.setFiles(file);
  await info(b.page).filter({ hasText: 'Progress loaded' }).waitFor();
  assert.deepEqual(await stored(b.page), record, 'every field, as it was');
  assert.equal(await node(b.page, 'shop_iap_medal').textContent(), '4.32K', 'the menu shows the loaded record');
  await shot(b.page, 'progress-loaded-phone');
  assert.deepEqual([...a.errors, ...b.errors], []);
  await a.context.close();
  await b.context.close();
});

test('a transfer code shown in one profile and typed into a fresh one restores every field', async () => {
  const a = await freshProfile();
  const record = await everyFieldChanged(a);
  await a.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: stage.server.url });
  await openProgress(a.page);
  await node(a.page, 'progress_code_btn').click();
  const code = (await node(a.page, 'progress_code').textContent()).trim();
  assert.match(code, /^[0-9A-HJKMNP-TV-Z]{4}(-[0-9A-HJKMNP-TV-Z]{1,4})+$/);
  await node(a.page, 'progress_copy').click();
  assert.equal(await a.page.evaluate(() => navigator.clipboard.readText()), code, 'copied for a messenger');
  await shot(a.page, 'progress-code-phone');

  const b = await freshProfile();
  await openProgress(b.page);
  await node(b.page, 'progress_code_btn').click();
  const field = b.page.locator('[data-node="progress_input"] input');
  assert.equal(await field.getAttribute('aria-label'), 'Code from the other phone');
  await field.focus();
  await b.page.keyboard.type(code.toLowerCase().replaceAll('-', ' '));  // as read out, typed loosely
  await b.page.keyboard.press('Enter');
  await info(b.page).filter({ hasText: 'Progress loaded' }).waitFor();
  assert.deepEqual(await stored(b.page), record);
  assert.deepEqual([...a.errors, ...b.errors], []);
  await a.context.close();
  await b.context.close();
});

test('a bad file or a bad code says so and leaves everything stored as it was', async () => {
  const a = await freshProfile();
  await everyFieldChanged(a);
  const before = await a.page.evaluate(() => ({ ...localStorage }));
  await openProgress(a.page);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'bh-progress-'));
  const files = { 'photo.json': '\u0089PNG not a record', 'other.json': '{"level":12,"coins":5}', 'huge.json': `{"medal":${'9'.repeat(70000)}}` };
  for (const [name, text] of Object.entries(files)) {
    fs.writeFileSync(path.join(dir, name), text);
    const [chooser] = await Promise.all([a.page.waitForEvent('filechooser'), node(a.page, 'progress_load_btn').click()]);
    await chooser.setFiles(path.join(dir, name));
    await info(a.page).filter({ hasText: 'This file holds no progress of this game.' }).waitFor();
    await a.page.locator('[data-node="info_win"] [data-node="close"]').last().click();
  }
  await node(a.page, 'progress_code_btn').click();
  const field = a.page.locator('[data-node="progress_input"] input');
  await field.fill('0AK3-Z7ZZ-HM07-1FCH-F');
  await node(a.page, 'progress_enter_btn').click();
  await info(a.page).filter({ hasText: 'This code is not valid.' }).waitFor();
  await shot(a.page, 'progress-bad-code-phone');
  assert.deepEqual(await a.page.evaluate(() => ({ ...localStorage })), before);
  assert.deepEqual(a.errors, []);
  await a.context.close();
});

test('more progress here is replaced only after the question', async () => {
  const fresh = await freshProfile();
  await openProgress(fresh.page);
  await node(fresh.page, 'progress_code_btn').click();
  const newPlayer = await node(fresh.page, 'progress_code').textContent();
  await fresh.context.close();

  const a = await freshProfile({ width: 360, height: 740 });
  const record = await everyFieldChanged(a);
  await openProgress(a.page);
  await node(a.page, 'progress_code_btn').click();
  await a.page.locator('[data-node="progress_input"] input').fill(newPlayer);
  await node(a.page, 'progress_enter_btn').click();
  await node(a.page, 'progress_ask').waitFor();
  assert.match(await node(a.page, 'progress_ask_info').textContent(), /Here: .* 4\.32K medals/);
  await shot(a.page, 'progress-ask-small-phone');
  await node(a.page, 'progress_ask_no').click();
  assert.deepEqual(await stored(a.page), record);
  await a.context.close();
});

test('the browser is asked to keep the storage at the first win', async () => {
  const { context, page, errors } = await newGame(stage, 7, { medal: 900, start_message: true });
  await page.evaluate(() => {
    window.bhPersistAsked = 0;
    navigator.storage.persist = () => { window.bhPersistAsked++; return Promise.resolve(true); };
    navigator.storage.persisted = () => Promise.resolve(false);
  });
  await closeAll(page);
  assert.equal(await page.evaluate(() => window.bhPersistAsked), 0, 'not before a win');
  await arrestUntilWon(page);
  await page.waitForFunction(() => window.bhPersistAsked === 1);
  assert.deepEqual(errors, []);
  await context.close();
});

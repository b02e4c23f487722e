// The case of the day in the page, with the page's date set by the test: the same house in two
// fresh profiles, a second game of the date that pays nothing (a reload at the result window and
// a second tab included), a streak over three dates broken by a missed one, the shared text, and
// screenshots of the menu's entry, the calendar and the shared text.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { phone, desktop, shot, shots, useStage } from './support.mjs';
import { node, stored, closeAll, arrestCard } from './game.mjs';

const stage = useStage();

// Ten in the morning of `iso` in Berlin. The page's clock is moved, not stopped: the game's
// frames and timers go on as they would.
const at = (iso) => Date.parse(`${iso}T10:00:00+01:00`);
async function setDate(context, iso) {
  await context.addInitScript((target) => {
    const Real = Date;
    const offset = target - Real.now();
    class Shifted extends Real {
      constructor(...a) { if (a.length === 0) super(Real.now() + offset); else super(...a); }
      static now() { return Real.now() + offset; }
    }
    globalThis.Date = Shifted;
  }, at(iso));
}

// A fresh profile on a date, in a language, with medals to buy what the arrests need.
async function profile({ iso, lang = 'en', viewport = phone, medals = 5000 } = {}) {
  const context = await stage.browser.newContext({ viewport, timezoneId: 'Europe/Berlin', locale: 'en-GB' });
  await setDate(context, iso);
  await context.addInitScript(([l, m]) => {
    if (localStorage.getItem('Land') !== null) return;
    localStorage.setItem('Land', l);
    localStorage.setItem('Guide', '1');
    localStorage.setItem('Save', JSON.stringify({ miss_rezult: Array(30).fill(0), skill_eff: [1, 1, 1, 1, 1], key: 0, medal: m,
      start_message: true }));
  }, [lang, medals]);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(stage.server.url);
  await node(page, 'daily_btn').waitFor();
  return { context, page, errors };
}

// The menu's entry, its panel, its play control: the game of the date, its first murder shown.
async function playDaily(page) {
  await node(page, 'daily_btn').click();
  await node(page, 'daily_pan').waitFor();
  await node(page, 'daily_play').click();
  await node(page, 'main_day_txt').waitFor();
  await page.locator('[data-node="detect_win"]').first().waitFor();
}

// The house as the player sees it in the list: the people in order, and who died first.
async function house(page) {
  await closeAll(page);
  const open = await node(page, 'all_sus_pan').isVisible();
  if (!open) {
    await node(page, 'main_sus_btn').click();
    await node(page, 'all_sus_pan').waitFor();
  }
  const seen = await page.evaluate(() => {
    const cards = [...document.querySelectorAll('[data-node^="suspect_all["]')];
    const names = cards.map((c) => c.querySelector('[data-node="name_txt"] > .tx').textContent);
    const dead = cards.filter((c) => !c.querySelector('[data-node="dead_obj"]').hidden)
      .map((c) => c.querySelector('[data-node="name_txt"] > .tx').textContent);
    return { names, dead };
  });
  if (!open) await node(page, 'all_sus_pan_close').click();
  return seen;
}

// Arrests people in card order, buying actions and arrests, until every killer is caught.
async function solve(page) {
  await closeAll(page);
  for (let i = 0; i < 20 && !(await node(page, 'rez_win').isVisible()); i++)
    if ((await arrestCard(page, i)) !== null) await closeAll(page);
  await node(page, 'rez_win').waitFor();
}

async function leave(page) {
  await node(page, 'rez_win_leave').click();
  await node(page, 'daily_btn').waitFor();
}

const text = (page, name) => node(page, name).first().textContent();

test('two fresh profiles get the same house on a date, and another house on another date', async () => {
  const seen = [];
  for (const iso of ['2025-03-17', '2025-03-17', '2025-03-18']) {
    const { context, page, errors } = await profile({ iso });
    await playDaily(page);
    seen.push(await house(page));
    assert.deepEqual(errors, []);
    await context.close();
  }
  assert.equal(seen[0].names.length, 8, 'a Monday: 8 people');
  assert.equal(seen[0].dead.length, 1, 'the first murder');
  assert.deepEqual(seen[1], seen[0], 'the same people in the same order, the same first victim');
  assert.equal(seen[2].names.length, 10, 'a Tuesday: 10 people');
  assert.notDeepEqual(seen[2].names.slice(0, 8), seen[0].names);
});

test('the first game of a date pays; a reload at the result window, a second tab and a replay pay nothing', async () => {
  const { context, page, errors } = await profile({ iso: '2025-03-17' });
  assert.equal(await text(page, 'daily_btn_txt'), '2025-03-17 · Not played yet');
  await playDaily(page);
  const begun = await stored(page);
  assert.deepEqual([begun.daily_date, begun.daily_rezult], [[20250317], [-1]], 'begun before the house is seen');
  await solve(page);
  const won = await stored(page);
  assert.deepEqual(won.daily_rezult, [3], 'the verdict is stored at once');
  assert.equal(await text(page, 'rez_win_mission'), 'Case of the day, 2025-03-17');
  assert.equal(await text(page, 'rez_win_streak'), 'Streak: 1');
  assert.notEqual(await text(page, 'rez_win_medals'), '0');

  // Reloaded at the result window: nothing to go on with, the date decided.
  await page.reload();
  await node(page, 'daily_btn').waitFor();
  assert.equal(await node(page, 'continue_btn').isVisible(), false);
  assert.equal(await text(page, 'daily_btn_txt'), '2025-03-17 · Solved on day 1');
  const before = (await stored(page)).medal;

  // A second tab takes over and plays the date again: practice.
  const second = await context.newPage();
  await second.goto(stage.server.url);
  await second.locator('[data-node="tab_play_here"]').click();
  await node(second, 'daily_btn').waitFor();
  await node(second, 'daily_btn').click();
  assert.equal(await text(second, 'daily_play'), 'PRACTICE');
  assert.equal(await text(second, 'daily_note'), 'Practice: only the first game of a case of the day counts. No rewards.');
  await node(second, 'daily_play').click();
  await second.locator('[data-node="detect_win"]').first().waitFor();
  await solve(second);
  assert.equal(await text(second, 'rez_win_medals'), '0');
  assert.equal(await text(second, 'rez_win_challenge'), 'Practice: only the first game of a case of the day counts. No rewards.');
  assert.equal(await node(second, 'rez_win_x2_but').isVisible(), false);
  await leave(second);
  const after = await stored(second);
  assert.ok(after.medal <= before, `no reward: ${before} before, ${after.medal} after (what the arrests cost is spent)`);
  assert.deepEqual([after.daily_date, after.daily_rezult, after.daily_day], [[20250317], [3], [1]]);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the streak grows over three dates in a row and breaks after a missed one', async () => {
  const context = await stage.browser.newContext({ viewport: phone, timezoneId: 'Europe/Berlin' });
  const days = ['2025-03-17', '2025-03-18', '2025-03-19'];
  let page;
  await context.addInitScript(() => {
    if (localStorage.getItem('Land') !== null) return;
    localStorage.setItem('Land', 'en');
    localStorage.setItem('Guide', '1');
    localStorage.setItem('Save', JSON.stringify({ miss_rezult: Array(30).fill(0), skill_eff: [1, 1, 1, 1, 1], medal: 9000,
      start_message: true }));
  });
  for (const [i, iso] of days.entries()) {
    await setDate(context, iso);  // the newest script sets the date of every page from here on
    page = await context.newPage();
    await page.goto(stage.server.url);
    await node(page, 'daily_btn').waitFor();
    await playDaily(page);
    await solve(page);
    assert.equal(await text(page, 'rez_win_streak'), `Streak: ${i + 1}`, iso);
    await leave(page);
    assert.equal(await text(page, 'daily_btn_streak_txt'), String(i + 1));
    await page.close();
  }
  await setDate(context, '2025-03-21');  // the 20th missed
  page = await context.newPage();
  await page.goto(stage.server.url);
  await node(page, 'daily_btn').waitFor();
  assert.equal(await node(page, 'daily_btn_streak').isVisible(), false);
  await node(page, 'daily_btn').click();
  assert.equal(await text(page, 'daily_card_streak_txt'), 'Streak: 0');
  assert.equal(await text(page, 'daily_card_best'), 'Best streak: 3');
  const marks = await page.$$eval('[data-node^="daily_cal_day["] [data-node="daily_cal_mark"] img', (imgs) => imgs.slice(-6).map((i) => i.alt));
  assert.deepEqual(marks, ['2025-03-16: before your first case of the day', '2025-03-17: solved, 3 of 3 stars', '2025-03-18: solved, 3 of 3 stars',
    '2025-03-19: solved, 3 of 3 stars', '2025-03-20: missed', '2025-03-21: not played yet']);
  await context.close();
});

// What a share sends, caught where the page hands it to the system; a desktop without a share
// sheet downloads the picture and copies the text, so the sheet is stood in for.
async function catchShares(context) {
  await context.addInitScript(() => {
    window.__shares = [];
    navigator.share = async (data) => {
      const file = data.files && data.files[0];
      const picture = file ? await new Promise((r) => { const f = new FileReader(); f.onload = () => r(f.result); f.readAsDataURL(file); }) : '';
      window.__shares.push({ title: data.title, text: data.text, picture });
    };
    navigator.canShare = () => true;
  });
}

// A shared picture's size in pixels, read from its PNG header.
function pictureSize(dataUrl) {
  const png = Buffer.from(dataUrl.slice(dataUrl.indexOf(',') + 1), 'base64');
  return { width: png.readUInt32BE(16), height: png.readUInt32BE(20) };
}

// The picture a friend receives is the card alone with a margin of its ground: none of the
// window's controls (its close, its share, the panel's play) lie on it.
async function assertCardPicture(page, share, windowName) {
  const card = await page.locator(`[data-node="${windowName}"] [data-node="daily_card"]`).evaluate((el) => {
    const r = el.getBoundingClientRect();
    return { width: Math.ceil(r.width) + 32, height: Math.ceil(r.height) + 32 };
  });
  assert.deepEqual(pictureSize(share.picture), card, 'the card and its margin, nothing around it');
}

// The shared text as a messenger would show it, with the picture, for a person to look at.
async function showShared(context, share, name, viewport) {
  const page = await context.newPage();
  await page.setViewportSize(viewport);
  await page.setContent(`<body style="margin:0;background:#e5ddd5;font:16px system-ui,'Noto Sans','Noto Sans CJK JP',sans-serif">
    <div style="max-width:340px;margin:20px auto;background:#dcf8c6;border-radius:10px;padding:8px;box-shadow:0 1px 2px #0003">
    <img id="p" style="width:100%;border-radius:6px;display:block"><pre id="t" style="white-space:pre-wrap;font:inherit;margin:8px 4px 2px"></pre></div></body>`);
  await page.evaluate((s) => {
    document.getElementById('t').textContent = s.text;
    document.getElementById('p').src = s.picture;
  }, share);
  await page.waitForFunction(() => document.getElementById('p').complete);
  fs.mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: path.join(shots, name + '.png'), fullPage: true });
  await page.close();
}

for (const [lang, expected] of [['en', { title: 'Case of the day', verdict: 'Solved on day 1 of 5' }],
  ['de', { title: 'Fall des Tages', verdict: 'Gelöst an Tag 1 von 5' }]]) {
  test(`the menu's entry, the calendar and the shared text in ${lang}, at phone and desktop sizes`, async () => {
    for (const [size, viewport] of [['phone', phone], ['desktop', desktop]]) {
      const { context, page, errors } = await profile({ iso: '2025-03-17', lang, viewport });
      await catchShares(context);
      await page.reload();
      await node(page, 'daily_btn').waitFor();
      await page.waitForFunction(() => !document.getElementById('splash'));
      await shot(page, `daily_${lang}_${size}_menu_new`);
      await playDaily(page);
      const names = (await house(page)).names;
      await solve(page);
      // The result shared as its card, with nothing of who did it.
      assert.equal(await node(page, 'rez_win_share').isVisible(), false, 'not the result window of a house everyone plays today');
      await node(page, 'rez_win_daily_share').click();
      await node(page, 'daily_share_pan').waitFor();
      assert.equal(await text(page, 'daily_card_verdict'), expected.verdict);
      await page.locator('[data-node="daily_share_pan"] [data-node="daily_share"]').click();
      await page.waitForFunction(() => window.__shares.length === 1, null, { timeout: 10000 });
      const share = (await page.evaluate(() => window.__shares))[0];
      const lines = share.text.split('\n');
      assert.equal(lines.length, 4, share.text);
      assert.ok(lines[0].includes('2025'), share.text);
      assert.ok(lines[1].startsWith(expected.verdict) && lines[1].endsWith('★★★'), share.text);
      assert.match(lines[3], /\?case=D20250317-[0-9A-Z]{5}$/);
      for (const n of names) assert.ok(!share.text.includes(n), `${n} is not in the text`);
      assert.ok(share.picture.startsWith('data:image/png'), 'the card is the picture');
      await assertCardPicture(page, share, 'daily_share_pan');
      await shot(page, `daily_${lang}_${size}_shared_card`);
      await showShared(context, share, `daily_${lang}_${size}_shared_text`, viewport);
      await node(page, 'daily_share_close').click();
      await node(page, 'daily_share_pan').waitFor({ state: 'hidden' });
      await leave(page);
      await shot(page, `daily_${lang}_${size}_menu_solved`);
      await node(page, 'daily_btn').click();
      await node(page, 'daily_pan').waitFor();
      const title = await text(page, 'daily_card_title');
      assert.equal(title, expected.title);
      await shot(page, `daily_${lang}_${size}_calendar`);
      // Its accessible names come from the tables.
      const label = await page.$eval('[data-node="daily_cal_day[29]"] [data-node="daily_cal_mark"] img', (i) => i.alt);
      assert.ok(label.length > 12 && !label.includes('undefined'), label);
      // Shared from the panel: the card again, without the panel's controls.
      await node(page, 'daily_share').click();
      await page.waitForFunction(() => window.__shares.length === 2, null, { timeout: 10000 });
      await assertCardPicture(page, (await page.evaluate(() => window.__shares))[1], 'daily_pan');
      assert.deepEqual(errors, []);
      await context.close();
    }
    for (const f of ['menu_new', 'shared_card', 'shared_text', 'menu_solved', 'calendar'])
      assert.ok(fs.existsSync(path.join(shots, `daily_${lang}_phone_${f}.png`)));
  });
}

test('a shared link opens the date as a challenge for a friend on another day', async () => {
  const { context, page } = await profile({ iso: '2025-03-17' });
  await playDaily(page);
  await solve(page);
  const link = (await page.evaluate(() => {
    const t = [...document.querySelectorAll('[data-node="rez_win_case_code"] > .tx')].map((e) => e.textContent).join('');
    return t.slice(t.lastIndexOf(' ') + 1);
  }));
  await context.close();
  assert.match(link, /^D20250317-/);
  const friend = await profile({ iso: '2025-03-19' });
  await friend.page.goto(`${stage.server.url}?case=${link}`);
  await node(friend.page, 'case_pan').waitFor();
  assert.equal(await text(friend.page, 'case_pan_info'), 'Case of the day, 2025-03-17\nPeople: 8, killers: 1, difficulty: 50%.');
  assert.equal(await text(friend.page, 'case_pan_note'),
    'A case of the day of another date: you play it as a challenge, without rewards.');
  await node(friend.page, 'case_play').click();
  await friend.page.locator('[data-node="detect_win"]').first().waitFor();
  await solve(friend.page);
  assert.equal(await text(friend.page, 'rez_win_medals'), '0');
  await leave(friend.page);
  assert.deepEqual((await stored(friend.page)).daily_date, [], 'the friend\'s calendar is theirs');
  await friend.context.close();
});

// What a player would see as wrong in a window: a text wider than its label, a widget out of the
// window's box or cut off by the window, two texts or controls lying over each other, a window
// taller than the screen.
function misfits(boxName) {
  const box = document.querySelector(`[data-node="${boxName}"]`);
  const found = [];
  const frame = box.getBoundingClientRect();
  if (frame.bottom > innerHeight + 1 || frame.top < -1) found.push(`${boxName} out of the screen`);
  if (box.scrollHeight > box.clientHeight + 1) found.push(`${boxName} scrolls: ${box.scrollHeight} px in ${box.clientHeight} px`);
  const shown = (el) => !el.closest('[hidden]') && el.getBoundingClientRect().width > 0;
  const parts = [...box.querySelectorAll('.tx, .btn, [data-node="daily_key_mark"], [data-node^="daily_cal_day["]')].filter(shown);
  const name = (el) => el.closest('[data-node]').dataset.node + (el.classList.contains('tx') ? ` "${el.textContent}"` : '');
  for (const el of parts) {
    const r = el.getBoundingClientRect();
    if (r.left < frame.left - 1 || r.right > frame.right + 1 || r.top < frame.top - 1 || r.bottom > frame.bottom + 1) found.push(`${name(el)} out of ${boxName}`);
    if (el.classList.contains('tx') && el.scrollWidth > el.parentElement.clientWidth + 1) found.push(`${name(el)} wider than its label`);
  }
  // Leaves only (a control holds its own texts), a text by its label's box: a script's glyph
  // boxes reach beyond the line. A date tucked a few pixels under its title is meant.
  const leaves = parts.filter((el) => !parts.some((o) => o !== el && el.contains(o)) && !parts.some((o) => o !== el && o.contains(el) && o.classList.contains('btn')));
  const rect = (el) => (el.classList.contains('tx') ? el.parentElement : el).getBoundingClientRect();
  for (let i = 0; i < leaves.length; i++) {
    for (let j = i + 1; j < leaves.length; j++) {
      const a = rect(leaves[i]), b = rect(leaves[j]);
      const x = Math.min(a.right, b.right) - Math.max(a.left, b.left), y = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
      if (x > 4 && y > 4) found.push(`${name(leaves[i])} over ${name(leaves[j])}`);
    }
  }
  return found;
}

// A record with some history: solved days, a lost one, a missed one, and the days before the
// first case of the day.
const history = {
  daily_date: [20250305, 20250306, 20250308, 20250309, 20250310, 20250311, 20250312, 20250313, 20250314, 20250315, 20250316],
  daily_rezult: [2, 0, 3, 1, 3, 3, 2, 3, 3, 3, 3],
  daily_day: [3, 5, 1, 4, 2, 1, 3, 2, 2, 1, 1],
};
const sizes = [['360', { width: 360, height: 740 }], ['390', phone], ['landscape', { width: 844, height: 390 }], ['desktop', desktop],
  ['360x640', { width: 360, height: 640 }]];

// A window at every size: a screenshot each (`%` in the name is the size), and what misfits;
// the phone's size again after.
async function atEverySize(page, what, boxName, shotName, found) {
  for (const [size, viewport] of sizes) {
    await page.setViewportSize(viewport);
    await page.evaluate(() => document.fonts.ready);
    await page.waitForTimeout(100);
    await shot(page, shotName.replace('%', size));
    for (const f of await page.evaluate(misfits, boxName)) found.push(`${what} at ${size}: ${f}`);
  }
  await page.setViewportSize(phone);
}

test('the panel and the shared card fit at phone, landscape and desktop sizes in four languages', async () => {
  const all = [];
  for (const lang of ['en', 'de', 'ar', 'jp']) {
    const context = await stage.browser.newContext({ viewport: phone, timezoneId: 'Europe/Berlin', reducedMotion: 'reduce' });
    await setDate(context, '2025-03-17');
    await context.addInitScript(([l, h]) => {
      if (localStorage.getItem('Land') !== null) return;
      localStorage.setItem('Land', l);
      localStorage.setItem('Guide', '1');
      localStorage.setItem('Save', JSON.stringify({ miss_rezult: Array(30).fill(0), skill_eff: [1, 1, 1, 1, 1], medal: 5000,
        start_message: true, ...h }));
    }, [lang, history]);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(stage.server.url);
    await node(page, 'daily_btn').click();
    await node(page, 'daily_pan').waitFor();
    await atEverySize(page, `${lang} panel`, 'daily_box', `daily_fit_${lang}_%_panel`, all);
    await node(page, 'daily_play').click();
    await page.locator('[data-node="detect_win"]').first().waitFor();
    await solve(page);
    await node(page, 'rez_win_daily_share').click();
    await node(page, 'daily_share_pan').waitFor();
    await atEverySize(page, `${lang} card`, 'daily_share_box', `daily_fit_${lang}_%_card`, all);
    // The panel once the day is decided: the note on practice, and the share beside the play.
    await node(page, 'daily_share_close').click();
    await leave(page);
    await node(page, 'daily_btn').click();
    await node(page, 'daily_note').waitFor();
    await atEverySize(page, `${lang} solved panel`, 'daily_box', `daily_fit_${lang}_%_panel_solved`, all);
    assert.deepEqual(errors, []);
    await context.close();
  }
  assert.deepEqual(all, []);
});

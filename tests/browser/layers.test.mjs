// Only the top window or overlay takes input: the keyboard cannot reach what lies beneath the
// night, a window or the result window, focus moves into a window when it opens and back to
// the control that opened it when it closes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { shot, phone, useStage } from './support.mjs';
import { arrestUntilWon } from './game.mjs';

const stage = useStage();

const node = (page, name) => page.locator(`[data-node="${name}"]`);

async function newGame(seed, from) {
  const context = await stage.browser.newContext({ viewport: phone });
  await context.addInitScript(() => {
    if (localStorage.getItem('Land') === null) {
      localStorage.setItem('Land', 'en');
      localStorage.setItem('Save', JSON.stringify({ medal: 500, start_message: true }));
    }
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  if (from) await page.goto(from);
  await page.goto(`${stage.server.url}?seed=${seed}`);
  await node(page, 'miss_pan_open').click();
  await page.locator('[data-node^="miss_proxy["] [data-node="button"]').first().click();
  await node(page, 'main_day_txt').filter({ hasText: 'Day 1' }).waitFor();
  await page.locator('[data-node="detect_win"]').first().waitFor();
  await closeWindows(page);
  return { context, page, errors };
}

async function closeWindows(page) {
  const wins = page.locator('[data-node="detect_win"], [data-node="info_win"]');
  while (await wins.count()) await wins.last().locator('[data-node="close"]').click();
}

// Focus moves with the frame that first draws the change (before it is painted): these look
// once that frame has begun.
const nextFrame = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));

// Where focus is: the data-node name of the focused element and of the layer holding it.
const focusIn = async (page, layer) => {
  await nextFrame(page);
  return page.evaluate((name) => {
    const a = document.activeElement;
    return { node: a?.dataset?.node ?? a?.tagName, inside: !!a?.closest(`[data-node="${name}"]`), body: a === document.body };
  }, layer);
};
const hasFocus = async (page, locator) => {
  await nextFrame(page);
  return locator.evaluate((el) => el === document.activeElement);
};

// Tabs through the page `times` times, pressing Enter on each stop; every stop must lie inside
// `layer` (or on the page itself, past the last control).
async function tabAndEnter(page, layer, times) {
  const stops = [];
  for (let i = 0; i < times; i++) {
    await page.keyboard.press('Tab');
    const f = await focusIn(page, layer);
    stops.push(f.node);
    assert.ok(f.inside || f.body, `Tab reached ${f.node} beneath ${layer}`);
    if (f.inside && layer !== 'night') await page.keyboard.press('Enter');  // the night has nothing to press
    if (f.body) await page.keyboard.press('Enter');
  }
  return stops;
}

test('during a night the keyboard reaches nothing beneath the overlay', async () => {
  const { context, page, errors } = await newGame(5);
  await node(page, 'main_bed').focus();
  await page.keyboard.press('Enter');
  await node(page, 'bed_confirm').waitFor();  // actions left: the bed asks first, focus on its answers
  assert.ok((await focusIn(page, 'bed_confirm')).inside, 'focus moves into the question');
  await node(page, 'bed_confirm_yes').focus();
  await page.keyboard.press('Enter');
  await node(page, 'night').waitFor();
  assert.ok((await focusIn(page, 'night')).inside, 'focus moves onto the night');
  const day = await node(page, 'main_action_last_txt').textContent();
  await tabAndEnter(page, 'night', 25);
  assert.ok(await node(page, 'menu_confirm').isHidden(), 'the leave question never opened');
  assert.ok(await page.locator('[data-node="main_menu_btn"]').evaluate((el) => !!el.closest('[inert]')));
  assert.equal(await node(page, 'main_action_last_txt').textContent(), day, 'no skill was used');
  await shot(page, 'layers-night-phone');
  await node(page, 'night').waitFor({ state: 'hidden', timeout: 8000 });
  await closeWindows(page);
  assert.equal(await page.locator('[inert]').count(), 0, 'after the night the screen takes input again');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a window takes focus, keeps Tab inside, and gives focus back when it closes', async () => {
  const { context, page, errors } = await newGame(6);
  await node(page, 'main_sus_btn').focus();
  await page.keyboard.press('Enter');
  await node(page, 'all_sus_pan').waitFor();
  assert.ok((await focusIn(page, 'all_sus_pan')).inside, 'focus moves into the list');
  const face = page.locator('[data-node^="suspect_all["]:has([data-node="dead_obj"][hidden]) [data-node="avatar_im"]').first();
  await face.focus();
  await page.keyboard.press('Enter');
  await node(page, 'sus_win').waitFor();
  assert.ok((await focusIn(page, 'sus_win')).inside, 'focus moves into the suspect window');
  for (let i = 0; i < 30; i++) {
    await page.keyboard.press('Tab');
    const f = await focusIn(page, 'sus_win');
    assert.ok(f.inside || f.body, `Tab reached ${f.node} beneath the suspect window`);
  }
  await shot(page, 'layers-suspect-window-phone');
  await node(page, 'sus_win_close').focus();
  await page.keyboard.press('Enter');
  await node(page, 'sus_win').waitFor({ state: 'hidden' });
  assert.ok(await hasFocus(page, face), 'focus is back on the card that opened it');

  // A clue window over the list: closing it brings focus back into what lies below.
  await node(page, 'all_sus_pan_close').focus();
  await page.keyboard.press('Enter');
  assert.ok(await hasFocus(page, node(page, 'main_sus_btn')), 'and back on the control that opened the list');
  await node(page, 'skill[2]').focus();
  await page.keyboard.press('Enter');
  const win = page.locator('[data-node="detect_win"], [data-node="info_win"]').last();
  await win.waitFor();
  const top = await win.getAttribute('data-node');
  assert.ok((await focusIn(page, top)).inside, 'a clue window takes focus');
  assert.ok(await node(page, 'skill[2]').evaluate((el) => !!el.closest('[inert]')), 'the skill bar is out of reach');
  await closeWindows(page);
  assert.ok(await hasFocus(page, node(page, 'skill[2]')), 'focus is back on the skill');
  assert.deepEqual(errors, []);
  await context.close();
});

test('after a lost game only the result window can be reached, and leaving pays the reward', async () => {
  const { context, page, errors } = await newGame(3);
  const before = JSON.parse(await page.evaluate(() => localStorage.getItem('Save'))).medal;
  for (let night = 1; night <= 5; night++) {
    await node(page, 'main_bed').click();
    if (night === 1) await node(page, 'bed_confirm_yes').click();  // actions left: the bed asks, once
    await node(page, 'night').waitFor();
    await node(page, 'night').waitFor({ state: 'hidden', timeout: 8000 });
    if (night < 5) await closeWindows(page);
  }
  await node(page, 'rez_win').waitFor();
  await closeWindows(page);
  assert.ok((await focusIn(page, 'rez_win')).inside, 'focus moves into the result window');
  const stops = [];
  for (let i = 0; i < 25; i++) {
    await page.keyboard.press('Tab');
    const f = await focusIn(page, 'rez_win');
    stops.push(f.node);
    assert.ok(f.inside || f.body, `Tab reached ${f.node} beneath the result window`);
  }
  assert.ok(!stops.includes('main_menu_btn'));
  assert.ok(await node(page, 'menu_confirm').isHidden());
  await shot(page, 'layers-result-phone');
  const reward = Number(await node(page, 'rez_win_medals').textContent());
  const atVerdict = JSON.parse(await page.evaluate(() => localStorage.getItem('Save'))).medal;
  assert.equal(atVerdict, before + reward, 'paid and stored with the verdict');
  await node(page, 'rez_win_leave').focus();
  await page.keyboard.press('Enter');
  await node(page, 'miss_pan').waitFor();
  const after = JSON.parse(await page.evaluate(() => localStorage.getItem('Save'))).medal;
  assert.ok(reward >= 1);
  assert.equal(after, before + reward, 'the reward was paid into the stored record once');
  assert.deepEqual(errors, []);
  await context.close();
});

// ---- Every kind of window and overlay, nested ones included ----

// Every control of the page outside the newest shown `name` is inert, every control inside it
// takes input, and it is what is drawn at the middle of the screen.
async function onlyTopTakesInput(page, name, visited) {
  await page.locator(`[data-node="${name}"]:visible`).last().waitFor();
  await page.waitForTimeout(200);  // opened and faded in
  const r = await page.evaluate((layerName) => {
    const describe = (el) => el.dataset.node || el.tagName;
    const shown = [...document.querySelectorAll(`[data-node="${layerName}"]`)].filter((el) => !el.closest('[hidden]') && el.getClientRects().length);
    const layer = shown[shown.length - 1];
    const controls = [...document.querySelectorAll('[role="button"], [role="switch"], button, input, select, textarea, a[href], [tabindex]')]
      .filter((el) => el !== layer && !el.closest('[hidden]'));
    const hit = document.elementFromPoint(innerWidth / 2, innerHeight / 2);
    return {
      reachable: controls.filter((el) => !layer.contains(el) && !el.closest('[inert]')).map(describe),
      shut: controls.filter((el) => layer.contains(el) && el.closest('[inert]')).map(describe),
      inside: controls.filter((el) => layer.contains(el)).length,
      drawnOnTop: !!hit && layer.contains(hit),
    };
  }, name);
  assert.deepEqual(r.reachable, [], `${name}: controls outside it take input`);
  assert.deepEqual(r.shut, [], `${name}: its own controls are inert`);
  assert.ok(r.drawnOnTop, `${name} is drawn on top`);
  visited.add(name);
  return r;
}

async function recordingPage(context, url) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  return { page, errors };
}
// The windows of the scene shown: every one is built with its scene, hidden until it opens
// (those made from templates when they open are checked by name below).
const dialogsSeen = (page) => page.evaluate(() => [...new Set([...document.querySelectorAll('[role="dialog"]')].map((e) => e.dataset.node))]);

// The case code of mission `m` with seed `seed`, as the game writes it (the check symbol is a
// weighted sum of the symbols modulo 31).
function caseCode(m, seed) {
  const symbols = '0123456789ABCDEFGHJKMNPQRSTVWXYZ';
  let tail = '';
  for (let v = seed; v > 0 || tail.length < 4; v = Math.floor(v / 32)) tail = symbols[v % 32] + tail;
  const body = `M${m}-${tail}`;
  let sum = 0, weight = 1;
  for (const c of body.replace('-', '')) sum += symbols.indexOf(c) * weight++;
  return body + symbols[sum % 31];
}

test('in the menu, every window is the only thing that takes input, nested ones too', async () => {
  const visited = new Set();
  const context = await stage.browser.newContext({ viewport: phone });
  // Ten missions won: the share prompt and the review question both open with the menu.
  const stars = Array.from({ length: 30 }, (_, i) => (i < 10 ? 3 : 0));
  await context.addInitScript((save) => {
    if (localStorage.getItem('Land') === null) {
      localStorage.setItem('Land', 'en');
      localStorage.setItem('Save', save);
    }
  }, JSON.stringify({ miss_rezult: stars, medal: 900, key: 400, start_message: true }));
  const { page, errors } = await recordingPage(context, `${stage.server.url}?seed=4&case=${caseCode(3, 777)}`);
  const seen = new Set();

  // The review question and the share prompt are open at once; the one drawn above takes input.
  await node(page, 'review_pan_que').waitFor();
  for (const name of await dialogsSeen(page)) seen.add(name);
  await node(page, 'share_pan').waitFor();
  await onlyTopTakesInput(page, 'share_pan', visited);
  await shot(page, 'layers-share-over-review-phone');
  await node(page, 'share_pan_later').click();
  await onlyTopTakesInput(page, 'review_pan_que', visited);
  await node(page, 'review_que_no').click();
  await onlyTopTakesInput(page, 'review_pan_email', visited);
  await node(page, 'review_email_later').click();
  await onlyTopTakesInput(page, 'case_pan', visited);  // the shared case of the address
  await node(page, 'case_later').click();

  const openAndCheck = async (opener, name, closer, inside) => {
    await node(page, opener).click();
    await onlyTopTakesInput(page, name, visited);
    if (inside) await inside();
    await node(page, closer).last().click();
    await page.locator(`[data-node="${name}"]:visible`).waitFor({ state: 'hidden' });
  };
  await openAndCheck('miss_pan_open', 'miss_pan', 'miss_pan_close', async () => {
    await node(page, 'miss_pan_medal_im').click();  // a help window over the map
    await onlyTopTakesInput(page, 'info_win', visited);
    await page.locator('[data-node="info_win"] [data-node="close"]').last().click();
    await onlyTopTakesInput(page, 'miss_pan', visited);
  });
  await openAndCheck('pl_game_btn', 'shop_pan', 'shop_pan_close');  // the own game is locked: its offer
  await openAndCheck('up_skill_open', 'up_skill_pan', 'up_skill_close');
  await openAndCheck('convert_open', 'convert_pan', 'convert_close');
  await openAndCheck('land_btn_open', 'land_pan', 'land_close');
  await openAndCheck('app_pan_open', 'app_pan', 'app_pan_close');
  await openAndCheck('daily_btn', 'daily_pan', 'daily_close');
  await openAndCheck('rules_btn', 'wiki_pan', 'wiki_close', async () => {
    await node(page, 'progress_code_btn').click();
    await onlyTopTakesInput(page, 'progress_pan', visited);
    await page.locator('[data-node="progress_input"] input').fill('0000-0000-00');
    await node(page, 'progress_enter_btn').click();  // not a code: a message over the code window
    await onlyTopTakesInput(page, 'info_win', visited);
    await page.locator('[data-node="info_win"] [data-node="close"]').last().click();
    await node(page, 'progress_close').click();
    await onlyTopTakesInput(page, 'wiki_pan', visited);
  });
  await context.close();

  // A fresh profile gives a new player's code; typed into the first, it asks before replacing.
  const fresh = await stage.browser.newContext({ viewport: phone });
  await fresh.addInitScript(() => { if (localStorage.getItem('Land') === null) localStorage.setItem('Land', 'en'); });
  const f = await recordingPage(fresh, stage.server.url);
  await node(f.page, 'rules_btn').click();
  await node(f.page, 'progress_code_btn').click();
  const code = await node(f.page, 'progress_code').textContent();
  await fresh.close();

  // Again with the share prompt done: the install prompt comes with the review question, and a
  // stored game asks before a new one.
  const again = await stage.browser.newContext({ viewport: phone });
  const stars17 = Array.from({ length: 30 }, (_, i) => (i < 17 ? 2 : 0));
  await again.addInitScript((save) => {
    if (localStorage.getItem('Land') === null) {
      localStorage.setItem('Land', 'en');
      localStorage.setItem('Save', save);
    }
  }, JSON.stringify({ miss_rezult: stars17, medal: 900, key: 400, share_status: 1, pl_level_open: true, start_message: true }));
  const a = await recordingPage(again, `${stage.server.url}?seed=4`);
  await node(a.page, 'inst_pan').waitFor();
  for (const name of await dialogsSeen(a.page)) seen.add(name);
  await onlyTopTakesInput(a.page, 'inst_pan', visited);
  await node(a.page, 'inst_pan_later').click();
  await onlyTopTakesInput(a.page, 'review_pan_que', visited);
  await node(a.page, 'review_que_yes').click();
  await onlyTopTakesInput(a.page, 'review_pan_review', visited);
  await node(a.page, 'review_store_later').click();
  await node(a.page, 'pl_game_btn').click();
  await onlyTopTakesInput(a.page, 'pl_game_pan', visited);
  await node(a.page, 'pl_game_close').click();
  await node(a.page, 'rules_btn').click();
  await node(a.page, 'progress_code_btn').click();
  await a.page.locator('[data-node="progress_input"] input').fill(code);
  await node(a.page, 'progress_enter_btn').click();
  await onlyTopTakesInput(a.page, 'progress_ask', visited);  // over the code window over the rules book
  await shot(a.page, 'layers-progress-question-phone');
  await node(a.page, 'progress_ask_no').click();
  await onlyTopTakesInput(a.page, 'progress_pan', visited);
  await node(a.page, 'progress_close').click();
  await node(a.page, 'wiki_close').click();
  // A game left by reloading the page is stored; a new one asks first.
  await node(a.page, 'miss_pan_open').click();
  await a.page.locator('[data-node="miss_proxy[0]"] [data-node="button"]').click();
  await node(a.page, 'main_day_txt').waitFor();
  await a.page.reload();
  await node(a.page, 'continue_btn').waitFor();
  await node(a.page, 'inst_pan_later').click();  // the prompts come again with the new menu
  await node(a.page, 'review_que_later').click();
  await node(a.page, 'miss_pan_open').click();
  await a.page.locator('[data-node="miss_proxy[0]"] [data-node="button"]').click();
  await onlyTopTakesInput(a.page, 'discard_pan', visited);
  assert.deepEqual([...seen].filter((n) => !visited.has(n)), [], 'every kind of window the menu has was checked');
  assert.deepEqual([...errors, ...f.errors, ...a.errors], []);
  await again.close();
});

test('in a game, every window and overlay is the only thing that takes input, nested ones too', async () => {
  const visited = new Set();
  // The case of the day of a Monday (eight people, one killer), whose result has a card to share.
  const context = await stage.browser.newContext({ viewport: phone, timezoneId: 'Europe/Berlin' });
  await context.addInitScript((target) => {
    const Real = Date;
    const offset = target - Real.now();
    class Shifted extends Real {
      constructor(...a) { if (a.length === 0) super(Real.now() + offset); else super(...a); }
      static now() { return Real.now() + offset; }
    }
    globalThis.Date = Shifted;
    if (localStorage.getItem('Land') === null) {
      localStorage.setItem('Land', 'en');
      localStorage.setItem('Save', JSON.stringify({ medal: 900 }));  // the first game: the welcome and the pointers
    }
  }, Date.parse('2025-03-17T10:00:00+01:00'));
  const { page, errors } = await recordingPage(context, `${stage.server.url}?seed=7`);
  await node(page, 'daily_btn').click();
  await node(page, 'daily_play').click();
  // The welcome over the first murder over the rules book.
  await page.locator('[data-node="info_win"]').waitFor();
  const kinds = await dialogsSeen(page);
  await onlyTopTakesInput(page, 'info_win', visited);
  await page.locator('[data-node="info_win"] [data-node="close"]').last().click();
  await onlyTopTakesInput(page, 'detect_win', visited);
  await page.locator('[data-node="detect_win"] [data-node="close"]').last().click();
  await onlyTopTakesInput(page, 'wiki_pan', visited);
  await node(page, 'wiki_close').click();
  await onlyTopTakesInput(page, 'guide', visited);
  await node(page, 'guide_skip').first().click();

  await node(page, 'main_detect_btn').click();
  await onlyTopTakesInput(page, 'detect_pan', visited);
  await node(page, 'detect_pan_murders').click();
  await onlyTopTakesInput(page, 'info_win', visited);  // help over the murder log
  await closeWindows(page);
  await node(page, 'detect_pan_close').click();

  await node(page, 'main_sus_btn').click();
  await onlyTopTakesInput(page, 'all_sus_pan', visited);
  await page.locator('[data-node^="suspect_all["]:has([data-node="dead_obj"]:not([hidden])) [data-node="avatar_im"]').first().click();
  await onlyTopTakesInput(page, 'dead_win', visited);
  await node(page, 'dead_win_close').click();
  await page.locator('[data-node^="suspect_all["]:has([data-node="dead_obj"][hidden]) [data-node="avatar_im"]').first().click();
  await onlyTopTakesInput(page, 'sus_win', visited);
  await node(page, 'sus_win_skill[1]').click();  // a finding over the dossier over the list
  const finding = await page.locator('[data-node="detect_win"]:visible, [data-node="info_win"]:visible').last().getAttribute('data-node');
  await onlyTopTakesInput(page, finding, visited);
  await shot(page, 'layers-finding-over-dossier-phone');
  await closeWindows(page);  // a skill used closes the dossier and the list
  assert.ok(await node(page, 'sus_win').isHidden() && await node(page, 'all_sus_pan').isHidden());

  await node(page, 'main_menu_btn').click();
  await onlyTopTakesInput(page, 'menu_confirm', visited);
  await node(page, 'menu_confirm_no').click();
  await node(page, 'main_bed').click();
  await onlyTopTakesInput(page, 'bed_confirm', visited);
  await node(page, 'bed_confirm_yes').click();
  await onlyTopTakesInput(page, 'night', visited);
  await node(page, 'night').waitFor({ state: 'hidden', timeout: 8000 });
  await closeWindows(page);

  // The killer's arrest: its finding over the verdict, then the case file over the verdict.
  await arrestUntilWon(page, async () => {
    const top = await page.locator('[data-node="detect_win"]:visible, [data-node="info_win"]:visible').last().getAttribute('data-node');
    await onlyTopTakesInput(page, top, visited);
    assert.ok(await node(page, 'rez_win').isVisible(), 'the verdict is open beneath it');
  });
  await closeWindows(page);
  await onlyTopTakesInput(page, 'rez_win', visited);
  await node(page, 'rez_win_daily_share').click();
  await onlyTopTakesInput(page, 'daily_share_pan', visited);
  await node(page, 'daily_share_close').click();
  await onlyTopTakesInput(page, 'rez_win', visited);
  await node(page, 'rez_win_case_file').click();
  await onlyTopTakesInput(page, 'case_file', visited);
  await page.locator('[data-node="case_file"] [data-node="close"]').click();
  await onlyTopTakesInput(page, 'rez_win', visited);
  // The loading screen between the scenes is never drawn: the next scene is built in the same tap.
  const missed = kinds.filter((n) => !visited.has(n));
  assert.deepEqual(missed, [], 'every kind of window the game has was checked');
  assert.deepEqual(errors, []);
  await context.close();
});

test('back during the night and on the result window leaves the address and the game as they were', async () => {
  // The game opened from another page: back has somewhere to go.
  const { context, page, errors } = await newGame(3, stage.server.url + 'manifest.webmanifest');
  const address = page.url();
  const stays = async (what) => {
    await page.goBack();
    await page.waitForTimeout(300);
    assert.equal(page.url(), address, `${what}: the address is as it was`);
    assert.ok(await node(page, 'main_day_txt').isVisible(), `${what}: still in the game`);
    assert.ok(await node(page, 'menu_confirm').isHidden(), `${what}: back asks nothing`);
  };
  for (let night = 1; night <= 5; night++) {
    await node(page, 'main_bed').click();
    if (night === 1) await node(page, 'bed_confirm_yes').click();
    await node(page, 'night').waitFor();
    if (night === 1) {
      await stays('the night');
      assert.ok(await node(page, 'night').isVisible(), 'the night goes on');
    }
    await node(page, 'night').waitFor({ state: 'hidden', timeout: 8000 });
    if (night < 5) await closeWindows(page);
  }
  await node(page, 'rez_win').waitFor();
  await closeWindows(page);
  await stays('the result window');
  assert.ok(await node(page, 'rez_win').isVisible(), 'the verdict stays');
  await stays('the result window, again');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a lower window closing while a higher one stays open leaves focus where it was in the higher one', async () => {
  const { context, page, errors } = await newGame(6);
  await node(page, 'main_sus_btn').click();
  await node(page, 'all_sus_pan').waitFor();
  await page.locator('[data-node^="suspect_all["]:has([data-node="dead_obj"][hidden]) [data-node="avatar_im"]').first().click();
  await node(page, 'sus_win').waitFor();
  await page.waitForFunction(() => document.activeElement?.closest('[data-node="sus_win"]'));
  // The player has moved on inside the dossier, past its first control.
  const first = await focusIn(page, 'sus_win');
  let at = first;
  for (let i = 0; i < 8 && (at.node === first.node || !at.inside); i++) {
    await page.keyboard.press('Tab');
    at = await focusIn(page, 'sus_win');
  }
  assert.ok(at.inside && at.node !== first.node, `focus moved on inside the dossier: ${at.node}`);
  // The list beneath closes (its own control pressed, as the game would close it) while the
  // dossier above stays.
  await page.evaluate(() => document.querySelector('[data-node="all_sus_pan_close"]').click());
  await node(page, 'all_sus_pan').waitFor({ state: 'hidden' });
  assert.ok(await node(page, 'sus_win').isVisible(), 'the dossier stays open');
  const now = await focusIn(page, 'sus_win');
  assert.ok(now.inside, `focus stays in the dossier, not on ${now.node}`);
  assert.equal(now.node, at.node, 'on the very control the player was on');
  assert.ok(await page.evaluate(() => !document.activeElement.closest('[inert]')), 'and it takes input');
  assert.deepEqual(errors, []);
  await context.close();
});

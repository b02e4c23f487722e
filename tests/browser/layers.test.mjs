// Only the top window or overlay takes input: the keyboard cannot reach what lies beneath the
// night, a window or the result window, focus moves into a window when it opens and back to
// the control that opened it when it closes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { shot, phone, useStage } from './support.mjs';

const stage = useStage();

const node = (page, name) => page.locator(`[data-node="${name}"]`);

async function newGame(seed) {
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

// Rewarded videos from the page's test provider: a video watched to the end doubles the medals
// once; a skipped, failed or missing one pays nothing, says why in the player's language, and
// the control offers the next video once it is ready, with focus kept on it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { phone, shot, useStage } from './support.mjs';
import { node, stored, newGame, closeAll, closeTop, arrestUntilWon } from './game.mjs';

const stage = useStage();

// Every text the note shows from now on, in order, kept by the page as it changes.
const recordNotes = (page) => page.evaluate(() => {
  window.bhNotes = [];
  new MutationObserver(() => {
    const t = document.querySelector('[data-node="rez_win_ad_note"] > .tx')?.textContent ?? '';
    if (t && t !== window.bhNotes.at(-1)) window.bhNotes.push(t);
  }).observe(document, { subtree: true, childList: true, characterData: true });
});
const notes = (page) => page.evaluate(() => window.bhNotes);

async function won(query) {
  const game = await newGame(stage, 7, { medal: 900, start_message: true }, query);
  await closeAll(game.page);
  await arrestUntilWon(game.page);
  await recordNotes(game.page);
  return game;
}
const ready = (page) => page.locator('[data-node="rez_win_x2_ad"]:not(.off)').waitFor();
const note = (page) => node(page, 'rez_win_ad_note').textContent();
const focused = (page) => page.evaluate(() => document.activeElement?.dataset.node ?? document.activeElement?.tagName);

// Presses the x2 control and waits until the test video has come and gone.
async function watch(page) {
  await node(page, 'rez_win_x2_ad').click();
  await page.locator('.bh-ad').waitFor();
  await page.locator('.bh-ad').waitFor({ state: 'detached' });
}

test('a completed video doubles the medals exactly once', async () => {
  const { context, page, errors } = await won('&ads=complete');
  const medals = Number(await node(page, 'rez_win_medals').textContent());
  const left = Number(await node(page, 'main_medals_txt').textContent());  // the reward is paid with the verdict
  assert.equal(await page.locator('[data-node="rez_win_x2_ad"].off').count(), 1, 'not pressable before a video is ready');
  assert.equal(await node(page, 'rez_win_x2_ad').getAttribute('aria-disabled'), 'true');
  await ready(page);
  await watch(page);
  await node(page, 'rez_win_x2_ad').waitFor({ state: 'detached' });
  assert.equal(Number(await node(page, 'rez_win_medals').textContent()), 2 * medals);
  assert.equal((await stored(page)).medal, left + medals, 'the gain is stored at once');
  assert.equal(await note(page), '', 'nothing to explain');
  await page.waitForTimeout(100);
  assert.equal(await focused(page), 'rez_win', 'the control is gone: focus is on the result window');
  await node(page, 'rez_win_leave').click();
  await node(page, 'miss_pan').waitFor();
  assert.equal((await stored(page)).medal, left + medals, 'paid once');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a skipped video pays nothing, says so, and the control offers the next video with focus kept on it', async () => {
  const { context, page, errors } = await won('&ads=skip');
  const medals = await node(page, 'rez_win_medals').textContent();
  const before = Number(await node(page, 'main_medals_txt').textContent());  // the reward is paid with the verdict
  await ready(page);
  await node(page, 'rez_win_x2_ad').focus();
  await watch(page);
  await page.waitForTimeout(50);
  assert.equal(await node(page, 'rez_win_ad_note').getAttribute('role'), 'status', 'read out as it changes');
  assert.equal(await focused(page), 'rez_win_x2_ad', 'focus stays on the control');
  assert.equal(await node(page, 'rez_win_medals').textContent(), medals);
  await ready(page);
  assert.deepEqual(await notes(page), ['Video skipped: nothing was added.', 'Another video is ready.']);
  await shot(page, 'adverts-skipped-ready-again-phone');
  // Skipped again: still nothing, and the control comes back again.
  await watch(page);
  await ready(page);
  assert.deepEqual((await notes(page)).slice(2), ['Video skipped: nothing was added.', 'Another video is ready.']);
  assert.equal(await node(page, 'rez_win_medals').textContent(), medals);
  await node(page, 'rez_win_leave').click();
  await node(page, 'miss_pan').waitFor();
  assert.equal((await stored(page)).medal, before, 'nothing more for a skipped video');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the note right after a skip, on a phone, in English', async () => {
  const { context, page } = await won('&ads=skip');
  await ready(page);
  await node(page, 'rez_win_x2_ad').click();
  await page.locator('.bh-ad').waitFor({ state: 'detached' });
  await page.locator('[data-node="rez_win_ad_note"]', { hasText: 'skipped' }).waitFor({ timeout: 1000 }).catch(() => {});
  await shot(page, 'adverts-skipped-phone-en');  // the next video comes a second later
  await ready(page);
  assert.equal((await notes(page))[0], 'Video skipped: nothing was added.');
  await context.close();
});

test('the note after a skip in German', async () => {
  const context = await stage.browser.newContext({ viewport: phone });
  await context.addInitScript(() => {
    if (localStorage.getItem('Land') === null) {
      localStorage.setItem('Land', 'de');
      localStorage.setItem('Save', JSON.stringify({ medal: 900, start_message: true }));
    }
  });
  const page = await context.newPage();
  await page.goto(`${stage.server.url}?seed=7&ads=skip`);
  await node(page, 'miss_pan_open').click();
  await page.locator('[data-node="miss_proxy[0]"] [data-node="button"]').click();
  await page.locator('[data-node="detect_win"]').first().waitFor();
  await closeAll(page);
  // Arrests in card order until the game is won (the killer's finding is in German here).
  for (let i = 0; i < 20 && !(await node(page, 'rez_win').isVisible()); i++) {
    const card = page.locator(`[data-node="suspect_all[${i}]"]`);
    if (!(await card.count())) continue;
    if (await node(page, 'main_action_plus_price_obj').isVisible()) await node(page, 'main_action_buy').click();
    if ((await page.locator('[data-node="skill[4]"] [data-node="quan_txt"]').textContent()) === '0') await node(page, 'skill[4]').click();
    await node(page, 'skill[4]').click();
    await node(page, 'all_sus_pan').waitFor();
    const face = card.locator('[data-node="avatar_im"]');
    if (!(await card.locator('[data-node="dead_obj"]').isHidden()) || (await face.getAttribute('aria-disabled')) === 'true') {
      await node(page, 'all_sus_pan_close').click();
      continue;
    }
    await face.click();
    await closeTop(page);
  }
  await node(page, 'rez_win').waitFor();
  await recordNotes(page);
  await ready(page);
  await node(page, 'rez_win_x2_ad').click();
  await page.locator('.bh-ad').waitFor({ state: 'detached' });
  await page.locator('[data-node="rez_win_ad_note"]', { hasText: 'übersprungen' }).waitFor({ timeout: 1000 }).catch(() => {});
  await shot(page, 'adverts-skipped-phone-de');
  await ready(page);
  assert.deepEqual(await notes(page), ['Video übersprungen: Es wurde nichts hinzugefügt.', 'Ein neues Video ist bereit.']);
  await context.close();
});

test('the test video window: a countdown and a skip control above the game', async () => {
  const { context, page } = await won('');
  await ready(page);
  await shot(page, 'adverts-result-ready-phone');
  await node(page, 'rez_win_x2_ad').click();
  await page.locator('.bh-ad').waitFor();
  assert.ok(await page.evaluate(() => document.getElementById('app').inert), 'the game beneath takes no input');
  await shot(page, 'adverts-video-phone');
  await page.locator('.bh-ad-skip').click();
  await page.locator('.bh-ad').waitFor({ state: 'detached' });
  assert.equal(await page.evaluate(() => document.getElementById('app').inert), false);
  await page.waitForTimeout(100);
  assert.equal(await focused(page), 'rez_win_x2_ad', 'back on the control that opened it');
  await context.close();
});

test('a video that fails to load leaves the control unpressable and says so; the log says why', async () => {
  const { context, page, errors } = await newGame(stage, 7, { medal: 900, start_message: true }, '&ads=loadfail');
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  await closeAll(page);
  await arrestUntilWon(page);
  await page.locator('[data-node="rez_win_ad_note"]', { hasText: 'No video' }).waitFor();
  assert.equal(await note(page), 'No video to watch right now.');
  assert.equal(await page.locator('[data-node="rez_win_x2_ad"].off').count(), 1);
  assert.equal(await page.locator('[data-node="rez_win_x3_but"].off').count(), 1);
  // No video: the controls say so to assistive technology too.
  assert.equal(await node(page, 'rez_win_x2_ad').getAttribute('aria-disabled'), 'true');
  assert.equal(await node(page, 'rez_win_x3_but').getAttribute('aria-disabled'), 'true');
  assert.ok(lines.includes('Error loading Ad Unit Rewarded_Android: NO_FILL - no test advert to serve'), lines.join('\n'));
  // Asked again a few seconds later: it still fails, and the control stays as it is.
  await page.waitForTimeout(7000);
  assert.ok(lines.filter((l) => l.startsWith('Error loading Ad Unit')).length >= 4, lines.join('\n'));
  assert.equal(await page.locator('[data-node="rez_win_x2_ad"].off').count(), 1);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a video that cannot be shown pays nothing, says so, and the control comes back', async () => {
  const { context, page, errors } = await won('&ads=showfail');
  const medals = await node(page, 'rez_win_medals').textContent();
  await ready(page);
  await node(page, 'rez_win_x2_ad').click();
  await page.locator('[data-node="rez_win_ad_note"]', { hasText: 'could not' }).waitFor();
  assert.equal(await node(page, 'rez_win_medals').textContent(), medals);
  await ready(page);
  assert.deepEqual(await notes(page), ['The video could not be played to the end: nothing was added.', 'Another video is ready.']);
  assert.deepEqual(errors, []);
  await context.close();
});

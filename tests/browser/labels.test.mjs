// No label cuts a word: in every one of the sixteen languages, on a 360 px phone, every text
// drawn on the menu, its panels, the game screen, the suspect list and windows, a clue and the
// result breaks between words only (or at a hyphen the text has), and no word sticks out of
// its label. Chinese and Japanese break between characters, which is how they are written.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { shots, useStage, skipGuide } from './support.mjs';
import { node, closeAll } from './game.mjs';

const stage = useStage();
const small = { width: 360, height: 740 };
const LANGUAGES = ['en', 'ru', 'es', 'fr', 'de', 'ind', 'po', 'it', 'tu', 'ua', 'be', 'hi', 'jp', 'ko', 'ar', 'ch'];

// Every drawn text's words, each checked for lying on one line inside its label's box.
function cutWords() {
  const found = [];
  const closeScript = /[\u3040-\u30ff\u3400-\u9fff\uf900-\ufaff]/;  // may break between any two characters
  for (const t of document.querySelectorAll('#app .tx')) {
    const text = t.firstChild;
    if (!text || text.nodeType !== Node.TEXT_NODE || t.closest('[hidden]')) continue;
    const own = t.getBoundingClientRect();
    if (own.width <= 1 || own.height <= 1) continue;  // not drawn (or read out only)
    const box = (t.clientWidth > 0 ? t : t.parentElement).getBoundingClientRect();
    const where = t.closest('[data-node]').dataset.node;
    for (const m of text.data.matchAll(/[^\s\-\u00ad\u2010]+/gu)) {
      if (closeScript.test(m[0])) continue;
      const r = document.createRange();
      r.setStart(text, m.index);
      r.setEnd(text, m.index + m[0].length);
      const rects = [...r.getClientRects()].filter((x) => x.width > 0.5).sort((a, b) => a.top - b.top);
      if (!rects.length) continue;
      let lines = 1;
      // Lines overlap where the line height is below the font's: a new line starts below the last one's middle.
      for (let i = 1; i < rects.length; i++) if (rects[i].top >= (rects[i - 1].top + rects[i - 1].bottom) / 2) lines++;
      if (lines > 1) found.push(`${where}: "${m[0]}" split over ${lines} lines`);
      else if (rects.some((x) => x.left < box.left - 1 || x.right > box.right + 1)) {
        found.push(`${where}: "${m[0]}" sticks out of its label (${Math.round(rects[0].width)} px in ${Math.round(box.width)} px)`);
      }
    }
  }
  return found;
}

async function check(page, where, found) {
  await page.evaluate(() => document.fonts.ready);
  await page.waitForTimeout(50);  // the fitter's measure after a font came in
  for (const f of await page.evaluate(cutWords)) found.push(`${where}: ${f}`);
}

async function visit(land) {
  const context = await stage.browser.newContext({ viewport: small, reducedMotion: 'reduce' });
  await context.addInitScript((l) => {
    if (localStorage.getItem('Land') === null) {
      localStorage.setItem('Land', l);
      localStorage.setItem('Guide', '1');
      localStorage.setItem('Save', JSON.stringify({ medal: 900, start_message: true }));
    }
  }, land);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(`${stage.server.url}?seed=7`);
  await node(page, 'miss_pan_open').waitFor();
  const found = [];
  await check(page, 'menu', found);
  for (const [openIt, win, closeIt] of [
    ['land_btn_open', 'land_pan', 'land_close'], ['rules_btn', 'wiki_pan', 'wiki_close'],
    ['pl_game_btn', 'shop_pan', 'shop_pan_close'], ['up_skill_open', 'up_skill_pan', 'up_skill_close'],
    ['convert_open', 'convert_pan', 'convert_close'], ['miss_pan_open', 'miss_pan', 'miss_pan_close'],
    ['daily_btn', 'daily_pan', 'daily_close'],
  ]) {
    await node(page, openIt).click();
    await page.locator(`[data-node="${win}"]:visible`).first().waitFor();
    await check(page, win, found);
    await node(page, closeIt).first().click();
  }
  await node(page, 'miss_pan_open').click();
  await page.locator('[data-node^="miss_proxy["] [data-node="button"]').first().click();
  await page.locator('[data-node="detect_win"]').first().waitFor();
  await check(page, 'the first murder', found);
  await closeAll(page);
  if (await node(page, 'wiki_pan').isVisible()) await node(page, 'wiki_close').click();
  await skipGuide(page);
  await check(page, 'the game screen', found);
  if (['en', 'fr', 'de'].includes(land)) {
    fs.mkdirSync(shots, { recursive: true });
    await node(page, 'skills_pan').screenshot({ path: path.join(shots, `skill-bar-${land}-360.png`) });
  }
  await node(page, 'main_detect_btn').click();
  await check(page, 'the investigation', found);
  await node(page, 'detect_pan_close').click();
  await node(page, 'main_sus_btn').click();
  await check(page, 'the suspect list', found);
  await page.locator('[data-node^="suspect_all["]:has([data-node="dead_obj"][hidden]) [data-node="avatar_im"]').first().click();
  await node(page, 'sus_win').waitFor();
  await check(page, 'the suspect window', found);
  await node(page, 'sus_win_skill[1]').click();
  await page.locator('[data-node="detect_win"]').first().waitFor();
  await check(page, 'a clue', found);
  await closeAll(page);
  if (await node(page, 'sus_win').isVisible()) await node(page, 'sus_win_close').click();
  if (await node(page, 'all_sus_pan').isVisible()) await node(page, 'all_sus_pan_close').click();
  await arrestUntilDecided(page, found);
  await check(page, 'the result', found);
  assert.deepEqual(errors, []);
  await context.close();
  return found;
}

// Arrests people in card order, whatever the language, until the result shows; the windows of
// each arrest are looked at before they are closed.
async function arrestUntilDecided(page, found) {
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
    await page.locator('[data-node="detect_win"], [data-node="info_win"]').first().waitFor();
    await check(page, `arrest ${i}`, found);
    await closeAll(page);
  }
  await node(page, 'rez_win').waitFor();
}

test('no label cuts a word, in sixteen languages at 360 px', async () => {
  const all = {};
  for (const land of LANGUAGES) {
    const found = await visit(land);
    console.log(`labels ${land}: ${found.length ? found.length + ' cut' : 'every word whole'}`);
    if (found.length) all[land] = found;
  }
  assert.deepEqual(all, {});
});

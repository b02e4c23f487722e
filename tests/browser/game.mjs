// Shared by the browser tests that play: a new game of mission 1 and its windows, as a
// player presses them.
import { phone } from './support.mjs';

export const node = (page, name) => page.locator(`[data-node="${name}"]`);
export const stored = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('Save')));

// A fresh page with English and the given record; `query` is added to the address.
export async function newPage(stage, seed, record, query = '') {
  const context = await stage.browser.newContext({ viewport: phone });
  await context.addInitScript((save) => {
    if (localStorage.getItem('Land') === null) {
      localStorage.setItem('Land', 'en');
      if (save) localStorage.setItem('Save', save);
    }
  }, record ? JSON.stringify(record) : null);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(`${stage.server.url}?seed=${seed}${query}`);
  return { context, page, errors };
}

// A mission (1 unless told) started from the map, its first murder shown.
export async function newGame(stage, seed, record, query = '', mission = 1) {
  const out = await newPage(stage, seed, record, query);
  const { page } = out;
  await node(page, 'miss_pan_open').click();
  await page.locator(`[data-node="miss_proxy[${mission - 1}]"] [data-node="button"]`).click();
  await node(page, 'main_day_txt').filter({ hasText: 'Day 1' }).waitFor();
  await page.locator('[data-node="detect_win"]').first().waitFor();  // the first murder
  return out;
}

// Closes the newest window and returns its title.
export async function closeTop(page) {
  const win = page.locator('[data-node="detect_win"], [data-node="info_win"]').last();
  const title = await win.locator('[data-node="title"]').textContent();
  await win.locator('[data-node="close"]').click();
  return title;
}
export async function closeAll(page) {
  const titles = [];
  while (await page.locator('[data-node="detect_win"], [data-node="info_win"]').count()) titles.push(await closeTop(page));
  return titles;
}

// Arrests the person of card `i` when they can be arrested, buying what runs out; returns the
// title of the finding's window, left open, or null when the card was passed over.
export async function arrestCard(page, i) {
  const card = page.locator(`[data-node="suspect_all[${i}]"]`);
  if (!(await card.count())) return null;
  if (await node(page, 'main_action_plus_price_obj').isVisible()) await node(page, 'main_action_buy').click();
  if ((await page.locator('[data-node="skill[4]"] [data-node="quan_txt"]').textContent()) === '0') await node(page, 'skill[4]').click();
  await node(page, 'skill[4]').click();
  await node(page, 'all_sus_pan').waitFor();
  const face = card.locator('[data-node="avatar_im"]');
  if (!(await card.locator('[data-node="dead_obj"]').isHidden()) || (await face.getAttribute('aria-disabled')) === 'true') {
    await node(page, 'all_sus_pan_close').click();
    return null;
  }
  await face.click();
  return page.locator('[data-node="detect_win"], [data-node="info_win"]').last().locator('[data-node="title"]').textContent();
}

// Arrests people in card order until the killer is found, buying what runs out; returns
// with the result window up. `onFound` runs while the finding's window is open.
export async function arrestUntilWon(page, onFound = async () => {}) {
  let found = false;
  for (let i = 0; i < 20 && !found; i++) {
    const title = await arrestCard(page, i);
    if (title === null) continue;
    if (title === ' Killer found!') {
      found = true;
      await onFound();
    }
    await closeTop(page);
  }
  if (!found) throw new Error('the killer was not found');
  await node(page, 'rez_win').waitFor();
}

// Rewarded videos from the page's test provider: a video watched to the end doubles the medals
// once, a skipped one changes nothing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { shot, useStage } from './support.mjs';
import { node, stored, newGame, closeAll, arrestUntilWon } from './game.mjs';

const stage = useStage();

async function won(query) {
  const game = await newGame(stage, 7, { medal: 900, start_message: true }, query);
  await closeAll(game.page);
  await arrestUntilWon(game.page);
  return game;
}
const ready = (page) => page.locator('[data-node="rez_win_x2_ad"]:not(.off)').waitFor();

test('a completed video doubles the medals exactly once', async () => {
  const { context, page, errors } = await won('&ads=complete');
  const medals = Number(await node(page, 'rez_win_medals').textContent());
  const left = Number(await node(page, 'main_medals_txt').textContent());  // the reward is paid with the verdict
  assert.equal(await page.locator('[data-node="rez_win_x2_ad"].off').count(), 1, 'not pressable before a video is ready');
  await ready(page);
  await node(page, 'rez_win_x2_ad').click();
  await page.locator('.bh-ad').waitFor();
  await page.locator('.bh-ad').waitFor({ state: 'detached' });
  await node(page, 'rez_win_x2_ad').waitFor({ state: 'detached' });
  assert.equal(Number(await node(page, 'rez_win_medals').textContent()), 2 * medals);
  assert.equal((await stored(page)).medal, left + medals, 'the gain is stored at once');
  await node(page, 'rez_win_leave').click();
  await node(page, 'miss_pan').waitFor();
  assert.equal((await stored(page)).medal, left + medals, 'paid once');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a skipped video changes nothing and the button stays, unpressable', async () => {
  const { context, page, errors } = await won('&ads=skip');
  const medals = await node(page, 'rez_win_medals').textContent();
  await ready(page);
  await node(page, 'rez_win_x2_ad').click();
  await page.locator('.bh-ad').waitFor();
  await page.locator('.bh-ad').waitFor({ state: 'detached' });
  await page.waitForTimeout(200);
  assert.equal(await node(page, 'rez_win_medals').textContent(), medals);
  assert.equal(await page.locator('[data-node="rez_win_x2_ad"].off').count(), 1);
  assert.deepEqual(errors, []);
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
  await context.close();
});

test('a video that fails to load leaves the button unpressable, and the log says why', async () => {
  const { context, page, errors } = await newGame(stage, 7, { medal: 900, start_message: true }, '&ads=loadfail');
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  await closeAll(page);
  await arrestUntilWon(page);
  await page.waitForTimeout(1800);
  assert.equal(await page.locator('[data-node="rez_win_x2_ad"].off').count(), 1);
  assert.ok(lines.includes('Error loading Ad Unit Rewarded_Android: NO_FILL - no test advert to serve'), lines.join('\n'));
  assert.deepEqual(errors, []);
  await context.close();
});

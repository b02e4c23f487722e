// A won game's reward reaches the page's storage exactly once, whatever becomes of the page after
// the verdict: hidden and reloaded on the result window, reloaded in the middle of a video, or
// taken over by a second tab while the video plays. Each ending is held against the same house
// played straight to the menu.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { shot, useStage } from './support.mjs';
import { node, stored, newGame, closeAll, arrestUntilWon } from './game.mjs';

const stage = useStage();
const record = { medal: 900, start_message: true };

async function won(query = '&ads=complete') {
  const game = await newGame(stage, 7, record, query);
  await closeAll(game.page);
  await arrestUntilWon(game.page);
  return game;
}
const videoReady = (page) => page.locator('[data-node="rez_win_x2_ad"]:not(.off)').waitFor();
async function startVideo(page) {
  await videoReady(page);
  await node(page, 'rez_win_x2_ad').click();
  await page.locator('.bh-ad').waitFor();
}
const hide = (page) => page.evaluate(() => {
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
  document.dispatchEvent(new Event('visibilitychange'));
});
// What the menu holds after the game: the record, and whether the game is offered again.
async function afterwards(page) {
  await node(page, 'miss_pan_open').waitFor();
  const save = await stored(page);
  return {
    medal: save.medal,
    key: save.key,
    stars: save.miss_rezult[0],
    again: await node(page, 'continue_btn').isVisible(),
    game: await page.evaluate(() => localStorage.getItem('Game')),
  };
}

test('a won game pays once whatever the page does after the verdict', async () => {
  // The same house played straight: the reward collected on leaving, with and without the video.
  const plain = await won();
  const reward = Number(await node(plain.page, 'rez_win_medals').textContent());
  await node(plain.page, 'rez_win_leave').click();
  const straight = await afterwards(plain.page);
  await plain.context.close();
  assert.equal(straight.again, false);
  assert.equal(straight.stars, 3);

  const watched = await won();
  await startVideo(watched.page);
  await watched.page.locator('.bh-ad').waitFor({ state: 'detached' });
  await node(watched.page, 'rez_win_x2_ad').waitFor({ state: 'detached' });
  await node(watched.page, 'rez_win_leave').click();
  const doubled = await afterwards(watched.page);
  await watched.context.close();
  assert.equal(doubled.medal, straight.medal + reward, 'the video doubles the reward once');

  const endings = {
    'hidden, then reloaded on the result window': async (page) => { await hide(page); await page.reload(); },
    'reloaded on the result window': (page) => page.reload(),
    'reloaded in the middle of the video': async (page) => { await startVideo(page); await page.reload(); },
    'reloaded after the video': async (page) => {
      await startVideo(page);
      await page.locator('.bh-ad').waitFor({ state: 'detached' });
      await node(page, 'rez_win_x2_ad').waitFor({ state: 'detached' });
      await page.reload();
    },
  };
  for (const [what, end] of Object.entries(endings)) {
    const { context, page, errors } = await won();
    await end(page);
    const first = await afterwards(page);
    await page.reload();
    const again = await afterwards(page);
    const expected = what === 'reloaded after the video' ? doubled : straight;
    assert.deepEqual(first, expected, what);
    assert.deepEqual(again, expected, `${what}, and once more`);
    assert.deepEqual(errors, [], what);
    await context.close();
  }
});

test('a second tab that takes over during the video finds the reward paid once', async () => {
  const { context, page, errors } = await won();
  await startVideo(page);
  const other = await context.newPage();
  await other.goto(`${stage.server.url}?seed=7`);
  const notice = other.locator('[data-node="tab_elsewhere"]');
  await notice.waitFor();
  await notice.locator('[data-node="tab_play_here"]').click();
  await page.locator('[data-node="tab_elsewhere"]').waitFor();
  const there = await afterwards(other);
  await shot(other, 'rewards-second-tab-menu-phone');
  // The first tab's video runs out after it stopped: nothing reaches the record from there.
  await page.waitForTimeout(2500);
  const later = await afterwards(other);

  const plain = await won();
  await node(plain.page, 'rez_win_leave').click();
  const straight = await afterwards(plain.page);
  await plain.context.close();
  assert.deepEqual(there, straight);
  assert.deepEqual(later, straight);
  assert.deepEqual(errors, []);
  await context.close();
});

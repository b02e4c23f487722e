// Whole games of mission 1 in the page, played by pressing what a player sees: one won by
// arresting the killer, one lost by sleeping through the days.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { shot, useStage, skipGuide } from './support.mjs';
import * as shared from './game.mjs';
import { node, stored, closeTop, closeAll, arrestUntilWon } from './game.mjs';

const stage = useStage();

const newGame = (seed, record) => shared.newGame(stage, seed, record);

test('a won game: the killer arrested, the reward paid into the stored record', async () => {
  const { context, page, errors } = await newGame(7, { medal: 900, start_message: false });
  await shot(page, 'game-first-murder-phone');
  const titles = await closeAll(page);
  assert.deepEqual(titles, [' Welcome!', ' New kill!']);
  await node(page, 'wiki_close').click();
  await skipGuide(page);
  await shot(page, 'game-phone');

  // The investigation panel shows the first murder.
  await node(page, 'main_detect_btn').click();
  assert.equal(await page.locator('[data-node^="detect_pan_kill["]:visible').count(), 1);
  await shot(page, 'game-investigation-phone');
  await node(page, 'detect_pan_close').click();

  // A look at the people, then one person's window and a search on that person.
  await node(page, 'main_sus_btn').click();
  await shot(page, 'game-list-phone');
  const living = page.locator('[data-node^="suspect_all["]:has([data-node="dead_obj"][hidden]) [data-node="avatar_im"]');
  await living.first().click();
  await node(page, 'sus_win').waitFor();
  await shot(page, 'game-suspect-window-phone');
  await node(page, 'sus_win_skill[1]').click();
  await page.locator('[data-node="detect_win"] [data-node="charact"]:visible').waitFor();
  await shot(page, 'game-clue-picture-phone');
  await closeAll(page);

  // Arrest people in card order until the killer is found, buying what runs out.
  await arrestUntilWon(page, () => shot(page, 'game-clue-plain-phone'));
  await node(page, 'rez_win').waitFor();
  assert.equal(await node(page, 'rez_win_title').textContent(), ' Success!');
  const medals = Number(await node(page, 'rez_win_medals').textContent());
  const keys = Number(await node(page, 'rez_win_keys').textContent());
  assert.ok(medals >= 9 && keys >= 0);
  await shot(page, 'game-won-phone');
  // The reward is the player's with the verdict: in the record, stored, and counted in the bar.
  const held = Number(await node(page, 'main_medals_txt').textContent());
  assert.equal((await stored(page)).medal, held, 'the reward is paid into the stored record');
  await node(page, 'rez_win_leave').click();
  await node(page, 'miss_pan').waitFor();  // back on the mission map
  const after = await stored(page);
  assert.equal(after.medal, held, 'and not again on leaving');
  assert.equal(after.key, keys);
  assert.ok(after.miss_rezult[0] >= 1, 'stars written');

  // The map shows the stars earned and mission 2 open, mission 3 still locked.
  const first = page.locator('[data-node="miss_proxy[0]"]');
  const white = await first.locator('[data-node^="stars["] img.im:not(.tinted)').count();
  assert.equal(white, after.miss_rezult[0]);
  assert.ok(await page.locator('[data-node="miss_proxy[1]"] [data-node="locked"]').isHidden());
  assert.ok(await page.locator('[data-node="miss_proxy[2]"] [data-node="locked"]').isVisible());
  await shot(page, 'campaign-map-after-win-phone');

  // The reward buys an upgrade, and the stored record keeps it.
  await node(page, 'miss_pan_skills').click();
  await node(page, 'up_skill_pan').waitFor();
  await node(page, 'plus_but[0]').click();
  const upgraded = await stored(page);
  assert.ok(upgraded.skill_eff[0] > 1, 'the poll line is stronger');
  assert.ok(upgraded.medal < after.medal, 'and it was paid for');
  const presses = await page.evaluate(() => [...window.bhTiming.presses].sort((a, b) => a - b));
  const at = (q) => presses[Math.min(presses.length - 1, Math.floor(q * presses.length))].toFixed(2);
  console.log(`tap to page updated: median ${at(0.5)} ms, p95 ${at(0.95)} ms over ${presses.length} taps`);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a lost game: five nights pass, the killers are revealed, one medal is paid', async () => {
  const { context, page, errors } = await newGame(3, { medal: 5, start_message: true });
  await closeAll(page);
  // A conflict found by polling shows the pair form; try a few polls for one.
  for (let night = 1; night <= 5; night++) {
    await node(page, 'main_bed').click();
    if (night === 1) await node(page, 'bed_confirm_yes').click();  // actions left: the bed asks, once
    await node(page, 'night').waitFor();
    if (night === 1) {
      await page.waitForTimeout(900);  // the overlay fades in
      await shot(page, 'game-night-phone');
    }
    await node(page, 'night').waitFor({ state: 'hidden', timeout: 8000 });
    if (night < 5) {
      assert.deepEqual(await closeAll(page), [' New kill!']);
      assert.equal(await node(page, 'main_day_txt').textContent(), `Day ${night + 1}`);
    }
  }
  await node(page, 'rez_win').waitFor();
  assert.equal(await node(page, 'rez_win_title').textContent(), ' Failed!');
  assert.equal(await node(page, 'rez_win_medals').textContent(), '1');
  assert.ok(await page.locator('[data-node^="rez_win_killer["]:visible').count() >= 1);
  await closeAll(page);
  await shot(page, 'game-lost-phone');
  await node(page, 'rez_win_leave').click();
  await node(page, 'miss_pan').waitFor();
  assert.equal((await stored(page)).medal, 6);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a poll that finds a grudge shows both people', async () => {
  const { context, page } = await newGame(11, { medal: 0, start_message: true });
  await closeAll(page);
  let pair = false;
  for (let attempt = 0; attempt < 3 && !pair; attempt++) {
    await node(page, 'skill[0]').click();
    await page.locator('[data-node^="suspect_all["]:has([data-node="dead_obj"][hidden]) [data-node="avatar_im"]').nth(attempt).click();
    // The pair form on top of the stack, or one below it: close down to it.
    while (await page.locator('[data-node="detect_win"], [data-node="info_win"]').count()) {
      const top = page.locator('[data-node="detect_win"], [data-node="info_win"]').last();
      if (await top.locator('[data-node="conflict"]:visible').count()) {
        pair = true;
        await shot(page, 'game-clue-pair-phone');
        break;
      }
      await closeTop(page);
    }
    await closeAll(page);
  }
  assert.ok(pair, 'seed 11 finds a grudge within three polls');
  await context.close();
});

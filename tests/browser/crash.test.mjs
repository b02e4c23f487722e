// A page that dies in the middle of a day, with no store moment of its own (its renderer
// crashes: no hiding, no leaving), goes on at its last action in the next page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { shot, useStage } from './support.mjs';
import { node, newGame, closeAll } from './game.mjs';

const stage = useStage();

// What the player sees of the game: the counters, the skills' stock, and every card of the list.
async function seen(page) {
  const text = async (name) => (await node(page, name).innerText()).trim();
  const state = {
    day: await text('main_day_txt'),
    actions: await text('main_action_last_txt'),
    medals: await text('main_medals_txt'),
    skills: await text('skills_pan'),
  };
  await node(page, 'main_sus_btn').click();
  await node(page, 'all_sus_pan').waitFor();
  state.people = await text('all_sus_pan');
  await node(page, 'all_sus_pan_close').click();
  return state;
}

// A skill of the whole house: the first tap of all explains it and spends nothing.
async function spend(page, skill) {
  const left = await node(page, 'main_action_last_txt').textContent();
  await node(page, skill).click();
  await closeAll(page);
  if (await node(page, 'main_action_last_txt').textContent() !== left) return;
  await node(page, skill).click();
  await closeAll(page);
}

test('a renderer that crashes mid-day goes on at the last action', async () => {
  const { context, page, errors } = await newGame(stage, 11, { medal: 300, start_message: true });
  await closeAll(page);
  // Observation, then a poll of the first living person, then an action bought: three kinds of
  // action, each its own store.
  await spend(page, 'skill[2]');
  await node(page, 'skill[0]').click();
  await page.locator('[data-node^="suspect_all["]:has([data-node="dead_obj"][hidden]) [data-node="avatar_im"]').first().click();
  await closeAll(page);
  await spend(page, 'skill[3]');
  await node(page, 'main_action_buy').click();
  const before = await seen(page);
  assert.equal(before.actions, '1', 'the bought action is there to spend');
  // A look at a dossier is no action: the page dies with it open.
  await node(page, 'main_sus_btn').click();
  await page.locator('[data-node^="suspect_all["]:has([data-node="dead_obj"][hidden]) [data-node="avatar_im"]').first().click();
  await node(page, 'sus_win').waitFor();
  const cdp = await context.newCDPSession(page);
  const crashed = new Promise((resolve) => page.once('crash', resolve));
  cdp.send('Page.crash').catch(() => {});
  await crashed;

  const next = await context.newPage();
  next.on('pageerror', (e) => errors.push(e.message));
  await next.goto(`${stage.server.url}?seed=11`);
  await node(next, 'continue_btn').waitFor();
  assert.equal(await node(next, 'continue_txt').textContent(), 'Mission 1, day 1');
  await next.waitForFunction(() => !document.getElementById('splash'));
  await shot(next, 'crash-continue-phone');
  await node(next, 'continue_btn').click();
  await node(next, 'main_day_txt').waitFor();
  await node(next, 'sus_win').waitFor({ state: 'hidden' });
  assert.deepEqual(await seen(next), before);
  await shot(next, 'crash-resumed-phone');
  assert.deepEqual(errors, []);
  await context.close();
});

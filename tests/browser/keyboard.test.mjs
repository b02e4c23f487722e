// A whole first game of mission 1 with the keyboard alone, from the menu to the result and back:
// every key press is counted by the action it serves (printed), and after every one focus is on
// a control of the top window or screen, never on the page itself.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { phone, useStage } from './support.mjs';

const stage = useStage();
const node = (page, name) => page.locator(`[data-node="${name}"]`);

// Where focus is, and what the page shows that a player acts on.
const focused = (page) => page.evaluate(() => {
  const a = document.activeElement;
  return { node: a?.dataset?.node ?? a?.tagName ?? '', body: !a || a === document.body, name: a?.getAttribute?.('aria-label') ?? '',
    layer: a?.closest?.('[role="dialog"]')?.dataset?.node ?? '' };
});

test('a whole game by keyboard: few keys an action, focus never on the page', async () => {
  const context = await stage.browser.newContext({ viewport: phone });
  await context.addInitScript(() => {
    if (localStorage.getItem('Land') === null) {
      localStorage.setItem('Land', 'en');
      localStorage.setItem('Save', JSON.stringify({ medal: 900, start_message: false }));
    }
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(`${stage.server.url}?seed=7`);
  await page.waitForFunction(() => document.activeElement?.dataset?.node === 'miss_pan_open');

  const counts = new Map();  // action -> key presses, each time
  let current = null;
  const begin = (action) => { current = []; counts.set(action, [...(counts.get(action) ?? []), current]); };
  const settle = () => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  // One key, then the page settled; focus must be on a control (or a window that has none).
  const key = async (k) => {
    await page.keyboard.press(k);
    current.push(k);
    await settle();
    const f = await focused(page);
    assert.ok(!f.body, `focus fell to the page after ${k} (${[...counts.keys()].at(-1)})`);
    return f;
  };
  const closeFindings = async () => {
    while (await page.locator('[data-node="detect_win"], [data-node="info_win"]').count()) {
      begin('close a finding');
      await key('Escape');
    }
  };
  // A person skill: its key opens the list, letters move to the person, Enter uses it.
  const onPerson = async (action, digit, who) => {
    begin(action);
    await key(digit);
    assert.ok(await node(page, 'all_sus_pan').isVisible(), 'the list waits for a person');
    for (let i = 0; i < 12; i++) {
      const f = await key(who[0]);
      if (f.node === 'avatar_im' && f.name.startsWith(who)) break;
    }
    const f = await key('Enter');
    assert.ok(['detect_win', 'info_win', 'rez_win'].includes(f.layer), `focus moves into the finding, not ${f.node}`);
  };

  begin('start mission 1');
  await key('Enter');
  assert.ok(await node(page, 'miss_pan').isVisible());
  assert.equal((await focused(page)).node, 'button', 'the map opens on mission 1');
  await key('Enter');
  await page.locator('[data-node="info_win"]').waitFor();  // the welcome over the first murder and the rules book
  await closeFindings();
  assert.ok(await node(page, 'wiki_pan').isVisible());
  begin('close the rules book');
  await key('Escape');

  await node(page, 'guide_step[0]').waitFor();
  for (let i = 0; i < 4; i++) {
    const f = await focused(page);
    assert.equal(f.node, 'guide_next', `pointer ${i + 1} takes focus on its next step`);
    begin('go to the next pointer');
    await key('Enter');
  }
  assert.ok(await node(page, 'guide').isHidden());
  assert.equal((await focused(page)).node, 'main_sus_btn', 'after the pointers focus rests on the suspects');

  begin('open the investigation and close it');
  await key('KeyI');
  assert.ok(await node(page, 'detect_pan').isVisible());
  await key('Escape');

  // The leave question opens on NO, and Escape keeps playing.
  begin('ask to leave and stay');
  let f = await key('Escape');
  assert.equal(f.node, 'menu_confirm_no');
  await key('Escape');

  // The people, as the cards show them: who is alive and free, and what the evidence says.
  const people = () => page.evaluate(() => [...document.querySelectorAll('[data-node^="suspect_all["]')].map((c) => ({
    name: c.querySelector('[data-node="name_txt"]').textContent,
    alive: c.querySelector('[data-node="life_obj"]') && !c.querySelector('[data-node="life_obj"]').hidden,
    words: c.querySelector('[data-node="avatar_im"]').getAttribute('aria-label') ?? '',
  })));
  const actionsLeft = async () => Number(await node(page, 'main_action_last_txt').textContent());
  const searched = new Set();
  for (let day = 1; day <= 6 && !(await node(page, 'rez_win').isVisible()); day++) {
    assert.equal(await node(page, 'main_day_txt').textContent(), `Day ${day}`);
    while ((await actionsLeft()) > 0 && !(await node(page, 'rez_win').isVisible())) {
      begin('look at the suspects');  // the cards are drawn when the list shows them
      await key('KeyS');
      const living = (await people()).filter((p) => p.alive);
      await key('Escape');
      const found = living.find((p) => p.words.includes('Direct evidence'));
      if (found) {
        if ((await node(page, 'skill[4]').locator('[data-node="quan_txt"]').textContent()) === '0') {
          begin('buy an arrest');
          await key('Digit5');
        }
        await onPerson('arrest a person', 'Digit5', found.name);
      } else {
        const next = living.find((p) => !searched.has(p.name) && !p.words.includes('No evidence')) ?? living[0];
        searched.add(next.name);
        if ((await node(page, 'skill[1]').locator('[data-node="quan_txt"]').textContent()) === '0') {
          begin('buy a search');
          await key('Digit2');
        }
        await onPerson('search a person', 'Digit2', next.name);
      }
      const opener = found ? 'skill[4]' : 'skill[1]';
      await closeFindings();
      if (await node(page, 'rez_win').isVisible()) break;
      assert.equal((await focused(page)).node, opener, 'focus goes back to the skill that was used');
    }
    if (await node(page, 'rez_win').isVisible()) break;
    begin('end the day');
    await key('KeyB');
    if (await node(page, 'bed_confirm').isVisible()) await key('Enter');
    await node(page, 'night').waitFor({ state: 'hidden', timeout: 8000 });
    await page.locator('[data-node="detect_win"], [data-node="rez_win"]:visible').first().waitFor();
    await settle();
    assert.ok(!(await focused(page)).body, 'the morning takes focus into its murder');
    await closeFindings();
    if (!(await node(page, 'rez_win').isVisible())) assert.equal((await focused(page)).node, 'main_bed', 'the morning gives focus back to the bed');
  }
  assert.ok(await node(page, 'rez_win').isVisible(), 'the game is decided');
  assert.equal(await node(page, 'rez_win_title').textContent(), ' Success!');
  f = await focused(page);
  assert.equal(f.node, 'rez_win_leave', 'the result opens on the way back');
  // A video to double the reward, reached by keys and skipped: focus comes back to its control.
  await page.locator('[data-node="rez_win_x2_ad"][aria-disabled="false"]').waitFor();
  begin('watch a video and skip it');
  for (let i = 0; i < 12 && (await focused(page)).node !== 'rez_win_x2_ad'; i++) await key('Shift+Tab');
  await key('Enter');
  await page.locator('.bh-ad').waitFor();
  assert.ok(await page.evaluate(() => document.activeElement?.classList.contains('bh-ad-skip')), 'the video takes focus on its skip');
  await page.keyboard.press('Enter');
  current.push('Enter');
  await page.locator('.bh-ad').waitFor({ state: 'detached' });
  await settle();
  f = await focused(page);
  assert.ok(!f.body && f.layer === 'rez_win', `after the video focus is back in the result, on ${f.node}`);
  begin('leave the result');
  for (let i = 0; i < 12 && (await focused(page)).node !== 'rez_win_leave'; i++) await key('Tab');
  await key('Enter');
  await node(page, 'miss_pan').waitFor();
  await settle();
  assert.ok(!(await focused(page)).body);

  const lines = [...counts].map(([action, times]) => {
    const n = times.map((t) => t.length);
    return `  ${action}: ${n.length} time(s), keys ${Math.min(...n)}-${Math.max(...n)}`;
  });
  console.log(`keyboard game, key presses per action:\n${lines.join('\n')}`);
  const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
  for (const action of ['search a person', 'arrest a person', 'end the day', 'close a finding', 'open the investigation and close it']) {
    const n = (counts.get(action) ?? []).map((t) => t.length);
    if (n.length) assert.ok(median(n) <= 4, `${action} takes ${median(n)} keys`);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

// A game that feels finished on a phone: the first day's pointers, back and Escape, the sound
// switches, the splash, axe on every screen and window, and every control inside the screen
// at phone, small phone, landscape and desktop sizes in English, Arabic and Hindi.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { root, shot, phone, desktop, useStage, skipGuide } from './support.mjs';

const stage = useStage();
const node = (page, name) => page.locator(`[data-node="${name}"]`);
const small = { width: 360, height: 740 };
const landscape = { width: 844, height: 390 };
const sizes = { phone, small, landscape, desktop };

async function open(viewport, { land = 'en', guide = false, query = '?seed=7', reducedMotion = 'reduce' } = {}) {
  const context = await stage.browser.newContext({ viewport, hasTouch: true, reducedMotion });
  await context.addInitScript(({ l, g }) => {
    if (localStorage.getItem('Land') === null) {
      localStorage.setItem('Land', l);
      if (!g) localStorage.setItem('Guide', '1');
    }
  }, { l: land, g: guide });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(stage.server.url + query);
  await node(page, 'miss_pan_open').waitFor();
  return { context, page, errors };
}

async function closeWindows(page) {
  const wins = page.locator('[data-node="info_win"], [data-node="detect_win"]');
  while (await wins.count()) await wins.last().locator('[data-node="close"]').click();
}

// Mission 1 from the menu, the welcome, the first murder and the rules book closed.
async function startGame(page) {
  await node(page, 'miss_pan_open').click();
  await page.locator('[data-node^="miss_proxy["] [data-node="button"]').first().click();
  await node(page, 'main_day_txt').waitFor();
  await page.locator('[data-node="detect_win"]').first().waitFor();
  await closeWindows(page);
  if (await node(page, 'wiki_pan').isVisible()) await node(page, 'wiki_close').click();
}

const axeSource = path.join(root, 'node_modules/axe-core/axe.min.js');

// Serious and critical findings of axe on the page as it is now.
async function axe(page, where) {
  // Given to the page by the test's own channel: the page's policy allows no inline script tag.
  if (!(await page.evaluate(() => typeof window.axe !== 'undefined'))) await page.evaluate(fs.readFileSync(axeSource, 'utf8'));
  const found = await page.evaluate(async () => {
    const r = await window.axe.run(document, { resultTypes: ['violations'] });
    return r.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id}: ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(' | ')}`);
  });
  assert.deepEqual(found, [], `axe on ${where}`);
}

// Every control that is drawn lies inside the screen.
async function allInside(page, where) {
  const out = await page.evaluate(() => {
    const w = window.innerWidth;
    const h = window.innerHeight;
    return [...document.querySelectorAll('.btn')].filter((el) => {
      if (el.closest('[hidden]') || el.getAttribute('aria-hidden') === 'true') return false;
      const r = el.getBoundingClientRect();
      if (r.width === 0 || r.height === 0) return false;
      // A control in a list that scrolls may lie below the fold of that list.
      for (let p = el.parentElement; p; p = p.parentElement) {
        const s = getComputedStyle(p);
        if (/(auto|scroll)/.test(s.overflowY) && p.scrollHeight > p.clientHeight) return false;
      }
      return r.left < -1 || r.top < -1 || r.right > w + 1 || r.bottom > h + 1;
    }).map((el) => el.dataset.node);
  });
  assert.deepEqual(out, [], `controls outside the screen on ${where}`);
}

test('the first game points at the suspects, a person skill, the investigation and the bed, once', async () => {
  const { context, page, errors } = await open(phone, { guide: true });
  await startGame(page);
  const steps = [], ringed = [];
  for (let i = 0; i < 4; i++) {
    const step = node(page, `guide_step[${i}]`);
    await step.waitFor();
    steps.push((await step.locator('[data-node="guide_txt"]').textContent()).length > 0);
    ringed.push(await page.evaluate(() => ['main_sus_btn', 'skill[0]', 'main_detect_btn', 'main_bed']
      .filter((n) => /\(214, 180, 120/.test(getComputedStyle(document.querySelector(`[data-node="${n}"]`)).boxShadow)).join(' ')));
    if (i === 1) await shot(page, 'guide-skill-phone');
    await step.locator('[data-node="guide_next"]').click();
  }
  assert.deepEqual(steps, [true, true, true, true]);
  assert.deepEqual(ringed, ['main_sus_btn', 'skill[0]', 'main_detect_btn', 'main_bed'], 'what each bubble points at is ringed');
  assert.ok(await node(page, 'guide').isHidden());
  assert.equal(await page.evaluate(() => localStorage.getItem('Guide')), '1');
  // A second game starts without them.
  await node(page, 'main_menu_btn').click();
  await node(page, 'menu_confirm_yes').click();
  await node(page, 'miss_pan_open').click();
  await page.locator('[data-node^="miss_proxy["] [data-node="button"]').first().click();
  if (await node(page, 'discard_pan').isVisible()) await node(page, 'discard_yes').click();
  await page.locator('[data-node="detect_win"]').first().waitFor();
  await closeWindows(page);
  await page.waitForTimeout(300);
  assert.equal(await page.locator('[data-node="guide"]:visible').count(), 0);
  assert.deepEqual(errors, []);
  await context.close();
});

test('back and Escape close the top window, ask before leaving a game, and never leave the page', async () => {
  const { context, page, errors } = await open(phone);
  await startGame(page);
  const start = page.url();
  const historyLength = () => page.evaluate(() => history.length);

  await node(page, 'main_sus_btn').click();
  await page.locator('[data-node^="suspect_all["]:has([data-node="dead_obj"][hidden]) [data-node="avatar_im"]').first().click();
  await node(page, 'sus_win').waitFor();
  await page.goBack();
  await node(page, 'sus_win').waitFor({ state: 'hidden' });
  assert.ok(await node(page, 'all_sus_pan').isVisible(), 'only the top window closed');
  await page.keyboard.press('Escape');
  await node(page, 'all_sus_pan').waitFor({ state: 'hidden' });

  // No window open: back asks whether to leave; back again keeps playing.
  await page.goBack();
  await node(page, 'menu_confirm').waitFor();
  await page.goBack();
  await node(page, 'menu_confirm').waitFor({ state: 'hidden' });
  for (let i = 0; i < 3; i++) {
    await page.goBack();
    await node(page, 'menu_confirm').waitFor();
    await page.keyboard.press('Escape');
    await node(page, 'menu_confirm').waitFor({ state: 'hidden' });
  }
  assert.equal(page.url(), start, 'still on the game page');
  assert.ok(await node(page, 'main_day_txt').isVisible(), 'still in the game');
  assert.ok((await historyLength()) < 10, 'the page does not pile up history entries');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the music and sound switches are stored and read before the first sound after a reload', async () => {
  const { context, page, errors } = await open(phone);
  const music = node(page, 'music_switch');
  const effects = node(page, 'effects_switch');
  assert.equal(await music.getAttribute('aria-checked'), 'true');
  await page.mouse.click(200, 420);  // a first gesture: the page may play
  await page.waitForFunction(() => document.documentElement.dataset.music, null, { timeout: 10000 });
  await music.click();
  assert.equal(await music.getAttribute('aria-checked'), 'false');
  assert.equal(await page.evaluate(() => document.documentElement.dataset.music ?? ''), '', 'the music stops');
  await effects.click();
  assert.equal(await effects.getAttribute('aria-checked'), 'false');
  assert.deepEqual(await page.evaluate(() => [localStorage.getItem('Music'), localStorage.getItem('Sound')]), ['0', '0']);

  await page.reload();
  await node(page, 'miss_pan_open').waitFor();
  assert.equal(await node(page, 'music_switch').getAttribute('aria-checked'), 'false');
  assert.equal(await node(page, 'effects_switch').getAttribute('aria-checked'), 'false');
  await page.mouse.click(200, 420);
  await page.waitForTimeout(600);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.music ?? ''), '', 'no music after the reload');

  // The game's menu holds the same switches.
  await startGame(page);
  await node(page, 'main_menu_btn').click();
  const inGame = page.locator('[data-node="menu_confirm"] [data-node="music_switch"]');
  assert.equal(await inGame.getAttribute('aria-checked'), 'false');
  await inGame.click();
  assert.equal(await page.evaluate(() => localStorage.getItem('Music')), '1');
  await page.waitForFunction(() => document.documentElement.dataset.music, null, { timeout: 10000 });
  assert.deepEqual(errors, []);
  await context.close();
});

test('a slow network shows the splash with a progress bar that follows the bytes', async () => {
  const context = await stage.browser.newContext({ viewport: phone });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150, downloadThroughput: 48 * 1024, uploadThroughput: 64 * 1024 });
  const seen = [];
  await page.exposeFunction('bhSeen', (v) => seen.push(v));
  await page.addInitScript(() => {
    new MutationObserver((list) => {
      for (const m of list) if (m.attributeName === 'aria-valuenow') window.bhSeen(Number(m.target.getAttribute('aria-valuenow')));
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ['aria-valuenow'] });
  });
  await page.goto(stage.server.url, { waitUntil: 'commit' });
  await page.locator('#splash [role="progressbar"]').waitFor();
  assert.ok(await page.locator('#splash .splash-title').isVisible(), 'the title shows while the game loads');
  await page.waitForFunction(() => {
    const v = Number(document.querySelector('#splash [role="progressbar"]')?.getAttribute('aria-valuenow'));
    return v > 5 && v < 95;
  }, null, { timeout: 20000 });
  await shot(page, 'splash-phone');
  await node(page, 'miss_pan_open').waitFor({ timeout: 60000 });
  await page.locator('#splash').waitFor({ state: 'detached' });
  const steps = seen.filter((v, i) => i === 0 || v !== seen[i - 1]);
  assert.ok(steps.length >= 4, `the bar moved in steps: ${steps.join(' ')}`);
  assert.ok(steps.every((v, i) => i === 0 || v >= steps[i - 1]), 'and never backwards');
  console.log(`splash: ${steps.length} steps on a throttled network, last ${steps.at(-1)}%`);
  await context.close();
});

test('axe finds nothing serious on any screen or window', async () => {
  const { context, page, errors } = await open(phone, { guide: true });
  await page.mouse.click(5, 420);
  await axe(page, 'the menu');
  for (const [openIt, win, closeIt] of [
    ['land_btn_open', 'land_pan', 'land_close'], ['rules_btn', 'wiki_pan', 'wiki_close'],
    ['pl_game_btn', 'shop_pan', 'shop_pan_close'], ['up_skill_open', 'up_skill_pan', 'up_skill_close'],
    ['convert_open', 'convert_pan', 'convert_close'], ['miss_pan_open', 'miss_pan', 'miss_pan_close'],
  ]) {
    await node(page, openIt).click();
    await page.locator(`[data-node="${win}"]:visible`).first().waitFor();
    await axe(page, win);
    await node(page, closeIt).first().click();
  }
  await node(page, 'miss_pan_open').click();
  await page.locator('[data-node^="miss_proxy["] [data-node="button"]').first().click();
  await page.locator('[data-node="info_win"]').waitFor();
  // The live region reads the new windows out once: the first murder, then the welcome.
  const spoken = () => page.evaluate(() => document.getElementById('announce').textContent);
  await page.waitForFunction(() => document.getElementById('announce').textContent.includes('Welcome!'));
  const first = await spoken();
  assert.ok(first.indexOf('New kill!') >= 0 && first.indexOf('New kill!') < first.indexOf('Welcome!'), first);
  await axe(page, 'the welcome over the first murder');
  await closeWindows(page);
  await axe(page, 'the rules book in a game');
  await node(page, 'wiki_close').click();
  await node(page, 'guide_step[0]').waitFor();
  await axe(page, 'the first day pointers');
  await node(page, 'guide_skip').first().click();
  await axe(page, 'the game screen');
  await node(page, 'main_detect_btn').click();
  await axe(page, 'the investigation panel');
  await node(page, 'detect_pan_close').click();
  await node(page, 'main_sus_btn').click();
  await axe(page, 'the suspect list');
  await page.locator('[data-node^="suspect_all["]:has([data-node="dead_obj"]:not([hidden])) [data-node="avatar_im"]').first().click();
  await node(page, 'dead_win').waitFor();
  await axe(page, 'the victim window');
  await node(page, 'dead_win_close').click();
  await page.locator('[data-node^="suspect_all["]:has([data-node="dead_obj"][hidden]) [data-node="avatar_im"]').first().click();
  await node(page, 'sus_win').waitFor();
  await axe(page, 'the suspect window');
  await node(page, 'sus_win_skill[1]').click();
  await page.locator('[data-node="detect_win"]').waitFor();
  const clue = await page.locator('[data-node="detect_win"] [data-node="title"]').last().textContent();
  await page.waitForFunction((t) => document.getElementById('announce').textContent.startsWith(t.trim()), clue);
  await axe(page, 'a clue window');
  await closeWindows(page);
  if (await node(page, 'sus_win').isVisible()) await node(page, 'sus_win_close').click();
  if (await node(page, 'all_sus_pan').isVisible()) await node(page, 'all_sus_pan_close').click();
  await node(page, 'skill[2]').click();
  await page.locator('[data-node="info_win"]').waitFor();
  await axe(page, 'a skill explaining itself');
  await closeWindows(page);
  await node(page, 'main_menu_btn').click();
  await axe(page, 'the leave question');
  await node(page, 'menu_confirm_no').click();
  await node(page, 'main_bed').click();
  await node(page, 'bed_confirm').waitFor();
  await axe(page, 'the bed question');
  await node(page, 'bed_confirm_yes').click();
  await node(page, 'night').waitFor();
  await axe(page, 'the night');
  for (let night = 1; night <= 5 && !(await node(page, 'rez_win').isVisible()); night++) {
    await node(page, 'night').waitFor({ state: 'hidden', timeout: 8000 });
    await closeWindows(page);
    if (await node(page, 'rez_win').isVisible()) break;
    await node(page, 'main_bed').click();
  }
  await node(page, 'rez_win').waitFor({ timeout: 10000 });
  await closeWindows(page);
  await axe(page, 'the result window');
  assert.deepEqual(errors, []);
  await context.close();
});

// What each size must show: every control of the screen inside it, and a picture to look at.
for (const land of ['en', 'ar', 'hi']) {
  test(`every control inside the screen at four sizes, in ${land}`, async () => {
    for (const [size, viewport] of Object.entries(sizes)) {
      const { context, page, errors } = await open(viewport, { land });
      await allInside(page, `the menu at ${size}`);
      await shot(page, `menu-${land}-${size}`);
      await node(page, 'miss_pan_open').click();
      await node(page, 'miss_pan').waitFor();
      await allInside(page, `the mission map at ${size}`);
      // Nothing floats over the mission cards.
      const covered = await page.evaluate(() => {
        const box = document.querySelector('[data-node="miss_list"]').getBoundingClientRect();
        const cards = [...document.querySelectorAll('[data-node^="miss_proxy["]')];
        return cards.filter((c) => {
          const r = c.getBoundingClientRect();
          if (r.top < box.top || r.bottom > box.bottom) return false;  // scrolled out of the list
          return [[0.5, 0.5], [0.15, 0.9], [0.85, 0.9]].some(([fx, fy]) => {
            const hit = document.elementFromPoint(r.left + r.width * fx, r.top + r.height * fy);
            return hit && !c.contains(hit);
          });
        }).map((c) => c.dataset.node);
      });
      assert.deepEqual(covered, [], `nothing covers a mission card at ${size}`);
      await shot(page, `map-${land}-${size}`);
      await page.locator('[data-node^="miss_proxy["] [data-node="button"]').first().click();
      await page.locator('[data-node="detect_win"]').first().waitFor();
      await shot(page, `first-murder-${land}-${size}`);
      await closeWindows(page);
      if (await node(page, 'wiki_pan').isVisible()) await node(page, 'wiki_close').click();
      await skipGuide(page);
      await allInside(page, `the game at ${size}`);
      await shot(page, `game-${land}-${size}`);
      await node(page, 'main_sus_btn').click();
      await page.locator('[data-node^="suspect_all["]:has([data-node="dead_obj"][hidden]) [data-node="avatar_im"]').first().click();
      await node(page, 'sus_win').waitFor();
      await allInside(page, `the suspect window at ${size}`);
      await shot(page, `suspect-${land}-${size}`);
      await node(page, 'sus_win_close').click();
      await node(page, 'all_sus_pan_close').click();
      await node(page, 'main_menu_btn').click();
      await allInside(page, `the leave question at ${size}`);
      await shot(page, `leave-${land}-${size}`);
      assert.deepEqual(errors, []);
      await context.close();
    }
  });
}

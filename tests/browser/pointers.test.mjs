// The first day's four pointers on a small phone, a phone and a phone held sideways, in the
// languages with the longest words and in right-to-left Arabic: none lies over the control it
// points at, each lies inside the screen, what it names is ringed (a still ring for a player who
// asked for less motion), and the last one closes with "Got it". Screenshots of each pointer and
// of the skill bar.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { shot, shots, phone, useStage } from './support.mjs';

const stage = useStage();
const node = (page, name) => page.locator(`[data-node="${name}"]`);
const sizes = { small: { width: 360, height: 740 }, phone, landscape: { width: 844, height: 390 } };
const targets = ['main_sus_btn', 'skill[0]', 'main_detect_btn', 'main_bed'];
const gotIt = { en: 'Got it', de: 'Verstanden', fr: 'Compris', ar: 'فهمت', jp: 'わかりました' };

async function firstGame(viewport, land, reducedMotion = 'reduce') {
  const context = await stage.browser.newContext({ viewport, reducedMotion });
  await context.addInitScript((l) => { if (localStorage.getItem('Land') === null) localStorage.setItem('Land', l); }, land);
  const page = await context.newPage();
  await page.goto(`${stage.server.url}?seed=7`);
  await node(page, 'miss_pan_open').click();
  await page.locator('[data-node^="miss_proxy["] [data-node="button"]').first().click();
  await node(page, 'info_win').waitFor();
  const wins = page.locator('[data-node="info_win"], [data-node="detect_win"]');
  while (await wins.count()) await wins.last().locator('[data-node="close"]').click();
  await node(page, 'wiki_close').click();
  await node(page, 'guide_step[0]').waitFor();
  return { context, page };
}

// How far the bubble of the shown step lies from its target: a negative gap is an overlap.
const measure = (page, i, target) => page.evaluate(([step, name]) => {
  const box = document.querySelector(`[data-node="guide_step[${step}]"] [data-node="guide_box"]`).getBoundingClientRect();
  const t = document.querySelector(`[data-node="${name}"]`).getBoundingClientRect();
  const gapX = Math.max(t.left - box.right, box.left - t.right);
  const gapY = Math.max(t.top - box.bottom, box.top - t.bottom);
  const inside = box.left >= -1 && box.top >= -1 && box.right <= innerWidth + 1 && box.bottom <= innerHeight + 1;
  return { gap: Math.max(gapX, gapY), inside };
}, [i, target]);

// Which of the pointed controls wear the gold ring, the ring each one draws, and which have the
// ring's animation (running or not).
const rings = (page) => page.evaluate((names) => {
  const all = names.map((n) => [n, document.querySelector(`[data-node="${n}"]`)]);
  return {
    ringed: all.filter(([, el]) => /\(214, 180, 120/.test(getComputedStyle(el).boxShadow)).map(([n]) => n),
    shadow: Object.fromEntries(all.map(([n, el]) => [n, getComputedStyle(el).boxShadow])),
    animated: all.filter(([, el]) => el.getAnimations().some((a) => a.animationName === 'guide-ring')).map(([n]) => n),
  };
}, targets);

test('the first day\'s pointers never cover what they point at', async () => {
  const faults = [];
  for (const [size, viewport] of Object.entries(sizes)) {
    for (const land of Object.keys(gotIt)) {
      const { context, page } = await firstGame(viewport, land);
      for (let i = 0; i < 4; i++) {
        const step = node(page, `guide_step[${i}]`);
        await step.waitFor();
        const { gap, inside } = await measure(page, i, targets[i]);
        if (gap < 0) faults.push(`${land} ${size}: pointer ${i + 1} lies over ${targets[i]} (${Math.round(-gap)} px)`);
        if (!inside) faults.push(`${land} ${size}: pointer ${i + 1} leaves the screen`);
        // Reduced motion: the ring is there, whole, and nothing about it moves, not even for a moment.
        const r = await rings(page);
        if (r.ringed.join() !== targets[i]) faults.push(`${land} ${size}: pointer ${i + 1} rings [${r.ringed}], not ${targets[i]}`);
        else if (r.shadow[targets[i]] !== 'rgb(214, 180, 120) 0px 0px 0px 3px') faults.push(`${land} ${size}: the ring is ${r.shadow[targets[i]]}`);
        if (r.animated.length) faults.push(`${land} ${size}: pointer ${i + 1}'s ring is an animation on [${r.animated}] under reduced motion`);
        if (land === 'en') await shot(page, `pointer-${i + 1}-${size}`);
        if (i === 3) assert.equal((await step.locator('[data-node="guide_next"]').textContent()).trim(), gotIt[land]);
        await step.locator('[data-node="guide_next"]').click();
      }
      if (land === 'en') {
        const bar = await node(page, 'skills_pan').boundingBox();
        await page.screenshot({ path: path.join(shots, `skill-bar-${size}.png`), clip: bar });
      }
      await context.close();
    }
  }
  assert.deepEqual(faults, []);
});

test('the ring around what a pointer names breathes where motion is allowed', async () => {
  const { context, page } = await firstGame(phone, 'en', 'no-preference');
  const seen = [];
  for (let i = 0; i < 4; i++) {
    const step = node(page, `guide_step[${i}]`);
    await step.waitFor();
    const r = await rings(page);
    seen.push([r.ringed.join(), r.animated.join()]);
    await step.locator('[data-node="guide_next"]').click();
  }
  assert.deepEqual(seen, targets.map((t) => [t, t]));
  await context.close();
});

// What a tap costs in the page, by kind of tap, in games of missions 30 and 25 played with real
// input events: the game's own mark `bh-press` (the press to the page updated), the same with the
// style and layout it causes, and the time to the end of the next frame. Figures only, never a
// pass or fail on time. BH_BASELINE_DIST=folder measures an earlier build of the page beside this
// one, game by game in turn, so that both meet the same load; BH_TAP_ROUNDS sets the games.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import os from 'node:os';
import path from 'node:path';
import { dist, serve, launch, phone } from './support.mjs';

const rounds = Number(process.env.BH_TAP_ROUNDS || 2);
const builds = [{ name: 'this build', dir: dist }];
if (process.env.BH_BASELINE_DIST) builds.unshift({ name: 'before', dir: path.resolve(process.env.BH_BASELINE_DIST) });

// Every mission open, the prompts that pay keys answered long ago.
const record = { medal: 50000, key: 0, start_message: true, miss_rezult: Array(30).fill(3), review_status: 2, share_status: 2, inst_status: 2 };

// In the page: every `bh-press` the host measures is kept with the kind of tap the test names,
// then timed again once style and layout are done (forced at once) and once the next frame ends.
function recordTaps() {
  const taps = [];
  window.bhTaps = taps;
  window.bhTapKind = '';
  const measure = performance.measure.bind(performance);
  performance.measure = (name, options) => {
    const entry = measure(name, options);
    if (name === 'bh-press' && options && typeof options.start === 'number') {
      const start = options.start;
      const tap = { kind: window.bhTapKind, press: options.end - start, styled: NaN, frame: NaN };
      void document.documentElement.offsetHeight;
      tap.styled = performance.now() - start;
      taps.push(tap);
      requestAnimationFrame(() => {
        const channel = new MessageChannel();  // runs once the frame's rendering is done
        channel.port1.onmessage = () => { tap.frame = performance.now() - start; };
        channel.port2.postMessage(0);
      });
    }
    return entry;
  };
}

const node = (page, name) => page.locator(`[data-node="${name}"]`);
const windows = '[data-node="detect_win"], [data-node="info_win"]';

async function tap(page, kind, locator) {
  await page.evaluate((k) => { window.bhTapKind = k; }, kind);
  const before = await page.evaluate(() => window.bhTaps.length);
  await locator.click();
  await page.waitForFunction((n) => window.bhTaps.length > n && !Number.isNaN(window.bhTaps[window.bhTaps.length - 1].frame), before);
}

async function closeWindows(page, kind = 'close a clue window') {
  const open = page.locator(windows);
  while (await open.count()) await tap(page, kind, open.last().locator('[data-node="close"]'));
}

// A skill with its stock used up is bought first (a tap of its own).
async function useSkill(page, button, stockOf) {
  if ((await stockOf.textContent()) === '0') await tap(page, 'buy a skill unit', button);
  if (await node(page, 'main_action_plus_price_obj').isVisible()) {
    await tap(page, 'buy an action', node(page, 'main_action_buy'));
  }
}

// One game: the menu's first tap, the start, then the same rounds of looking and asking.
async function playGame(browser, url, mission, seed) {
  const context = await browser.newContext({ viewport: phone, locale: 'en-US' });
  await context.addInitScript((save) => {
    if (localStorage.getItem('Land') === null) {
      localStorage.setItem('Land', 'en');
      localStorage.setItem('Save', save);
    }
  }, JSON.stringify(record));
  await context.addInitScript(recordTaps);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(`${url}?seed=${seed}`);
  await page.waitForFunction(() => performance.getEntriesByName('bh-first-tree').length > 0);
  await page.waitForTimeout(400);  // the page's idle work after the menu
  await tap(page, 'menu: the first tap (the mission map)', node(page, 'miss_pan_open'));
  await tap(page, 'menu: start a mission (loads the game)', page.locator(`[data-node="miss_proxy[${mission - 1}]"] [data-node="button"]`));
  await page.locator(windows).first().waitFor();
  await closeWindows(page);
  const living = page.locator('[data-node^="suspect_all["]:has([data-node="dead_obj"][hidden]) [data-node="avatar_im"]');
  for (let i = 0; i < 3; i++) {
    await tap(page, 'open the suspect list', node(page, 'main_sus_btn'));
    await tap(page, 'open a person', living.nth(i));
    await tap(page, 'close a person', node(page, 'sus_win_close'));
    await tap(page, 'close the suspect list', node(page, 'all_sus_pan_close'));
    await tap(page, 'open the suspect list', node(page, 'main_sus_btn'));
    await tap(page, 'open a person', living.nth(i + 3));
    const skill = node(page, `sus_win_skill[${i % 2}]`);
    await useSkill(page, skill, page.locator(`[data-node="skill[${i % 2}]"] [data-node="quan_txt"]`));
    await tap(page, 'a skill on the person (a clue window opens)', skill);
    await closeWindows(page);
    if (await node(page, 'sus_win_close').isVisible()) await tap(page, 'close a person', node(page, 'sus_win_close'));
    if (await node(page, 'all_sus_pan_close').isVisible()) await tap(page, 'close the suspect list', node(page, 'all_sus_pan_close'));
    await tap(page, 'open the investigation', node(page, 'main_detect_btn'));
    await tap(page, 'close the investigation', node(page, 'detect_pan_close'));
    await tap(page, 'a counter (a message opens)', node(page, 'main_crim'));
    await closeWindows(page, 'close a message');
  }
  const observe = node(page, 'skill[2]');
  await useSkill(page, observe, observe.locator('[data-node="quan_txt"]'));
  await tap(page, 'observation (a window for the house)', observe);
  await closeWindows(page);
  const taps = await page.evaluate(() => window.bhTaps);
  // The floor of the style and layout the heaviest taps cause, with no game work at all: the
  // list shown on its own, the list made inert and taken out of it again (what a person's
  // window opening and closing over it does to it), and a person's window shown with the list
  // made inert beneath it.
  const floor = await page.evaluate(() => {
    const list = document.querySelector('[data-node="all_sus_pan"]');
    const person = document.querySelector('[data-node="sus_win"]');
    const timed = (set, undo) => {
      undo();
      void document.documentElement.offsetHeight;
      const start = performance.now();
      set();
      void document.documentElement.offsetHeight;
      return performance.now() - start;
    };
    const out = [];
    for (let i = 0; i < 5; i++) {
      out.push({ kind: 'floor: the list shown, style and layout only', press: 0, frame: NaN,
        styled: timed(() => { list.hidden = false; }, () => { list.hidden = true; }) });
      out.push({ kind: 'floor: the shown list made inert, style and layout only', press: 0, frame: NaN,
        styled: timed(() => { list.inert = true; }, () => { list.inert = false; }) });
      out.push({ kind: 'floor: the shown list out of inert, style and layout only', press: 0, frame: NaN,
        styled: timed(() => { list.inert = false; }, () => { list.inert = true; }) });
      out.push({ kind: 'floor: a person\'s window shown over the inert list, style and layout only', press: 0, frame: NaN,
        styled: timed(() => { person.hidden = false; list.inert = true; }, () => { person.hidden = true; list.inert = false; }) });
    }
    person.hidden = true;
    list.inert = false;
    list.hidden = true;
    return out;
  });
  assert.deepEqual(errors, []);
  await context.close();
  return [...taps, ...floor];
}

const quantile = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
const ms = (x) => (Number.isNaN(x) ? '-' : x.toFixed(2)).padStart(6);

test('taps by kind, missions 30 and 25', async () => {
  const servers = await Promise.all(builds.map((b) => serve(b.dir)));
  const browser = await launch();
  const all = new Map();  // "mission|kind|build" -> taps
  try {
    for (let r = 0; r < rounds; r++) {
      for (const mission of [30, 25]) {
        for (let b = 0; b < builds.length; b++) {
          // Turn about, so that neither build always goes first.
          const i = (b + r) % builds.length;
          const taps = await playGame(browser, servers[i].url, mission, 100 + r);
          for (const t of taps) {
            const key = `${mission}|${t.kind}|${builds[i].name}`;
            if (!all.has(key)) all.set(key, []);
            all.get(key).push(t);
          }
        }
      }
    }
  } finally {
    await browser.close();
    for (const s of servers) s.close();
  }
  const load = os.loadavg().map((x) => x.toFixed(1)).join(' ');
  console.log(`taps in headless Chromium at ${phone.width}x${phone.height}, ${rounds} games of each mission per build; `
    + `load average ${load} on ${os.cpus().length} cores`);
  console.log('ms, p50 / p95: bh-press | with style and layout | to the end of the next frame  (taps)');
  for (const mission of [30, 25]) {
    const kinds = [...new Set([...all.keys()].filter((k) => k.startsWith(mission + '|')).map((k) => k.split('|')[1]))];
    console.log(`mission ${mission}`);
    for (const kind of kinds) {
      console.log(`  ${kind}`);
      for (const b of builds) {
        const taps = all.get(`${mission}|${kind}|${b.name}`) || [];
        if (!taps.length) continue;
        const col = (f) => {
          const v = taps.map(f).sort((x, y) => x - y);
          return `${ms(quantile(v, 0.5))} / ${ms(quantile(v, 0.95))}`;
        };
        console.log(`    ${b.name.padEnd(10)} ${col((t) => t.press)} | ${col((t) => t.styled)} | ${col((t) => t.frame)}  (${taps.length})`);
      }
    }
  }
  // All in-game taps together (the menu's and the scene loads apart).
  for (const b of builds) {
    const game = [...all.entries()].filter(([k]) => k.endsWith('|' + b.name) && !k.includes('|menu:') && !k.includes('|floor:'))
      .flatMap(([, v]) => v);
    const col = (f) => {
      const v = game.map(f).sort((x, y) => x - y);
      return `${ms(quantile(v, 0.5))} / ${ms(quantile(v, 0.95))}`;
    };
    console.log(`every in-game tap, ${b.name}: ${col((t) => t.press)} | ${col((t) => t.styled)} | ${col((t) => t.frame)}  (${game.length})`);
  }
});

// The first tap of nearly every visit opens the mission map; on a phone's slower processor
// (Chromium's 4x CPU slowdown), after the page has had its idle moment behind the menu.
test('the first tap on the menu at 4x CPU', async () => {
  const servers = await Promise.all(builds.map((b) => serve(b.dir)));
  const browser = await launch();
  const runs = new Map(builds.map((b) => [b.name, []]));
  try {
    for (let r = 0; r < 7; r++) {
      for (let b = 0; b < builds.length; b++) {
        const i = (b + r) % builds.length;
        const context = await browser.newContext({ viewport: phone, locale: 'en-US' });
        await context.addInitScript((save) => {
          if (localStorage.getItem('Land') === null) {
            localStorage.setItem('Land', 'en');
            localStorage.setItem('Save', save);
          }
        }, JSON.stringify(record));
        await context.addInitScript(recordTaps);
        const page = await context.newPage();
        const cdp = await context.newCDPSession(page);
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
        await page.goto(`${servers[i].url}?seed=${r}`);
        await page.waitForFunction(() => performance.getEntriesByName('bh-after-menu').length > 0);
        await page.waitForTimeout(1500);
        await tap(page, 'menu: the first tap', node(page, 'miss_pan_open'));
        runs.get(builds[i].name).push(...await page.evaluate(() => window.bhTaps));
        await context.close();
      }
    }
  } finally {
    await browser.close();
    for (const s of servers) s.close();
  }
  const load = os.loadavg().map((x) => x.toFixed(1)).join(' ');
  console.log(`the first tap on the menu (the mission map) at 4x CPU, 7 visits per build, load average ${load}`);
  console.log('ms, median [min-max]: bh-press | with style and layout | to the end of the next frame');
  for (const b of builds) {
    const taps = runs.get(b.name);
    const col = (f) => {
      const v = taps.map(f).sort((x, y) => x - y);
      return `${ms(quantile(v, 0.5))} [${v[0].toFixed(1)}-${v[v.length - 1].toFixed(1)}]`;
    };
    console.log(`  ${b.name.padEnd(10)} ${col((t) => t.press)} | ${col((t) => t.styled)} | ${col((t) => t.frame)}`);
  }
});

// Benchmark (prints figures, never fails on time): opening the suspect list of an 18-person
// house in Chromium, its portraits drawn as they are now (an <img> each of a document of its
// own, made in the page from its symbol) and, in the same run and interleaved, as an <img> of a
// view into the whole sheet (made here from the same symbols, the same bytes). Openings of their own are traced, for
// Chromium's style, layout, pre-paint and paint time; the others, untraced, give the time from
// the tap to the next frame drawn. The tap is a plain mouse press and release at the button,
// as a player's input comes: a locator's click adds the test driver's own checks to the tap.
// Interleaved with them, a tap on the day's label, which changes nothing: the floor of this
// measure, the wait for the next frame that any tap has.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { phone, useStage, skipGuide } from './support.mjs';
import { node, closeAll } from './game.mjs';

const stage = useStage();
const TRACED = 4;   // openings of each kind traced (a trace slows what it watches)
const TIMED = 40;   // openings of each kind timed, untraced

// The sheet as it was: every portrait at its place in a grid, named by a view of its own.
function viewSheet(symbols) {
  const size = 704, columns = 8;
  const views = [], bodies = [];
  [...symbols.matchAll(/<symbol id="([^"]+)" viewBox="0 0 704 704"([^>]*)>([\s\S]*?)<\/symbol>/g)].forEach(([, name, attrs, inner], i) => {
    const x = (i % columns) * size, y = Math.floor(i / columns) * size;
    views.push(`<view id="${name}" viewBox="${x} ${y} ${size} ${size}"/>`);
    bodies.push(`<svg x="${x}" y="${y}" width="${size}" height="${size}" viewBox="0 0 ${size} ${size}"${attrs}>${inner}</svg>`);
  });
  const rows = Math.ceil(views.length / columns);
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${columns * size} ${rows * size}">${views.join('')}${bodies.join('')}</svg>`;
}

// Draws the list's portraits one way or the other.
function drawPortraits(before) {
  for (const box of document.querySelectorAll('[data-node="all_sus_pan"] [data-node="avatar_im"]')) {
    const own = box.querySelector('img:not(.bh-before)');
    const id = box.dataset.picture ? '#' + box.dataset.picture.split('/').pop() : '';
    let img = box.querySelector('img.bh-before');
    if (before && id) {
      if (!img) {
        img = document.createElement('img');
        img.className = 'im bh-before';
        img.alt = '';
        box.append(img);
      }
      img.src = 'assets/portraits-views.svg' + id;
      img.hidden = false;
      own.hidden = true;
    } else {
      img?.remove();
      own.hidden = !own.getAttribute('src');
    }
  }
}

const quantile = (xs, q) => {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor(q * s.length))];
};

test('benchmark: the suspect list opening, portraits as pictures of their own against views into the sheet', { timeout: 5 * 60 * 1000 }, async () => {
  const record = { medal: 900, start_message: true, share_status: 2, review_status: 2, inst_status: 2,
    miss_rezult: [2, 2, 2, 2, 2, 2, 2, 2, 2, ...Array(21).fill(0)] };
  const context = await stage.browser.newContext({ viewport: phone, serviceWorkers: 'block' });
  await context.addInitScript((save) => {
    if (localStorage.getItem('Land') === null) {
      localStorage.setItem('Land', 'en');
      localStorage.setItem('Guide', '1');
      localStorage.setItem('Save', save);
    }
    // The tap's time and the end of the next frame after it.
    window.bhTap = null;
    addEventListener('pointerdown', (ev) => {
      const tap = { at: ev.timeStamp, frame: null };
      window.bhTap = tap;
      requestAnimationFrame(() => setTimeout(() => { tap.frame = performance.now() - tap.at; }));
    }, true);
  }, JSON.stringify(record));
  const page = await context.newPage();
  let sheet = null;
  await context.route('**/assets/portraits-views.svg', async (route) => {
    sheet ??= viewSheet(await (await fetch(new URL('assets/portraits.svg', stage.server.url))).text());
    await route.fulfill({ body: sheet, contentType: 'image/svg+xml', headers: { 'cache-control': 'max-age=3600' } });
  });
  await page.goto(`${stage.server.url}?seed=3`);
  await node(page, 'miss_pan_open').click();
  await page.locator('[data-node="miss_proxy[9]"] [data-node="button"]').click();
  await page.locator('[data-node="detect_win"]').first().waitFor();
  await closeAll(page);
  if (await node(page, 'wiki_pan').isVisible()) await node(page, 'wiki_close').click();
  await skipGuide(page);
  assert.equal(await page.locator('[data-node^="suspect_all["]').count(), 18);

  const cdp = await context.newCDPSession(page);
  const box = await node(page, 'main_sus_btn').boundingBox();
  const tap = async () => {
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    await page.waitForFunction(() => window.bhTap && window.bhTap.frame !== null);
  };
  const label = await node(page, 'main_day_txt').boundingBox();
  const floor = async () => {
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    await page.mouse.click(label.x + label.width / 2, label.y + label.height / 2);
    await page.waitForFunction(() => window.bhTap && window.bhTap.frame !== null);
    return { frame: await page.evaluate(() => window.bhTap.frame) };
  };
  const open = async (before, traced) => {
    await page.evaluate(drawPortraits, before);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const events = [];
    if (traced) {
      const done = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
      cdp.on('Tracing.dataCollected', (d) => events.push(...d.value));
      await cdp.send('Tracing.start', { traceConfig: { includedCategories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'] } });
      await tap();
      await cdp.send('Tracing.end');
      await done;
      cdp.removeAllListeners('Tracing.dataCollected');
    } else {
      await tap();
    }
    const frame = await page.evaluate(() => window.bhTap.frame);
    // The time covered by the events of a name: a paint inside a paint counts once.
    const sum = (name) => {
      let total = 0, end = -Infinity;
      for (const e of events.filter((x) => x.name === name && x.ph === 'X').sort((a, b) => a.ts - b.ts)) {
        const to = e.ts + (e.dur || 0);
        if (to > end) total += to - Math.max(e.ts, end);
        end = Math.max(end, to);
      }
      return total / 1000;
    };
    await node(page, 'all_sus_pan_close').click();
    return { frame, style: sum('UpdateLayoutTree'), layout: sum('Layout'), prePaint: sum('PrePaint'), paint: sum('Paint') };
  };

  // A first opening of each, so that both sheets are loaded and decoded.
  await open(true, false);
  await open(false, false);
  const runs = { before: { traced: [], timed: [] }, after: { traced: [], timed: [] } };
  const floors = [];
  for (let i = 0; i < TRACED + TIMED; i++) {
    const traced = i < TRACED;
    for (const [mode, before] of i % 2 ? [['after', false], ['before', true]] : [['before', true], ['after', false]]) {
      runs[mode][traced ? 'traced' : 'timed'].push(await open(before, traced));
      if (!traced && mode === 'after') floors.push((await floor()).frame);
    }
  }
  const list = (rs, key) => rs.map((r) => r[key].toFixed(1)).join(', ');
  for (const [mode, { traced, timed }] of Object.entries(runs)) {
    const frames = timed.map((r) => r.frame);
    console.log(`list opening, 18 portraits, ${mode === 'before' ? 'before (an <img> of a view into the sheet)' : 'after (an <img> of its own document)'}: `
      + `style ${list(traced, 'style')} ms, layout ${list(traced, 'layout')} ms, pre-paint ${list(traced, 'prePaint')} ms, `
      + `paint ${list(traced, 'paint')} ms (${traced.length} traced openings); `
      + `tap to next frame median ${quantile(frames, 0.5).toFixed(1)} ms, p95 ${quantile(frames, 0.95).toFixed(1)} ms `
      + `over ${frames.length} untraced openings (target p95 <= 20 ms)`);
  }
  console.log(`a tap that changes nothing (the day's label), the floor of the measure: tap to next frame median `
    + `${quantile(floors, 0.5).toFixed(1)} ms, p95 ${quantile(floors, 0.95).toFixed(1)} ms over ${floors.length}`);
  await context.close();
});

// A whole game of mission 1 (seed 5) in each engine of phones' browsers, through the same few
// calls (engines.mjs): Chromium, Firefox ESR and WebKitGTK, the engine of every iPhone browser.
// Each check prints pass or fail per engine; screenshots of the menu, a game, the list, a
// dossier, a clue, the result and the first day's pointers are written per engine, and the list
// side by side in WebKit and Chromium, for a person to compare.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { root, serve, dist, shots, phone, launch } from './support.mjs';
import { ENGINES, available, openEngine, bootErrors } from './engines.mjs';

const N = (name) => `[data-node="${name}"]`;
const WINDOWS = '[data-node="detect_win"], [data-node="info_win"]';
const small = { width: 360, height: 740 };

// A failure in words, never empty: its message, or what was thrown and where.
function why(err) {
  if (err && err.message) return err.message;
  const at = err && err.stack ? err.stack.split('\n').find((l) => /^\s+at /.test(l)) : null;
  return `${(err && err.name) || typeof err} thrown without a message${at ? ` ${at.trim()}` : ''}`;
}

// Where focus rests once the page has moved it (it does so in the next animation frame): the
// names of the focused control and of what holds it, innermost first; empty on the page itself.
function settledFocus() {
  return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => {
    const names = [];
    for (let el = document.activeElement; el && el !== document.body; el = el.parentElement) if (el.dataset.node) names.push(el.dataset.node);
    done(names);
  })));
}

// After a window closed: focus must be somewhere the player can go on from, never on the page.
async function focusAfterClose(e, what) {
  const at = await e.run(settledFocus);
  if (!at.length) e.focusLost.push(what);
  return at;
}

// Closes the windows of findings and messages, newest first, all but `keep` of them.
async function closeWindows(e, keep = 0) {
  for (let i = 0; i < 20 && (await e.count(WINDOWS)) > keep; i++) {
    const n = await e.count(WINDOWS);
    const title = await e.run((sel) => [...document.querySelectorAll(sel)].pop()?.dataset.node, WINDOWS);
    await e.click(`:is(${WINDOWS}):nth-last-child(1 of :is(${WINDOWS})) ${N('close')}`).catch(async () => {
      await e.run((sel) => { const w = [...document.querySelectorAll(sel)].pop(); w?.querySelector('[data-node="close"]')?.click(); }, WINDOWS);
    });
    await e.waitFor((m) => document.querySelectorAll(m.sel).length < m.n, { sel: WINDOWS, n }, { timeout: 5000 });
    await focusAfterClose(e, `${title} closed`);
  }
}

// A copy of the page whose head first runs fixtures/splash_order.js, served on its own.
async function splashOrderSite() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'bh-splash-order-'));
  // Copies, not links: the server answers no file whose real place is outside its folder.
  for (const entry of fs.readdirSync(dist)) {
    if (entry !== 'index.html' && !entry.startsWith('index.html.')) fs.cpSync(path.join(dist, entry), path.join(dir, entry), { recursive: true });
  }
  fs.copyFileSync(path.join(root, 'tests/browser/fixtures/splash_order.js'), path.join(dir, 'splash_order.js'));
  const html = fs.readFileSync(path.join(dist, 'index.html'), 'utf8');
  const policy = html.indexOf('>', html.indexOf('http-equiv="Content-Security-Policy"')) + 1;
  assert.ok(policy > 0, 'the page has its policy in its head');
  fs.writeFileSync(path.join(dir, 'index.html'), `${html.slice(0, policy)}\n  <script src="splash_order.js"></script>${html.slice(policy)}`);
  const server = await serve(dir);
  return { url: server.url, close: () => { server.close(); fs.rmSync(dir, { recursive: true, force: true }); } };
}

// Waits for the windows' fades, then writes the page as drawn.
async function picture(e, name) {
  await e.run(() => Promise.all(document.getAnimations().filter((a) => a.animationName === 'win-open' || a.animationName === 'app-arrive')
    .map((a) => a.finished.catch(() => {}))).then(() => true));
  fs.mkdirSync(shots, { recursive: true });
  const file = path.join(shots, `engines-${name}-${e.name}.png`);
  await e.screenshot(file);
  return file;
}

// Records, from inside the page, every call to the share sheet and the clipboard: whether it
// came within the tap (before the click's task had ended), with the tap's activation still
// there, and what the engine answered. The real calls are made underneath.
function watchShares() {
  if (window.bhShareCalls) return true;
  const calls = [];
  window.bhShareCalls = calls;
  let inTap = false;
  addEventListener('click', () => {
    inTap = true;
    setTimeout(() => { inTap = false; });
  }, true);
  const record = (kind, run) => {
    const call = { kind, inTap, active: navigator.userActivation ? navigator.userActivation.isActive : null, answer: 'pending' };
    calls.push(call);
    let p;
    try { p = run(); } catch (err) { p = Promise.reject(err); }
    return Promise.resolve(p).then((v) => { call.answer = 'ok'; return v; }, (err) => { call.answer = err && err.name ? err.name : 'error'; throw err; });
  };
  if (navigator.clipboard && navigator.clipboard.writeText) {
    const write = navigator.clipboard.writeText.bind(navigator.clipboard);
    navigator.clipboard.writeText = (t) => record('clipboard', () => write(t));
  }
  if (typeof navigator.share === 'function') {
    const share = navigator.share.bind(navigator);
    navigator.share = (d) => record('share', () => share(d));
  }
  return true;
}

// What is drawn wrong in the list's cards: a card of another size than the first, a dead or
// arrested person's mark that does not lie exactly over the portrait, or its picture outside
// the mark or not square; and which marks were measured. With `arrest`, the first living card
// shows its arrest mark, with its picture, while it is measured.
async function cardFaults(arrest) {
  const shown = arrest ? document.querySelector('[data-node="all_sus_pan"] [data-node^="suspect_all["]:has(> [data-node="dead_obj"][hidden]) > [data-node="arest_obj"]') : null;
  if (shown) {
    shown.hidden = false;
    const img = shown.querySelector('img');
    if (!img.getAttribute('src')) img.src = `assets/${shown.dataset.picture}.svg`;
    if (!img.complete || !img.naturalWidth) await new Promise((done) => ['load', 'error'].forEach((ev) => img.addEventListener(ev, done, { once: true })));
  }
  const box = (el) => el.getBoundingClientRect();
  const fmt = (r) => [r.left, r.top, r.width, r.height].map((x) => x.toFixed(1)).join(' ');
  const near = (a, b) => Math.abs(a - b) < 0.5;
  const cards = [...document.querySelectorAll('[data-node="all_sus_pan"] [data-node^="suspect_all["]')];
  const first = box(cards[0]);
  const faults = [], marks = [];
  for (const card of cards) {
    const name = card.dataset.node;
    const c = box(card);
    if (!near(c.width, first.width) || !near(c.height, first.height)) faults.push(`${name}: ${fmt(c)}, the first card ${fmt(first)}`);
    const portrait = box(card.querySelector('[data-node="avatar_im"]'));
    for (const mark of card.querySelectorAll(':scope > [data-node="dead_obj"]:not([hidden]), :scope > [data-node="arest_obj"]:not([hidden])')) {
      marks.push(mark.dataset.node);
      const m = box(mark);
      if (!['left', 'top', 'width', 'height'].every((k) => near(m[k], portrait[k]))) faults.push(`${name} ${mark.dataset.node}: ${fmt(m)} over the portrait ${fmt(portrait)}`);
      const p = box(mark.querySelector('.im'));
      if (p.width < 1 || !near(p.width, p.height) || p.left < m.left - 0.5 || p.right > m.right + 0.5 || p.top < m.top - 0.5 || p.bottom > m.bottom + 0.5) {
        faults.push(`${name} ${mark.dataset.node}'s picture: ${fmt(p)} in ${fmt(m)}`);
      }
    }
  }
  if (shown) shown.hidden = true;
  return { faults, marks: marks.sort() };
}

async function playWholeGame(e, url, orderUrl, check) {
  e.focusLost = [];
  await check('boot: the menu is drawn in the browser\'s language, without an error', async () => {
    await e.goto(url + '?seed=5');
    await e.waitForDrawn(N('miss_pan_open'), 20000);
    const state = await e.run(() => ({ lang: document.documentElement.lang, failed: /could not start/.test(document.getElementById('app').textContent) }));
    assert.deepEqual(state, { lang: 'en', failed: false });
    assert.deepEqual(await e.errors(), []);
  });
  await check('the splash leaves in the same task that puts the first menu in, with no frame between', async () => {
    try {
      await e.goto(orderUrl + '?seed=5');
      await e.waitForDrawn(N('miss_pan_open'), 20000);
      const t = await e.run(() => {
        const at = (n) => performance.getEntriesByName(n)[0]?.startTime ?? null;
        return { order: window.bhSplashOrder ?? null, drawn: at('bh-first-tree'), gone: at('bh-splash-gone'), there: Boolean(document.getElementById('splash')) };
      });
      // The time between is a figure, not a check: a busy machine may stretch a task.
      if (t.drawn !== null && t.gone !== null) console.log(`    ${e.name}: splash gone ${(t.gone - t.drawn).toFixed(1)} ms after the first menu was built (figure only)`);
      assert.ok(t.order && t.order.menu && t.order.gone && !t.there, JSON.stringify(t));
      assert.equal(t.order.gone.call, t.order.menu.call, 'seen in the same observer call: the same task');
      assert.ok(t.order.gone.record > t.order.menu.record, 'the menu is in before the splash leaves');
    } finally {
      await e.goto(url + '?seed=5');
      await e.waitForDrawn(N('miss_pan_open'), 20000);
    }
  });
  await picture(e, 'menu');

  await check('mission 1 starts from the map: the first murder, the welcome and the rules', async () => {
    await e.click(N('miss_pan_open'));
    await e.waitForDrawn(N('miss_pan'));
    await e.click(`${N('miss_proxy[0]')} ${N('button')}`);
    await e.waitForDrawn(N('detect_win'));
    await closeWindows(e);
    if (await e.drawn(N('wiki_close'))) await e.click(N('wiki_close'));
    assert.equal(await e.text(N('main_day_txt')), 'Day 1');
  });

  await check('the first day\'s pointers, at 390x844 and 360x740, in the engine\'s own placement and without anchoring: none covers the control it names, each inside the screen', async () => {
    try {
      assert.deepEqual(await walkPointers(e), []);
    } finally {
      await e.size(phone);
      // A pointer left open by a failure is skipped, so that the game goes on.
      if (await e.drawn(N('guide_skip'))) await e.click(N('guide_skip'));
    }
  });

  await check('desktop keys: S opens the suspect list, Escape closes it, focus goes back to Suspects', async () => {
    await e.key('KeyS');
    await e.waitForDrawn(N('all_sus_pan'), 5000);
    assert.ok((await e.run(settledFocus)).includes('all_sus_pan'), 'focus is in the list');
    await e.key('Escape');
    await e.waitFor(() => !document.querySelector('[data-node="all_sus_pan"]')?.getClientRects().length, null, { timeout: 5000, what: 'the list to close' });
    assert.equal((await focusAfterClose(e, 'the list closed by Escape'))[0], 'main_sus_btn');
  });
  await picture(e, 'game');

  await check('the skill names are whole words at 390 px', async () => {
    const cut = await e.run(() => [...document.querySelectorAll('[data-node="skill_name"] .tx')].filter((t) => {
      const r = document.createRange();
      r.selectNodeContents(t);
      const rects = [...r.getClientRects()].filter((x) => x.width > 0.5);
      return t.textContent.trim().split(/\s+/).length === 1 && rects.length > 1 && rects[1].top >= (rects[0].top + rects[0].bottom) / 2;
    }).map((t) => t.textContent));
    assert.deepEqual(cut, []);
  });

  let listRects = null;
  await check('the suspect list: every portrait a picture made from its symbol, drawn, clipped to its card, and no sideways scroll', async () => {
    await e.click(N('main_sus_btn'));
    await e.waitForDrawn(N('all_sus_pan'));
    const cards = await e.run(() => [...document.querySelectorAll('[data-node^="suspect_all["]')].map((c) => {
      const box = c.querySelector('[data-node="avatar_im"]');
      const img = box.querySelector('img:not([hidden])');
      const b = box.getBoundingClientRect();
      const s = img ? img.getBoundingClientRect() : null;
      return {
        symbol: Boolean(img && img.getAttribute('src')?.startsWith('data:image/svg+xml') && img.complete && img.naturalWidth > 0),
        fits: Boolean(s) && Math.abs(s.left - b.left) < 1 && Math.abs(s.width - b.width) < 1 && Math.abs(s.top - b.top) < 1,
        clips: getComputedStyle(box).overflow !== 'visible',
        rect: [b.left, b.top, b.width, b.height],
      };
    }));
    assert.equal(cards.length, 8);
    assert.deepEqual(cards.map((c) => [c.symbol, c.fits, c.clips]), Array(8).fill([true, true, true]));
    listRects = cards.map((c) => c.rect);
    assert.deepEqual(await e.run(cardFaults, false), { faults: [], marks: ['dead_obj'] }, 'every card one size, the dead mark over the portrait');
    // This house's one killer is arrested only with the verdict: a living card shows the arrest
    // mark for a moment to be measured as well.
    assert.deepEqual(await e.run(cardFaults, true), { faults: [], marks: ['arest_obj', 'dead_obj'] }, 'the arrest mark over the portrait');
    const sideways = await e.run(() => {
      const list = document.querySelector('[data-node="sus_list"]');
      return [list.scrollWidth - list.clientWidth, document.scrollingElement.scrollWidth - innerWidth];
    });
    assert.deepEqual(sideways, [0, 0], 'nothing sticks out sideways');
  });
  const list = await picture(e, 'list');

  await check('a dossier opens over the list, the list beneath is inert, and Back closes the dossier only', async () => {
    await e.click('[data-node^="suspect_all["]:has([data-node="dead_obj"][hidden]) [data-node="avatar_im"]');
    await e.waitForDrawn(N('sus_win'));
    await picture(e, 'dossier');
    assert.ok(await e.run(() => Boolean(document.querySelector('[data-node="all_sus_pan_close"]').closest('[inert]'))));
    await e.back();
    await e.waitFor(() => document.querySelector('[data-node="sus_win"]').hidden || !document.querySelector('[data-node="sus_win"]').isConnected);
    assert.ok(await e.drawn(N('all_sus_pan')));
    assert.ok((await focusAfterClose(e, 'the dossier closed by Back')).includes('all_sus_pan'), 'focus is back in the list');
    await e.click(N('all_sus_pan_close'));
    await focusAfterClose(e, 'the list closed');
  });

  await check('Tab reaches the game\'s controls', async () => {
    for (let i = 0; i < 3; i++) await e.tab();
    const focused = await e.run(() => document.activeElement?.closest('[data-node]')?.dataset.node ?? null);
    assert.ok(focused, 'a control has the focus');
  });

  await check('the five skills: poll, search and observation on day 1, the night, experts on day 2', async () => {
    for (const skill of ['sus_win_skill[0]', 'sus_win_skill[1]']) {
      await openDossier(e);
      await e.click(N(skill));
      await e.waitForDrawn(WINDOWS);
      if (skill === 'sus_win_skill[0]') {
        await closeWindows(e, 1);  // the finding's window beneath the note of success
        await picture(e, 'clue');
      }
      await closeWindows(e);
      await closeLists(e);
    }
    await e.click(N('skill[2]'));
    await e.waitForDrawn(WINDOWS);
    await closeWindows(e);
    await night(e);
    assert.equal(await e.text(N('main_day_txt')), 'Day 2');
    await e.click(N('skill[3]'));
    await e.waitForDrawn(WINDOWS);
    await closeWindows(e);
  });

  const listFaults = [];
  await check('arrests in card order, nights between, until the verdict', async () => {
    for (let i = 0, guard = 0; guard < 40 && !(await e.drawn(N('rez_win'))); guard++) {
      const left = Number(await e.text(N('main_action_last_txt')));
      const stock = Number(await e.run(() => document.querySelector('[data-node="skill[4]"] [data-node="quan_txt"]').textContent));
      if (left === 0 || stock === 0 || i >= 8) {
        await night(e);
        i = 0;
        continue;
      }
      const card = `${N(`suspect_all[${i++}]`)}`;
      const free = await e.run((c) => {
        const el = document.querySelector(c);
        return Boolean(el) && el.querySelector('[data-node="dead_obj"]').hidden && el.querySelector('[data-node="arest_obj"]').hidden;
      }, card);
      if (!free) continue;
      await e.click(N('skill[4]'));
      await e.waitForDrawn(N('all_sus_pan'));
      listFaults.push(...(await e.run(cardFaults, false)).faults);
      await e.click(`${card} ${N('avatar_im')}`);
      await e.waitFor((s) => Boolean(document.querySelector(s.win) || document.querySelector(s.rez)), { win: WINDOWS, rez: '[data-node="rez_win"]:not([hidden])' })
        .catch(async (err) => { await picture(e, 'stuck'); throw err; });
      await closeWindows(e);
      if (await e.drawn(N('all_sus_pan_close'))) await e.click(N('all_sus_pan_close'));
    }
    await e.waitForDrawn(N('rez_win'));
    const verdict = await e.text(N('rez_win_title'));
    console.log(`    ${e.name}: verdict "${verdict.trim()}"`);
    assert.match(verdict, /Success!|Failed!/);
  });
  await picture(e, 'result');

  await check('the list at every arrest: each card one size, each dead person\'s mark over the portrait', async () => {
    assert.deepEqual([...new Set(listFaults)], []);
  });

  await check('the share: asked within the tap, and a note that says what happened', async () => {
    await e.run(watchShares);
    await e.run(() => new Promise((r) => setTimeout(() => r(true), 800)));  // the picture is made as the result shows
    await e.click(N('rez_win_share'));
    await e.waitFor(() => Boolean(document.querySelector('.bh-note')) || (window.bhShareCalls || []).some((c) => c.kind === 'share'), null, { timeout: 15000 });
    await e.waitFor(() => window.bhShareCalls.every((c) => c.answer !== 'pending') && (Boolean(document.querySelector('.bh-note')) || window.bhShareCalls.some((c) => c.kind === 'share')), null, { timeout: 15000 });
    const seen = await e.run(() => ({ calls: window.bhShareCalls, note: document.querySelector('.bh-note')?.textContent ?? null }));
    console.log(`    ${e.name}: ${seen.calls.map((c) => `${c.kind} ${c.inTap ? 'within the tap' : 'after the tap'} -> ${c.answer}`).join(', ') || 'no call'}; note: ${seen.note}`);
    assert.ok(seen.calls.length > 0, 'the sheet or the clipboard was asked');
    assert.ok(seen.calls.every((c) => c.inTap), 'within the tap');
    const clip = seen.calls.find((c) => c.kind === 'clipboard');
    if (clip && seen.note !== null) {
      if (clip.answer === 'ok') assert.match(seen.note, /text is copied/);
      else assert.match(seen.note, /text could not be copied/);
    }
  });

  await check('leaving pays the reward, and the record holds the game after a reload', async () => {
    await e.click(N('rez_win_leave'));
    await e.waitForDrawn(N('miss_pan'));
    const before = await e.run(() => localStorage.getItem('Save'));
    await e.goto(url + '?seed=5');
    await e.waitForDrawn(N('miss_pan_open'), 20000);
    const after = await e.run(() => localStorage.getItem('Save'));
    assert.equal(after, before);
    assert.ok(JSON.parse(after).medal > 0, 'medals earned');
  });

  await check('the case of the day\'s card is shared alone, without its close, play or share control', async () => {
    // Today's case decided in the record, as after its game; the game's own store of the record
    // as the page is left is held back, so that the page reads the test's.
    await e.run(() => {
      const d = new Date();
      const save = JSON.parse(localStorage.getItem('Save'));
      Object.assign(save, { daily_date: [d.getFullYear() * 10000 + (d.getMonth() + 1) * 100 + d.getDate()], daily_rezult: [3], daily_day: [2] });
      localStorage.setItem('Save', JSON.stringify(save));
      const set = Storage.prototype.setItem;
      Storage.prototype.setItem = function keep(key, value) { if (key !== 'Save') set.call(this, key, value); };
      return true;
    });
    await e.goto(url + '?seed=5');
    await e.waitForDrawn(N('daily_btn'), 20000);
    await e.click(N('daily_btn'));
    await e.waitForDrawn(N('daily_share'));
    // The sheet stood in for, so that every engine hands over the picture it made.
    await e.run(() => {
      window.bhShared = null;
      navigator.canShare = () => true;
      navigator.share = (data) => new Promise((done) => {
        const f = new FileReader();
        f.onload = () => { window.bhShared = f.result; done(); };
        f.readAsDataURL(data.files[0]);
      });
      return true;
    });
    await e.click(N('daily_share'));
    await e.waitFor(() => Boolean(window.bhShared), null, { timeout: 15000, what: 'the shared picture' });
    const { picture: data, card } = await e.run(() => {
      const r = document.querySelector('[data-node="daily_pan"] [data-node="daily_card"]').getBoundingClientRect();
      const ratio = Math.min(window.devicePixelRatio || 1, 3);
      return { picture: window.bhShared, card: { width: (Math.ceil(r.width) + 32) * ratio, height: (Math.ceil(r.height) + 32) * ratio } };
    });
    const png = Buffer.from(data.slice(data.indexOf(',') + 1), 'base64');
    fs.mkdirSync(shots, { recursive: true });
    fs.writeFileSync(path.join(shots, `engines-daily-card-${e.name}.png`), png);
    assert.deepEqual({ width: png.readUInt32BE(16), height: png.readUInt32BE(20) }, card, 'the card and its margin, nothing around it');
    await e.click(N('daily_close'));
  });

  await check('a second tab is told the game plays in the first', async () => {
    const other = await e.newTab(url);
    await other.waitForDrawn(N('tab_elsewhere'), 20000);
    await other.closeTab();
  });

  await check('focus never rested on the page itself after a window closed', async () => {
    assert.deepEqual(e.focusLost, []);
  });

  await check('no error thrown in the page', async () => {
    assert.deepEqual(await e.errors(), []);
  });
  return list;
}

const POINTED = ['main_sus_btn', 'skill[0]', 'main_detect_btn', 'main_bed'];
// The pointers' screenshots, put in rows once every engine has played.
const pointerShots = fs.mkdtempSync(path.join(os.tmpdir(), 'bh-pointers-'));
const pointerRows = [];

// How the shown pointer's bubble lies against the control it names: what it covers of it, if
// anything, and whether it lies inside the screen.
function pointerPlace([step, target]) {
  const box = document.querySelector(`[data-node="guide_step[${step}]"] [data-node="guide_box"]`).getBoundingClientRect();
  const t = document.querySelector(`[data-node="${target}"]`).getBoundingClientRect();
  const across = Math.min(box.right, t.right) - Math.max(box.left, t.left);
  const down = Math.min(box.bottom, t.bottom) - Math.max(box.top, t.top);
  return {
    covers: across > 0.5 && down > 0.5 ? `${across.toFixed(0)}x${down.toFixed(0)} px of it` : null,
    inside: box.left >= -0.5 && box.top >= -0.5 && box.right <= innerWidth + 0.5 && box.bottom <= innerHeight + 0.5,
    size: [innerWidth, innerHeight],
  };
}

// Takes the page's rules for anchored pointers out, as an engine without anchor positioning never
// reads them (on = false), or puts them back where they were (on = true).
function anchoring(on) {
  window.bhAnchorRules = window.bhAnchorRules || [];
  if (on) {
    for (const [sheet, i, text] of window.bhAnchorRules.reverse()) sheet.insertRule(text, i);
    window.bhAnchorRules = [];
    return true;
  }
  for (const sheet of document.styleSheets) {
    for (let i = sheet.cssRules.length - 1; i >= 0; i--) {
      const r = sheet.cssRules[i];
      if (r instanceof CSSSupportsRule && /anchor/.test(r.conditionText)) {
        window.bhAnchorRules.push([sheet, i, r.cssText]);
        sheet.deleteRule(i);
      }
    }
  }
  return window.bhAnchorRules.length > 0;
}

// The fades over, and a frame drawn since the last change.
async function settle(e) {
  await e.run(() => Promise.all(document.getAnimations().filter((a) => a.animationName === 'win-open' || a.animationName === 'app-arrive')
    .map((a) => a.finished.catch(() => {})))
    .then(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(true))))));
}

// The four pointers, each measured and shot at both sizes in the engine's own placement and, where
// that is anchoring, in the fallback as well; NEXT on each. What is wrong, in words.
async function walkPointers(e) {
  const faults = [];
  const anchored = await e.run(() => CSS.supports('anchor-name: --a'));
  console.log(`    ${e.name}: its own placement of the pointers is ${anchored ? 'anchor positioning' : 'the fixed fallback'}`);
  const placements = anchored ? ['anchored', 'fallback'] : ['fallback'];
  const files = {};
  try {
    for (let i = 0; i < 4; i++) {
      await e.waitForDrawn(N(`guide_step[${i}]`), 5000);
      for (const placement of placements) {
        if (placement === 'fallback' && anchored) assert.ok(await e.run(anchoring, false), 'the anchored rules are found');
        for (const viewport of [phone, small]) {
          const size = `${viewport.width}x${viewport.height}`;
          await e.size(viewport);
          await settle(e);
          const p = await e.run(pointerPlace, [i, POINTED[i]]);
          if (p.size.join('x') !== size) faults.push(`the page is ${p.size.join('x')}, not ${size}`);
          if (p.covers) faults.push(`${placement} ${size}: pointer ${i + 1} covers ${POINTED[i]} (${p.covers})`);
          if (!p.inside) faults.push(`${placement} ${size}: pointer ${i + 1} leaves the screen`);
          const file = path.join(pointerShots, `${e.name}-${placement}-${size}-${i + 1}.png`);
          await e.screenshot(file);
          (files[`${placement}-${size}`] ||= []).push(file);
        }
        if (placement === 'fallback' && anchored) await e.run(anchoring, true);
      }
      await e.size(phone);
      await e.click(`${N(`guide_step[${i}]`)} ${N('guide_next')}`);
    }
  } finally {
    await e.run(anchoring, true);
    fs.mkdirSync(shots, { recursive: true });
    for (const [key, row] of Object.entries(files)) pointerRows.push({ files: row, out: path.join(shots, `engines-pointers-${key}-${e.name}.png`) });
  }
  return faults;
}

// A living person's dossier, from the list.
async function openDossier(e) {
  if (!(await e.drawn(N('all_sus_pan')))) await e.click(N('main_sus_btn'));
  await e.waitForDrawn(N('all_sus_pan'));
  await e.click('[data-node^="suspect_all["]:has([data-node="dead_obj"][hidden]):has([data-node="arest_obj"][hidden]) [data-node="avatar_im"]');
  await e.waitForDrawn(N('sus_win'));
}

async function closeLists(e) {
  if (await e.drawn(N('sus_win_close'))) {
    await e.click(N('sus_win_close'));
    await focusAfterClose(e, 'a dossier closed');
  }
  if (await e.drawn(N('all_sus_pan_close'))) {
    await e.click(N('all_sus_pan_close'));
    await focusAfterClose(e, 'the list closed');
  }
}

async function night(e) {
  await e.click(N('main_bed'));
  if (await e.drawn(N('bed_confirm_yes'))) await e.click(N('bed_confirm_yes'));
  await e.waitForDrawn(N('night'));
  await e.waitFor(() => document.querySelector('[data-node="night"]').hidden, null, { timeout: 12000, what: 'the night to end' });
  await e.waitFor((s) => Boolean(document.querySelector(s)), WINDOWS, { timeout: 5000 }).catch(() => {});
  await closeWindows(e);
}

// Screenshots in a row, each row one picture, drawn by Chromium: jobs of { files, out }.
async function inRows(jobs) {
  const browser = await launch();
  try {
    const page = await browser.newPage();
    const data = (f) => 'data:image/png;base64,' + fs.readFileSync(f).toString('base64');
    for (const { files, out } of jobs) {
      const png = await page.evaluate(async (sources) => {
        const load = (src) => new Promise((res) => { const i = new Image(); i.onload = () => res(i); i.src = src; });
        const images = await Promise.all(sources.map(load));
        const c = document.createElement('canvas');
        c.width = images.reduce((w, i) => w + i.width, 0) + 12 * (images.length - 1);
        c.height = Math.max(...images.map((i) => i.height));
        const g = c.getContext('2d');
        g.fillStyle = '#888';
        g.fillRect(0, 0, c.width, c.height);
        let x = 0;
        for (const i of images) {
          g.drawImage(i, x, 0);
          x += i.width + 12;
        }
        return c.toDataURL('image/png');
      }, files.map(data));
      fs.writeFileSync(out, Buffer.from(png.split(',')[1], 'base64'));
    }
  } finally {
    await browser.close();
  }
}

test('a whole mission-1 game in Chromium, Firefox ESR and WebKitGTK', { timeout: 15 * 60 * 1000 }, async () => {
  const server = await serve(dist);
  const order = await splashOrderSite();
  const results = [];
  const lists = {};
  try {
    for (const name of ENGINES) {
      if (!available(name)) {
        results.push({ engine: name, check: 'the engine is installed (scripts/setup.sh)', ok: false, why: 'missing' });
        console.log(`${name}: FAIL  not installed`);
        continue;
      }
      const started = Date.now();
      let e = null;
      const check = async (what, fn) => {
        try {
          await fn();
          results.push({ engine: name, check: what, ok: true });
          console.log(`  ${name.padEnd(8)} pass  ${what}`);
        } catch (err) {
          results.push({ engine: name, check: what, ok: false, why: why(err) });
          console.log(`  ${name.padEnd(8)} FAIL  ${what}: ${why(err).split('\n')[0]}`);
        }
      };
      try {
        e = await openEngine(name, { viewport: phone, locale: 'en-US' });
        console.log(`${name}: boot errors ${bootErrors[name]}`);
        lists[name] = await playWholeGame(e, server.url, order.url, check);
      } catch (err) {
        results.push({ engine: name, check: 'the engine runs the game', ok: false, why: why(err) });
        console.log(`  ${name.padEnd(8)} FAIL  the engine runs the game: ${why(err).split('\n')[0]}`);
      } finally {
        await e?.close().catch(() => {});
      }
      console.log(`${name}: ${((Date.now() - started) / 1000).toFixed(0)} s`);
    }
    if (pointerRows.length) {
      await inRows(pointerRows);
      console.log(`the first day's four pointers in a row, per engine, size and placement: ${pointerRows.map((r) => path.relative(process.cwd(), r.out)).join(', ')}`);
    }
    if (lists.webkit && lists.chromium) {
      const out = path.join(shots, 'engines-list-webkit-chromium.png');
      await inRows([{ files: [lists.webkit, lists.chromium], out }]);
      console.log(`the suspect list in WebKit (left) and Chromium (right): ${path.relative(process.cwd(), out)}`);
    }
  } finally {
    server.close();
    order.close();
    fs.rmSync(pointerShots, { recursive: true, force: true });
  }
  const failed = results.filter((r) => !r.ok);
  const engines = [...new Set(results.map((r) => r.engine))];
  for (const en of engines) {
    const mine = results.filter((r) => r.engine === en);
    console.log(`${en}: ${mine.filter((r) => r.ok).length} passed, ${mine.filter((r) => !r.ok).length} failed`);
  }
  assert.deepEqual(failed.map((r) => `${r.engine}: ${r.check}: ${r.why}`), []);
});

// The game as an iPhone keeps it on its home screen: its own icon, a status bar over the game's
// own dark, every control clear of the notch and the home bar, a page that neither bounces nor
// zooms its text nor flashes on a tap, sized by the viewport as it is now; and the splash that
// leaves with the first menu drawn.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { shot, phone, useStage, skipGuide } from './support.mjs';
import { node, closeAll } from './game.mjs';

const stage = useStage();

async function open(viewport, query = '?seed=7') {
  const context = await stage.browser.newContext({ viewport, hasTouch: true, reducedMotion: 'reduce' });
  await context.addInitScript(() => {
    if (localStorage.getItem('Land') === null) {
      localStorage.setItem('Land', 'en');
      localStorage.setItem('Guide', '1');
    }
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  return { context, page, errors, go: () => page.goto(stage.server.url + query) };
}

test('the page asks for the look of an installed game and gives a full-square touch icon', async () => {
  const { context, page, errors, go } = await open(phone);
  await go();
  await node(page, 'miss_pan_open').waitFor();
  const head = await page.evaluate(() => {
    const meta = (name) => document.querySelector(`meta[name="${name}"]`)?.content ?? null;
    const icon = document.querySelector('link[rel="apple-touch-icon"]');
    return {
      viewport: meta('viewport'), capable: meta('apple-mobile-web-app-capable'), web: meta('mobile-web-app-capable'),
      bar: meta('apple-mobile-web-app-status-bar-style'), icon: icon?.getAttribute('href'), sizes: icon?.getAttribute('sizes'),
    };
  });
  assert.match(head.viewport, /viewport-fit=cover/);
  assert.equal(head.capable, 'yes');
  assert.equal(head.web, 'yes');
  assert.equal(head.bar, 'black-translucent', 'the game draws under the status bar, which stays light on its dark');
  assert.equal(head.sizes, '180x180');
  // The phone rounds the icon itself and paints black where it is see-through: no such pixel.
  const icon = await page.evaluate(async (href) => {
    const img = new Image();
    img.src = href;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.naturalWidth;
    c.height = img.naturalHeight;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    let clear = 0;
    for (let i = 3; i < px.length; i += 4) if (px[i] < 255) clear++;
    return { w: c.width, h: c.height, clear };
  }, head.icon);
  assert.deepEqual(icon, { w: 180, h: 180, clear: 0 });

  const look = await page.evaluate(() => {
    const html = getComputedStyle(document.documentElement);
    const body = getComputedStyle(document.body);
    return {
      textSize: html.webkitTextSizeAdjust || html.textSizeAdjust, overscroll: [html.overscrollBehaviorY, body.overscrollBehaviorY],
      flash: body.webkitTapHighlightColor, app: document.getElementById('app').getBoundingClientRect().height, inner: innerHeight,
    };
  });
  assert.equal(look.textSize, '100%', 'no text-size inflation');
  assert.deepEqual(look.overscroll, ['none', 'none'], 'no bounce of the page');
  assert.equal(look.flash, 'rgba(0, 0, 0, 0)', 'no tap highlight');
  assert.equal(look.app, look.inner);
  // The browser's bars come and go: the game follows the viewport's height as it is now.
  await page.setViewportSize({ width: phone.width, height: 700 });
  await page.waitForFunction(() => innerHeight === 700);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  assert.equal(await page.evaluate(() => document.getElementById('app').getBoundingClientRect().height), 700);
  assert.deepEqual(errors, []);
  await context.close();
});

// Every drawn control lies inside the safe area: not under the notch, the status bar or the home bar.
async function clearOfTheEdges(page, where, inset) {
  const out = await page.evaluate((s) => {
    const w = innerWidth, h = innerHeight;
    return [...document.querySelectorAll('.btn')].filter((el) => {
      if (el.closest('[hidden]') || el.closest('[inert]')) return false;
      const r = el.getBoundingClientRect();
      if (r.width === 0 || r.height === 0) return false;
      for (let p = el.parentElement; p; p = p.parentElement) {  // may be scrolled under an edge
        const st = getComputedStyle(p);
        if (/(auto|scroll)/.test(st.overflowY) && p.scrollHeight > p.clientHeight) return false;
      }
      return r.top < s.top - 1 || r.bottom > h - s.bottom + 1 || r.left < s.left - 1 || r.right > w - s.right + 1;
    }).map((el) => el.dataset.node);
  }, inset);
  assert.deepEqual(out, [], `controls under the phone's edges on ${where}`);
}

for (const [shape, viewport, inset] of [
  ['portrait', phone, { top: 47, bottom: 34, left: 0, right: 0 }],
  ['landscape', { width: 844, height: 390 }, { top: 0, bottom: 21, left: 47, right: 47 }],
]) {
  test(`with a notch and a home bar (${shape}), every control stays inside the safe area`, async () => {
    const { context, page, errors, go } = await open(viewport);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: inset });
    await go();
    await node(page, 'miss_pan_open').waitFor();
    await clearOfTheEdges(page, 'the menu', inset);
    await node(page, 'miss_pan_open').click();
    await node(page, 'miss_pan').waitFor();
    await clearOfTheEdges(page, 'the mission map', inset);
    await page.locator('[data-node^="miss_proxy["] [data-node="button"]').first().click();
    await page.locator('[data-node="detect_win"]').first().waitFor();
    await clearOfTheEdges(page, 'the first murder', inset);
    await closeAll(page);
    if (await node(page, 'wiki_pan').isVisible()) await node(page, 'wiki_close').click();
    await skipGuide(page);
    await clearOfTheEdges(page, 'the game', inset);
    await shot(page, `safe-area-game-${shape}`);
    await node(page, 'main_sus_btn').click();
    await clearOfTheEdges(page, 'the suspect list', inset);
    await page.locator('[data-node^="suspect_all["]:has([data-node="dead_obj"][hidden]) [data-node="avatar_im"]').first().click();
    await node(page, 'sus_win').waitFor();
    await clearOfTheEdges(page, 'the suspect window', inset);
    await node(page, 'sus_win_close').click();
    await node(page, 'all_sus_pan_close').click();
    await node(page, 'main_menu_btn').click();
    await clearOfTheEdges(page, 'the leave question', inset);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test('the splash leaves with the first menu drawn, not after its fade', async () => {
  const { context, page, errors, go } = await open(phone, '');
  // Frames counted from the start; the frame in which the menu is built and the one in which
  // the splash leaves the page.
  await context.addInitScript(() => {
    const seen = { frame: 0 };
    window.bhSplash = seen;
    const tick = () => { seen.frame++; requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
    const mark = performance.mark.bind(performance);
    performance.mark = (name, ...rest) => {
      if (name === 'bh-first-tree') { seen.drawnFrame = seen.frame; seen.drawn = performance.now(); }
      return mark(name, ...rest);
    };
    new MutationObserver(() => {
      const there = Boolean(document.getElementById('splash'));
      seen.had ||= there;
      if (seen.left === undefined && seen.had && !there) {
        seen.leftFrame = seen.frame;
        seen.left = performance.now();
      }
    }).observe(document, { childList: true, subtree: true });
  });
  await go();
  await node(page, 'miss_pan_open').waitFor();
  const t = await page.evaluate(() => window.bhSplash);
  assert.ok(t.drawn > 0 && t.left > 0, JSON.stringify(t));
  console.log(`splash gone ${(t.left - t.drawn).toFixed(1)} ms after the first menu was built`);
  assert.ok(t.left >= t.drawn, 'not before the menu is there');
  assert.equal(t.leftFrame, t.drawnFrame, 'in the frame that first draws the menu');
  assert.deepEqual(errors, []);
  await context.close();
});

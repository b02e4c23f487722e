// The page's content security policy: strict, carried by the page itself, and nothing the
// game does breaks it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { dist, phone, shots, useStage } from './support.mjs';
import { node, closeAll, arrestUntilWon } from './game.mjs';

const stage = useStage();

test('the page states a strict policy of its own', () => {
  const html = fs.readFileSync(path.join(dist, 'index.html'), 'utf8');
  const meta = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]+)">/);
  assert.ok(meta, 'a policy in the page, for any static host');
  assert.ok(html.indexOf(meta[0]) < html.indexOf('<link'), 'before anything it covers');
  const policy = Object.fromEntries(meta[1].split(';').map((d) => d.trim().split(/\s+/)).map(([k, ...v]) => [k, v]));
  assert.deepEqual(policy['script-src'], ["'self'", "'wasm-unsafe-eval'"]);
  assert.deepEqual(policy['object-src'], ["'none'"]);
  assert.deepEqual(policy['base-uri'], ["'none'"]);
  assert.deepEqual(policy['default-src'], ["'self'"]);
  assert.ok(!meta[1].includes("'unsafe-inline'") && !meta[1].includes("'unsafe-eval'"));
  assert.doesNotMatch(html, /<script(?![^>]*\ssrc=)[^>]*>/, 'no inline script');
  // The module glue builds no code from text.
  const glue = fs.readFileSync(path.join(dist, 'game.js'), 'utf8');
  assert.doesNotMatch(glue, /new Function|\beval\(|[^\w$.]Function\(/);
});

test('a whole visit runs under the policy with no violation', async () => {
  const context = await stage.browser.newContext({ viewport: phone });
  await context.addInitScript(() => {
    window.bhViolations = [];
    document.addEventListener('securitypolicyviolation', (e) => {
      window.bhViolations.push(`${e.effectiveDirective} ${e.blockedURI} ${e.sourceFile}:${e.lineNumber}`);
    });
    if (localStorage.getItem('Land') === null) {
      localStorage.setItem('Land', 'en');
      localStorage.setItem('Save', JSON.stringify({ medal: 900, start_message: true }));
    }
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (/Content Security Policy/i.test(m.text())) errors.push(m.text()); });
  await page.goto(stage.server.url + '?seed=7');
  // The menu, another language and back, a game won, its picture shared, the way back.
  await node(page, 'land_btn_open').click();
  await page.locator('[data-node="land_btn"]', { hasText: 'Deutsch' }).click();
  await node(page, 'land_btn_open').click();
  await page.locator('[data-node="land_btn"]', { hasText: 'English' }).click();
  await node(page, 'miss_pan_open').click();
  await page.locator('[data-node="miss_proxy[0]"] [data-node="button"]').click();
  await page.locator('[data-node="detect_win"]').first().waitFor();
  await closeAll(page);
  await arrestUntilWon(page);
  // The picture of the screen, drawn with the page's own fonts inlined.
  const [download] = await Promise.all([page.waitForEvent('download'), node(page, 'rez_win_share').click()]);
  fs.mkdirSync(shots, { recursive: true });
  await download.saveAs(path.join(shots, 'csp-shared-picture.png'));
  await node(page, 'rez_win_leave').click();
  await node(page, 'miss_pan').waitFor();
  await page.waitForTimeout(500);
  assert.deepEqual(await page.evaluate(() => window.bhViolations), []);
  assert.deepEqual(errors, []);
  await context.close();
});

test('another site cannot show the game in a frame', async () => {
  const context = await stage.browser.newContext({ viewport: phone });
  const page = await context.newPage();
  const blocked = [];
  page.on('console', (m) => { if (/frame-ancestors/.test(m.text())) blocked.push(m.text()); });
  await page.setContent(`<iframe src="${stage.server.url}" width="390" height="600"></iframe>`);
  await page.waitForTimeout(1500);
  const game = page.frames().find((f) => f !== page.mainFrame());
  const drawn = await game.evaluate(() => document.querySelectorAll('[data-node]').length).catch(() => 0);
  assert.equal(drawn, 0, 'nothing of the game is drawn inside the frame');
  assert.ok(blocked.length > 0, 'the browser says the frame was refused');
  await context.close();
});

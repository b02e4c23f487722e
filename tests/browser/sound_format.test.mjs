// The AAC path: a browser that cannot play Opus (the iPhone's engine before it learnt it) gets
// every sound as AAC: the music streams, the effects decode, and the offline copy holds the
// AAC files and no Opus file.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { phone, useStage } from './support.mjs';

const stage = useStage();

// Answers Opus as unplayable and keeps count of what the page decodes.
function withoutOpus() {
  const can = HTMLMediaElement.prototype.canPlayType;
  HTMLMediaElement.prototype.canPlayType = function canPlayType(type) {
    return /opus/i.test(type) ? '' : can.call(this, type);
  };
  window.bhDecoded = { ok: 0, failed: 0 };
  const decode = AudioContext.prototype.decodeAudioData;
  AudioContext.prototype.decodeAudioData = function decodeAudioData(bytes) {
    return decode.call(this, bytes).then((b) => { window.bhDecoded.ok++; return b; }, (e) => { window.bhDecoded.failed++; throw e; });
  };
}

test('a browser without Opus plays and keeps the AAC files, and asks for no Opus file', async () => {
  const context = await stage.browser.newContext({ viewport: phone });
  await context.addInitScript(withoutOpus);
  await context.addInitScript(() => { if (localStorage.getItem('Land') === null) localStorage.setItem('Land', 'en'); });
  const asked = [];
  context.on('request', (r) => asked.push(new URL(r.url()).pathname));
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(stage.server.url);
  await page.locator('[data-node="miss_pan_open"]').waitFor();
  await page.mouse.click(5, 420);  // a first gesture: the page may play
  await page.waitForFunction(() => document.documentElement.dataset.music, null, { timeout: 10000 });
  // An effect: the languages panel opens with its sound.
  await page.locator('[data-node="land_btn_open"]').click();
  await page.waitForFunction(() => window.bhDecoded.ok + window.bhDecoded.failed > 0, null, { timeout: 10000 });
  assert.deepEqual(await page.evaluate(() => window.bhDecoded.failed), 0, 'every effect decodes');

  // The offline copy: every AAC file of the build, no Opus file.
  const sounds = await page.evaluate(() => fetch('assets/manifest.json').then((r) => r.json()).then((m) => Object.values(m.sounds).flat()));
  const aac = sounds.filter((f) => f.endsWith('.m4a'));
  assert.ok(aac.length >= 10);
  const cached = async () => page.evaluate(async () => {
    const out = [];
    for (const name of await caches.keys()) {
      for (const req of await (await caches.open(name)).keys()) out.push(new URL(req.url).pathname);
    }
    return out;
  });
  const deadline = Date.now() + 30000;
  let kept = [];
  while (Date.now() < deadline) {
    kept = await cached();
    if (aac.every((f) => kept.some((k) => k.endsWith('/assets/' + f)))) break;
    await page.waitForTimeout(250);
  }
  assert.deepEqual(aac.filter((f) => !kept.some((k) => k.endsWith('/assets/' + f))), [], 'every AAC file is kept offline');
  assert.deepEqual(kept.filter((k) => k.endsWith('.opus')), [], 'no Opus file is kept');
  assert.deepEqual(asked.filter((p) => p.endsWith('.opus')), [], 'no Opus file is asked for');
  assert.ok(asked.some((p) => /\/assets\/music\/.*\.m4a$/.test(p)), 'the music streams as AAC');
  console.log(`AAC path: ${asked.filter((p) => p.endsWith('.m4a')).length} AAC requests, ${kept.filter((k) => k.endsWith('.m4a')).length} AAC files kept, no Opus`);
  assert.deepEqual(errors, []);
  await context.close();
});

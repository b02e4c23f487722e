// Rewarded videos from the ad network (the web games ad placement API of adsbygoogle.js),
// switched on by a publisher id given to the page build. Here the network's script is a local
// stand-in that keeps its documented contract (fixtures/placement_standin.js) and lets each test
// choose the outcome: paid exactly once on a view and stored at once, never on a dismissal or a
// failure, every way a placement can end told to the player, the sound muted during the advert.
// Without a publisher id the page loads nothing from outside and keeps its own policy.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { dist, launch, phone, root, serve, shot } from './support.mjs';
import { node, stored, closeAll, arrestUntilWon } from './game.mjs';
import { addedSources, readPolicy } from '../../tools/web/ads_page.mjs';

const client = 'ca-pub-1234567890123456';
const network = 'https://pagead2.googlesyndication.com/pagead/js/adsbygoogle.js';
const standIn = fs.readFileSync(path.join(root, 'tests/browser/fixtures/placement_standin.js'), 'utf8');
const withAds = path.join(root, 'build/dist-ads');
const stage = {};

before(async () => {
  // The same page built with a publisher id and the network's test mode.
  execFileSync(process.execPath, [path.join(root, 'tools/web/build_dist.mjs'), 'build/wasm', 'build/dist-ads'], {
    cwd: root, env: { ...process.env, BH_ADS_CLIENT: client, BH_ADS_TEST: 'on' }, stdio: 'ignore',
  });
  stage.ads = await serve(withAds);
  stage.plain = await serve(dist);
  stage.browser = await launch();
});
after(async () => {
  await stage.browser?.close();
  stage.ads?.close();
  stage.plain?.close();
});

const policyOf = (html) => readPolicy(html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]+)">/)[1]);

// A page of the built game. Every request it makes is recorded; the network's script is
// answered with the stand-in (or refused, with `script: 'fail'`), anything else from outside
// is refused.
async function open(server, { script = 'standin', plan = [] } = {}) {
  const context = await stage.browser.newContext({ viewport: phone });
  const requests = [];
  context.on('request', (r) => requests.push(r.url()));
  await context.route((url) => !url.href.startsWith(server.url), (route) => {
    if (route.request().url().startsWith(network) && script === 'standin') {
      route.fulfill({ status: 200, contentType: 'text/javascript', headers: { 'access-control-allow-origin': '*' }, body: standIn });
    } else {
      route.abort();
    }
  });
  await context.addInitScript((steps) => {
    window.standInPlan = steps;
    window.bhViolations = [];
    document.addEventListener('securitypolicyviolation', (e) => window.bhViolations.push(`${e.effectiveDirective} ${e.blockedURI}`));
    // The page's sound: every audio context it makes, to read whether it plays.
    const Real = window.AudioContext;
    window.bhContexts = [];
    window.AudioContext = class extends Real {
      constructor(...a) {
        super(...a);
        window.bhContexts.push(this);
      }
    };
    if (localStorage.getItem('Land') === null) {
      localStorage.setItem('Land', 'en');
      localStorage.setItem('Save', JSON.stringify({ medal: 900, start_message: true }));
    }
  }, plan);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(`${server.url}?seed=7`);
  return { context, page, errors, requests };
}

async function won(server, options) {
  const game = await open(server, options);
  const { page } = game;
  await node(page, 'miss_pan_open').click();
  await page.locator('[data-node="miss_proxy[0]"] [data-node="button"]').click();
  await page.locator('[data-node="detect_win"]').first().waitFor();
  await closeAll(page);
  await arrestUntilWon(page);
  // Every text the video note shows from now on, in order.
  await page.evaluate(() => {
    window.bhNotes = [];
    new MutationObserver(() => {
      const t = document.querySelector('[data-node="rez_win_ad_note"] > .tx')?.textContent ?? '';
      if (t && t !== window.bhNotes.at(-1)) window.bhNotes.push(t);
    }).observe(document, { subtree: true, childList: true, characterData: true });
  });
  game.medals = Number(await node(page, 'rez_win_medals').textContent());
  game.record = Number(await node(page, 'main_medals_txt').textContent());  // the reward is paid with the verdict
  return game;
}

const ready = (page, name = 'rez_win_x2_ad') => page.locator(`[data-node="${name}"]:not(.off)`).waitFor();
const log = (page) => page.evaluate(() => window.standIn.log);
const notes = (page) => page.evaluate(() => window.bhNotes);
const sound = (page) => page.evaluate(() => window.bhContexts.map((c) => c.state));
// A context resumes a moment after it is asked to.
const playing = async (page) => {
  await page.waitForFunction(() => window.bhContexts.length && window.bhContexts.every((c) => c.state === 'running'), null, { timeout: 3000 }).catch(() => {});
  return sound(page);
};
const showing = (page) => page.waitForFunction(() => window.standIn && window.standIn.showing);
const end = (page, how, quiet = false) => page.evaluate(([h, q]) => window.standIn.end(h, q), [how, quiet]);

test('the page build with a publisher id widens the policy only by what the network documents, and names the publisher', () => {
  const source = fs.readFileSync(path.join(root, 'web/index.html'), 'utf8');
  const built = fs.readFileSync(path.join(withAds, 'index.html'), 'utf8');
  const before = policyOf(source);
  const after = policyOf(built);
  const nonce = built.match(/<script type="module" src="src\/host.js" nonce="([^"]+)"><\/script>/)[1];
  assert.ok(nonce.length >= 16, 'the page\'s own script carries the nonce');
  const added = addedSources(nonce);
  assert.deepEqual([...after.keys()].sort(), [...new Set([...before.keys(), ...Object.keys(added)])].sort());
  for (const [name, sources] of after) {
    const was = before.get(name) || before.get('default-src');
    assert.deepEqual(sources, before.has(name) || added[name] ? [...was, ...(added[name] || [])] : was, name);
  }
  for (const kept of ['object-src', 'base-uri', 'form-action', 'default-src', 'style-src', 'worker-src'])
    assert.deepEqual(after.get(kept), before.get(kept), kept);
  assert.ok(!after.get('script-src').includes("'unsafe-inline'"));
  assert.match(built, new RegExp(`<meta name="bh-ad-client" content="${client}" data-test="on">`));
  // A publisher id that is not one stops the build: it goes into the page.
  assert.throws(() => execFileSync(process.execPath, [path.join(root, 'tools/web/build_dist.mjs'), 'build/wasm', 'build/dist-bad'], {
    cwd: root, env: { ...process.env, BH_ADS_CLIENT: 'ca-pub-1"><script>', BH_ADS_TEST: 'on' }, stdio: 'ignore',
  }));
  fs.rmSync(path.join(root, 'build/dist-bad'), { recursive: true, force: true });
});

test('without a publisher id: the test provider, nothing from outside, the policy as the source page has it', async () => {
  const source = fs.readFileSync(path.join(root, 'web/index.html'), 'utf8');
  const built = fs.readFileSync(path.join(dist, 'index.html'), 'utf8');
  assert.deepEqual(policyOf(built), policyOf(source));
  assert.doesNotMatch(built, /bh-ad-client|nonce=/);
  const { context, page, errors, requests } = await open(stage.plain);
  await node(page, 'miss_pan_open').click();
  await page.locator('[data-node="miss_proxy[0]"] [data-node="button"]').click();
  await page.locator('[data-node="detect_win"]').first().waitFor();
  await closeAll(page);
  await arrestUntilWon(page);
  await ready(page);
  await node(page, 'rez_win_x2_ad').click();
  await page.locator('.bh-ad').waitFor();  // the test provider's own video
  await page.locator('.bh-ad-skip').click();
  await page.waitForTimeout(500);
  assert.deepEqual(requests.filter((u) => !u.startsWith(stage.plain.url) && !u.startsWith('data:') && !u.startsWith('blob:')), []);
  assert.equal(await page.evaluate(() => typeof window.adsbygoogle), 'undefined');
  assert.equal(await page.locator('script[src*="adsbygoogle"]').count(), 0);
  assert.deepEqual(await page.evaluate(() => window.bhViolations), []);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a viewed advert doubles the medals once, stored at once; the game is muted and takes no input while it shows', async () => {
  const { context, page, errors, medals, record } = await won(stage.ads);
  // The script as the network documents it: the publisher in its address, test mode on the tag.
  const script = await page.evaluate(() => window.standIn.script);
  assert.equal(script.src, `${network}?client=${client}`);
  assert.equal(script.test, 'on');
  assert.deepEqual(await page.evaluate(() => window.standIn.config), { preloadAdBreaks: 'on', sound: 'on' });
  assert.equal(await page.locator('[data-node="rez_win_x2_ad"].off').count(), 1, 'nothing offered yet');
  await ready(page);
  assert.deepEqual((await log(page)).filter((l) => l.startsWith('adBreak ')), ['adBreak reward Rewarded_Android'], 'one placement for both controls');
  assert.deepEqual(await sound(page), ['running']);
  await node(page, 'rez_win_x2_ad').click();
  await showing(page);
  await page.waitForTimeout(100);
  assert.deepEqual(await sound(page), ['suspended'], 'muted between beforeAd and afterAd');
  assert.ok(await page.evaluate(() => document.getElementById('app').inert), 'the game beneath takes no input');
  assert.equal(await page.locator('[data-node="rez_win_x3_but"].off').count(), 1, 'the other control lost its advert to this one');
  await shot(page, 'ad-network-advert-phone');
  await end(page, 'viewed');
  await node(page, 'rez_win_x2_ad').waitFor({ state: 'detached' });
  assert.equal(Number(await node(page, 'rez_win_medals').textContent()), 2 * medals);
  assert.equal((await stored(page)).medal, record + medals, 'the gain is stored at once');
  assert.deepEqual(await playing(page), ['running'], 'sound back after afterAd');
  assert.equal(await page.evaluate(() => document.getElementById('app').inert), false);
  // The network repeats its callbacks: nothing more is paid.
  await page.evaluate(() => { window.standIn.shown.adViewed(); window.standIn.shown.afterAd(); window.standIn.shown.adBreakDone({ breakStatus: 'viewed' }); });
  await page.waitForTimeout(200);
  assert.equal(Number(await node(page, 'rez_win_medals').textContent()), 2 * medals);
  assert.deepEqual(await notes(page), []);
  await page.waitForTimeout(100);
  assert.equal(await page.evaluate(() => document.activeElement?.dataset.node), 'rez_win', 'focus on the result window');
  // The other control is offered the next advert.
  await ready(page, 'rez_win_x3_but');
  await node(page, 'rez_win_leave').click();
  await node(page, 'miss_pan').waitFor();
  assert.equal((await stored(page)).medal, record + medals, 'paid exactly once');
  assert.deepEqual(await page.evaluate(() => window.bhViolations), []);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a dismissed advert pays nothing, says so, and the control comes back when the next is offered', async () => {
  const { context, page, errors, medals, record } = await won(stage.ads);
  await ready(page);
  await node(page, 'rez_win_x2_ad').focus();
  await page.keyboard.press('Enter');
  await showing(page);
  await end(page, 'dismissed');
  await page.locator('[data-node="rez_win_ad_note"]', { hasText: 'skipped' }).waitFor();
  await shot(page, 'ad-network-dismissed-phone');
  assert.deepEqual(await playing(page), ['running']);
  await page.waitForTimeout(100);
  assert.equal(await page.evaluate(() => document.activeElement?.dataset.node), 'rez_win_x2_ad', 'focus back on the control');
  await ready(page);
  assert.deepEqual(await notes(page), ['Video skipped: nothing was added.', 'Another video is ready.']);
  assert.equal(Number(await node(page, 'rez_win_medals').textContent()), medals);
  assert.equal((await stored(page)).medal, record);
  const calls = await log(page);
  assert.deepEqual(calls.slice(calls.indexOf('beforeAd')), ['beforeAd', 'adDismissed', 'afterAd', 'adBreakDone', 'adBreak reward Rewarded_Android', 'beforeReward']);
  // The next one watched to the end pays.
  await node(page, 'rez_win_x2_ad').click();
  await showing(page);
  await end(page, 'viewed');
  await node(page, 'rez_win_x2_ad').waitFor({ state: 'detached' });
  assert.equal((await stored(page)).medal, record + medals);
  assert.deepEqual(errors, []);
  await context.close();
});

// A placement that ends without an advert, for each way the network can say so.
for (const [status, word] of [
  ['notReady', 'No video to watch right now.'], ['timeout', 'No video to watch right now.'], ['error', 'No video to watch right now.'],
  ['noAdPreloaded', 'No video to watch right now.'], ['frequencyCapped', 'No more videos for a while. Try again later.'],
  ['other', 'No video to watch right now.'], ['ignored', 'No video to watch right now.'],
]) {
  test(`a placement done with ${status} and no advert: the controls stay unpressable, say so, nothing is paid`, async () => {
    const { context, page, errors, medals, record } = await won(stage.ads, { plan: [status] });
    await page.locator('[data-node="rez_win_ad_note"]', { hasText: word }).waitFor();
    assert.equal(await page.locator('[data-node="rez_win_x2_ad"].off').count(), 1);
    assert.equal(await page.locator('[data-node="rez_win_x3_but"].off').count(), 1);
    assert.deepEqual(await sound(page), ['running'], 'no advert: the sound never stopped');
    assert.equal(Number(await node(page, 'rez_win_medals').textContent()), medals);
    assert.equal((await stored(page)).medal, record);
    if (status === 'notReady') {
      // Asked again a few seconds later; this time the network offers one.
      await ready(page);
      assert.deepEqual(await notes(page), [word, 'Another video is ready.']);
    }
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test('a shown advert that ends unwatched, for each way it can: nothing paid, a word, and the next one offered', async () => {
  const { context, page, errors, medals, record } = await won(stage.ads);
  const unwatched = 'The video could not be played to the end: nothing was added.';
  const skipped = 'Video skipped: nothing was added.';
  // The last two end with 'viewed' and 'dismissed' but without adViewed or adDismissed: only
  // adViewed pays.
  const ends = [['error', unwatched], ['timeout', unwatched], ['other', unwatched], ['viewed', unwatched], ['dismissed', skipped]];
  for (const [i, [status, word]] of ends.entries()) {
    await ready(page);
    await node(page, 'rez_win_x2_ad').click();
    await showing(page);
    await end(page, status, true);
    await page.waitForFunction((n) => window.bhNotes.length >= n, 2 * i + 1);
    assert.equal((await notes(page))[2 * i], word, status);
    assert.deepEqual(await playing(page), ['running'], status);
    assert.equal(Number(await node(page, 'rez_win_medals').textContent()), medals, status);
    assert.equal((await stored(page)).medal, record, status);
  }
  await ready(page);
  assert.deepEqual(await notes(page), ends.flatMap(([, word]) => [word, 'Another video is ready.']));
  assert.deepEqual(errors, []);
  await context.close();
});

test('a script that cannot be loaded (blocked, or no network): the controls say there is no video', async () => {
  const { context, page, errors, medals } = await won(stage.ads, { script: 'fail' });
  await page.locator('[data-node="rez_win_ad_note"]', { hasText: 'No video' }).waitFor();
  assert.equal(await page.locator('[data-node="rez_win_x2_ad"].off').count(), 1);
  assert.equal(Number(await node(page, 'rez_win_medals').textContent()), medals);
  assert.deepEqual(errors, []);
  await context.close();
});

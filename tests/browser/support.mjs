// Shared by the browser tests: the built page served on this machine, and Debian's Chromium
// driven by playwright-core.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { before, after } from 'node:test';
import { chromium } from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const dist = path.join(root, 'build/dist');
export const shots = path.join(root, 'build/screenshots');

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch { /* try the next name */ }
  }
  throw new Error('no Chromium found on PATH (set CHROMIUM)');
}

// Serves a folder; resolves with { url, close }. `env` reaches the server (BH_ENCODINGS).
export function serve(dir, port = 0, env = {}) {
  return new Promise((resolve, reject) => {
    const p = port || 18000 + Math.floor(Math.random() * 2000);
    const child = spawn(process.execPath, [path.join(root, 'tools/serve.mjs'), dir, String(p)], {
      stdio: ['ignore', 'pipe', 'inherit'], env: { ...process.env, ...env },
    });
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (m) resolve({ url: m[0], close: () => child.kill() });
    });
    child.on('exit', (code) => reject(new Error('server ended with ' + code)));
  });
}

export async function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--autoplay-policy=no-user-gesture-required'],
  });
}

// A window fades in over a sixth of a second, and the first screen after the splash a little
// longer: a shot taken at once shows it half see-through. The shot waits for those fades.
export async function shot(page, name) {
  fs.mkdirSync(shots, { recursive: true });
  await page.evaluate(() => Promise.all(document.getAnimations()
    .filter((a) => a.animationName === 'win-open' || a.animationName === 'app-arrive')
    .map((a) => a.finished.catch(() => {}))));
  return page.screenshot({ path: path.join(shots, name + '.png') });
}

export const phone = { width: 390, height: 844 };
export const desktop = { width: 1280, height: 800 };

// The page served and a browser for one test file: `const stage = useStage();` then
// `stage.server.url` and `stage.browser` inside the tests.
export function useStage() {
  const stage = {};
  before(async () => {
    stage.server = await serve(dist);
    stage.browser = await launch();
  });
  after(async () => {
    await stage.browser?.close();
    stage.server?.close();
  });
  return stage;
}

// The first game's pointers, skipped where a test is about something else. They come a frame
// after the rules book closes, and only once per browser profile.
export async function skipGuide(page) {
  const skip = page.locator('[data-node="guide_skip"]:visible');
  try {
    await skip.waitFor({ timeout: 1500 });
  } catch {
    return;
  }
  await skip.click();
}

// The bed asks first while actions are left (once a game): yes, end the day.
export async function answerBed(page) {
  const yes = page.locator('[data-node="bed_confirm_yes"]');
  if (await yes.isVisible()) await yes.click();
}

// The three browser engines of phones behind the same few calls: Debian's Chromium through
// playwright-core, Firefox ESR through puppeteer-core over WebDriver BiDi, and WebKitGTK (the
// engine of every iPhone browser) through selenium-webdriver, WebKitWebDriver driving its
// MiniBrowser on a virtual display. A test written against an `Engine` runs in each:
//   run(fn, arg)  a function in the page (its result, awaited; plain values only: a page's
//                 element does not cross every driver)
//   click(css)    a real click on the first drawn element that matches
//   tab()         the Tab key          back()       the browser's Back
//   key(k)        a key by its KeyboardEvent code ('KeyS', 'Escape'), pressed and released
//   size(v)       the page's viewport made { width, height }
//   screenshot(f) the page as drawn    newTab(url)  a second tab of the same profile
//   errors()      errors the page threw, where the engine lets them be seen (see `bootErrors`)
// A call that fails says which engine, which call and on what (the selector, the key, the
// address), and what the driver answered, never an empty message.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { root, launch as launchChromium } from './support.mjs';

export const ENGINES = ['chromium', 'firefox', 'webkit'];

// Where each engine lets a test see errors thrown while the page boots.
export const bootErrors = {
  chromium: 'seen: the page\'s uncaught errors from its first script on',
  firefox: 'seen: the page\'s uncaught errors from its first script on (a listener put in before the page runs)',
  webkit: 'not seen: classic WebDriver runs a script only after the page has loaded, so errors thrown while it boots '
    + 'are missed; seen are the page\'s own failure text, whether it reached its menu, and every error after the load',
};

const which = (name) => {
  try {
    return execFileSync('which', [name], { encoding: 'utf8' }).trim();
  } catch {
    return null;
  }
};
const miniBrowser = () => ['/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', '/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
  '/usr/libexec/webkit2gtk-4.1/MiniBrowser'].find((p) => fs.existsSync(p)) || null;

// Whether this machine has the engine (scripts/setup.sh installs all three on Debian).
export function available(name) {
  if (name === 'firefox') return Boolean(which('firefox-esr') || which('firefox'));
  if (name === 'webkit') return Boolean(which('WebKitWebDriver') && miniBrowser() && which('Xvfb'));
  return true;
}

// Picks the first element that matches and is drawn; its index among the matches, or -1.
function firstDrawn(css) {
  return [...document.querySelectorAll(css)].findIndex((e) => e.getClientRects().length > 0 && !e.closest('[hidden]')
    && getComputedStyle(e).visibility !== 'hidden');
}

// What every engine shares, built on the few calls each provides.
class Engine {
  async waitFor(fn, arg, { timeout = 10000, what = String(fn) } = {}) {
    const end = Date.now() + timeout;
    for (;;) {
      const v = await this.run(fn, arg);
      if (v) return v;
      if (Date.now() > end) throw new Error(`${this.name}: waited ${timeout} ms for ${what}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }

  async waitForDrawn(css, timeout) {
    await this.waitFor((s) => [...document.querySelectorAll(s)].findIndex((e) => e.getClientRects().length > 0
      && !e.closest('[hidden]') && getComputedStyle(e).visibility !== 'hidden') + 1, css, { timeout, what: `${css} drawn` });
  }

  async drawn(css) { return (await this.run(firstDrawn, css)) >= 0; }

  async text(css) { return this.run((s) => document.querySelector(s)?.textContent ?? null, css); }

  async count(css) { return this.run((s) => document.querySelectorAll(s).length, css); }
}

class ChromiumEngine extends Engine {
  static async open({ viewport, locale }) {
    const e = new ChromiumEngine();
    e.name = 'chromium';
    e.browser = await launchChromium();
    e.context = await e.browser.newContext({ viewport, locale, hasTouch: false });
    await e.context.grantPermissions(['clipboard-read', 'clipboard-write']);
    e.page = await e.context.newPage();
    e.watch(e.page);
    return e;
  }

  watch(page) {
    this.thrown = [];
    page.on('pageerror', (err) => this.thrown.push(err.message));
  }

  async goto(url) { await this.page.goto(url); }
  async run(fn, arg) { return this.page.evaluate(fn, arg); }
  async click(css) {
    const i = await this.run(firstDrawn, css);
    if (i < 0) throw new Error(`chromium: nothing drawn matches ${css}`);
    await this.page.locator(css).nth(i).click({ timeout: 10000 });
  }
  async tab() { await this.page.keyboard.press('Tab'); }
  async key(code) { await this.page.keyboard.press(code); }
  async size(viewport) { await this.page.setViewportSize(viewport); }
  async back() { await this.page.goBack(); }
  async screenshot(file) { await this.page.screenshot({ path: file }); }
  async newTab(url) {
    const t = Object.create(this);
    t.page = await this.context.newPage();
    t.watch(t.page);
    await t.goto(url);
    return t;
  }
  async closeTab() { await this.page.close(); }
  errors() { return this.thrown; }
  async close() { await this.browser.close(); }
}

class FirefoxEngine extends Engine {
  static async open({ viewport, locale }) {
    const { default: puppeteer } = await import('puppeteer-core');
    const e = new FirefoxEngine();
    e.name = 'firefox';
    e.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'bh-firefox-'));
    e.browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: which('firefox-esr') || which('firefox'),
      headless: true,
      userDataDir: e.profile,
      extraPrefsFirefox: {
        'intl.accept_languages': locale,
        'intl.locale.requested': locale,
        'media.autoplay.default': 0,  // sound after the first tap, as a phone allows
        'dom.events.testing.asyncClipboard': true,  // read back what the page copied
      },
    });
    e.viewport = viewport;
    e.page = await e.newPage();
    return e;
  }

  async newPage() {
    const page = await this.browser.newPage();
    await page.setViewport(this.viewport);
    const thrown = [];
    // Firefox reports through the same channel a font download it cut off itself (status
    // NS_BINDING_ABORTED, when a navigation or a newer request for the face supersedes it): a
    // note of its network, not something the page threw.
    const cutOff = /^downloadable font: download failed .*status=2152398850\b/;
    page.on('pageerror', (err) => {
      const message = err.message || String(err);
      if (!cutOff.test(message)) thrown.push(message);
    });
    page.bhThrown = thrown;
    return page;
  }

  async goto(url) { await this.page.goto(url, { waitUntil: 'load' }); }
  async run(fn, arg) { return this.page.evaluate(fn, arg); }
  async click(css) {
    const i = await this.run(firstDrawn, css);
    if (i < 0) throw new Error(`firefox: nothing drawn matches ${css}`);
    const all = await this.page.$$(css);
    await all[i].click();
  }
  async tab() { await this.page.keyboard.press('Tab'); }
  async key(code) { await this.page.keyboard.press(code); }
  async size(viewport) {
    this.viewport = viewport;
    await this.page.setViewport(viewport);
  }
  async back() { await this.page.goBack().catch(() => {}); }
  async screenshot(file) { await this.page.screenshot({ path: file }); }
  async newTab(url) {
    const t = Object.create(this);
    t.page = await this.newPage();
    await t.goto(url);
    return t;
  }
  async closeTab() { await this.page.close(); }
  errors() { return this.page.bhThrown; }
  async close() {
    await this.browser.close();
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

// What WebKitWebDriver's bare answers mean.
const DRIVER_WORDS = {
  '': ' (its answer, among others, to a call whose reply was cut off: the web process went away during it)',
  'Could not parse script result': ' (so it answers a script whose promise rejected with a plain value, or whose web process went away while it ran)',
};

// WebKitGTK: MiniBrowser has no headless mode, so it draws on a virtual display of its own.
// Its language is the driver's locale (generated by scripts/setup.sh); a tiny GTK theme keeps
// its toolbar from holding the window wider than a phone. The virtual display has no GPU, so
// WebKit's GPU painting would run on Mesa's software GL, in which its painting thread has been
// seen to crash the web process on a busy machine: the page is painted by Skia on the CPU
// instead (the iPhone's engine paints its own way either way; layout and script are the same).
class WebKitEngine extends Engine {
  static async open({ viewport, locale }) {
    const { Builder } = await import('selenium-webdriver');
    const e = new WebKitEngine();
    e.name = 'webkit';
    e.home = fs.mkdtempSync(path.join(os.tmpdir(), 'bh-webkit-'));
    const theme = path.join(e.home, 'themes/bh-tiny/gtk-3.0');
    fs.mkdirSync(theme, { recursive: true });
    fs.copyFileSync(path.join(root, 'tests/browser/webkit/gtk.css'), path.join(theme, 'gtk.css'));
    e.xvfb = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], { stdio: ['ignore', 'pipe', 'ignore'] });
    const display = await new Promise((resolve, reject) => {
      e.xvfb.stdout.once('data', (d) => resolve(':' + String(d).trim()));
      e.xvfb.once('exit', (code) => reject(new Error('Xvfb ended with ' + code)));
    });
    const port = 20000 + Math.floor(Math.random() * 20000);
    const lang = locale.replace('-', '_') + '.UTF-8';
    e.driverProcess = spawn('WebKitWebDriver', [`--port=${port}`, '--replace-on-new-session'], {
      stdio: ['ignore', 'ignore', 'pipe'],
      env: {
        ...process.env, DISPLAY: display, LANG: lang, LANGUAGE: locale.replace('-', '_'), LC_ALL: lang,
        GTK_THEME: 'bh-tiny', XDG_DATA_HOME: e.home, XDG_CONFIG_HOME: e.home, XDG_CACHE_HOME: e.home,
        WEBKIT_SKIA_ENABLE_CPU_RENDERING: '1',
      },
    });
    e.watchBrowser();
    let session = null;
    for (let attempt = 0; attempt < 50 && !session; attempt++) {
      try {
        session = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] },
        }).build();
      } catch (err) {
        if (attempt === 49) {
          await e.close();  // the display and the driver would keep the test's process alive
          throw err;
        }
        await new Promise((r) => setTimeout(r, 100));
      }
    }
    e.driver = session;
    e.handle = await e.driver.getWindowHandle();
    await e.size(viewport);
    return e;
  }

  // MiniBrowser writes to the driver's stderr when the page's web process dies ("WebProcess
  // CRASHED"); the lines are kept, and counted, so that a failed call can say so.
  watchBrowser() {
    this.deaths = [];
    let rest = '';
    this.driverProcess.stderr.setEncoding('utf8');
    this.driverProcess.stderr.on('data', (chunk) => {
      const lines = (rest + chunk).split('\n');
      rest = lines.pop();
      for (const line of lines) if (/WebProcess (CRASHED|EXCEEDED)|web process .*(crash|terminat)/i.test(line)) this.deaths.push(line.trim());
    });
  }

  // The WebKitWebProcess processes of this browser (MiniBrowser is the driver's child).
  webProcesses() {
    const rows = [];
    for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
      try {
        const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
        const name = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
        const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
        rows.push({ pid: Number(pid), ppid, name });
      } catch { /* ended meanwhile */ }
    }
    const browsers = new Set(rows.filter((r) => r.ppid === this.driverProcess.pid).map((r) => r.pid));
    return rows.filter((r) => browsers.has(r.ppid) && r.name.startsWith('WebKitWebProces')).map((r) => r.pid);
  }

  // One WebDriver call, `what` naming it. A failure says what WebKitWebDriver answered and what
  // became of the page: its web process dead (after which nothing can reach the page, and every
  // later call says so rather than failing in the driver's words), or the page replaced by
  // another document. Nothing is tried again.
  async command(what, fn) {
    if (this.dead) throw new Error(`webkit: ${what}: not sent, the page's web process died ${this.dead}`);
    const deaths = this.deaths.length;
    try {
      return await fn();
    } catch (err) {
      const answer = `${err.name || 'Error'}: ${err.message || 'WebKitWebDriver gave no message'}${DRIVER_WORDS[err.message || ''] || ''}`;
      await new Promise((r) => setTimeout(r, 200));  // MiniBrowser's word on a dead process comes a moment after
      const gone = (this.document?.processes || []).filter((p) => !fs.existsSync(`/proc/${p}`));
      if (this.deaths.length > deaths || /page crash or hang/.test(err.message || '')) {
        const seen = [...this.deaths.slice(deaths).map((l) => `MiniBrowser: ${l.replace(/^.*\*\*: [\d:.]+: /, '')}`),
          ...(gone.length ? [`web process ${gone.join(', ')} gone`] : [])];
        this.dead = `during ${what}${seen.length ? ` (${seen.join('; ')})` : ''}`;
        throw new Error(`webkit: ${what}: the page's web process died${seen.length ? ` (${seen.join('; ')})` : ''}; the driver answered ${answer}`, { cause: err });
      }
      const page = await this.pageNow();
      throw new Error(`webkit: ${what}: ${answer}${gone.length ? `; web process ${gone.join(', ')} gone` : ''}${page ? `; ${page}` : ''}`, { cause: err });
    }
  }

  // What the page is now, when that is not the document the test last loaded: a reload or a
  // navigation the test did not ask for, or a page that no longer answers.
  async pageNow() {
    try {
      await this.use();
      const [href, state, origin] = await this.driver.executeScript('return [location.href, document.readyState, performance.timeOrigin]');
      if (this.document && origin !== this.document.origin) {
        return `the page is another document than the one the test loaded (${this.document.href}): ${href}, ${state}, `
          + `begun ${Math.round(origin - this.document.origin)} ms after it`;
      }
      return null;
    } catch (err) {
      return `the page does not answer a plain script either (${err.name}: ${err.message || 'no message'})`;
    }
  }

  // The document the test loaded, told apart from any later one by its time origin, and the web
  // processes there were then.
  async remember() {
    const [href, origin] = await this.driver.executeScript('return [location.href, performance.timeOrigin]');
    this.document = { href, origin, processes: this.webProcesses() };
  }

  // The window is sized so that the page's own viewport is the phone's. The page learns of a new
  // window size a moment after the window has it: the size is read once the page has had its
  // resize, so that the correction for the window's toolbar is made from the page's real size.
  async size(viewport) {
    await this.command(`size ${viewport.width}x${viewport.height}`, async () => {
      await this.use();
      await this.resizeWindow({ width: viewport.width, height: viewport.height });
      for (let i = 0; i < 3; i++) {
        const [w, h] = await this.driver.executeScript('return [innerWidth, innerHeight]');
        if (w === viewport.width && h === viewport.height) return;
        const r = await this.driver.manage().window().getRect();
        await this.resizeWindow({ width: r.width + viewport.width - w, height: r.height + viewport.height - h });
      }
    });
  }

  // Sets the window's size and, when that changed it, waits for the page's resize event and then
  // for its inner size to hold still.
  async resizeWindow(rect) {
    const seen = await this.driver.executeScript(`if (!window.bhResizes) {
        window.bhResizes = { n: 0 };
        addEventListener('resize', () => { window.bhResizes.n++; });
      }
      return window.bhResizes.n;`);
    const was = await this.driver.manage().window().getRect();
    await this.driver.manage().window().setRect(rect);
    const now = await this.driver.manage().window().getRect();
    if (now.width === was.width && now.height === was.height) return;
    await this.driver.executeScript(`const seen = arguments[0];
      return new Promise((done) => {
        const end = performance.now() + 5000;
        let last = null, still = 0;
        const look = () => {
          const size = innerWidth + 'x' + innerHeight;
          still = size === last ? still + 1 : 0;
          last = size;
          if ((window.bhResizes.n > seen && still >= 3) || performance.now() > end) done(true);
          else setTimeout(look, 30);
        };
        look();
      });`, seen);
  }

  async use() { await this.driver.switchTo().window(this.handle); }

  // Errors after the load are kept by a listener put in then; see `bootErrors`.
  async listen() {
    await this.driver.executeScript(`if (!window.bhThrown) { window.bhThrown = [];
      addEventListener('error', (e) => window.bhThrown.push(String(e.message)));
      addEventListener('unhandledrejection', (e) => window.bhThrown.push(String(e.reason && e.reason.message || e.reason))); }`);
  }

  async goto(url) {
    await this.command(`goto ${url}`, async () => {
      await this.use();
      await this.driver.get(url);
      await this.listen();
      await this.remember();
    });
  }

  // A rejection of the page's promise comes back in the driver's words only ("Could not parse
  // script result" for a rejected string, nothing for an Error without a message): the function
  // runs wrapped, and what it threw or rejected with is thrown here by name and message.
  async run(fn, arg) {
    const call = `run ${fn.name || String(fn).replace(/\s+/g, ' ').slice(0, 60)}(${arg === undefined || arg === null ? '' : JSON.stringify(arg)})`;
    const out = await this.command(call, async () => {
      await this.use();
      return this.driver.executeScript(`return Promise.resolve().then(() => (${fn}).call(null, arguments[0])).then(
        (value) => ({ value: value === undefined ? null : value }),
        (e) => ({ thrown: { name: e && e.name || typeof e, message: e && e.message !== undefined ? String(e.message) : String(e) } }));`,
      arg === undefined ? null : arg);
    });
    if (out && out.thrown) {
      const err = new Error(`webkit: ${call}: the page threw ${out.thrown.name}: ${out.thrown.message || 'with no message'}`);
      err.name = out.thrown.name;
      throw err;
    }
    return out ? out.value : out;
  }

  // The element is picked and handed over in one script, so that it is the one that was drawn.
  async click(css) {
    await this.command(`click ${css}`, async () => {
      await this.use();
      const el = await this.driver.executeScript(`return document.querySelectorAll(arguments[0])[(${firstDrawn})(arguments[0])] || null;`, css);
      if (!el) throw new Error('nothing drawn matches it');
      await el.click();
    });
  }

  async tab() {
    const { Key } = await import('selenium-webdriver');
    await this.command('key Tab', async () => {
      await this.use();
      await this.driver.actions().sendKeys(Key.TAB).perform();
    });
  }

  // WebDriver sends a character, from which the engine takes the code: a letter's own lower
  // case, or one of the driver's keys.
  async key(code) {
    const { Key } = await import('selenium-webdriver');
    const k = /^Key[A-Z]$/.test(code) ? code.slice(3).toLowerCase() : Key[code.toUpperCase()];
    if (!k) throw new Error(`webkit: no key for ${code}`);
    await this.command(`key ${code}`, async () => {
      await this.use();
      await this.driver.actions().sendKeys(k).perform();
    });
  }

  async back() {
    await this.command('back', async () => {
      await this.use();
      await this.driver.navigate().back();
    });
  }

  async screenshot(file) {
    await this.command(`screenshot ${path.basename(file)}`, async () => {
      await this.use();
      fs.writeFileSync(file, await this.driver.takeScreenshot(), 'base64');
    });
  }

  async newTab(url) {
    const t = Object.create(this);
    await this.command('a new tab', async () => {
      await this.use();
      await this.driver.switchTo().newWindow('tab');
      t.handle = await this.driver.getWindowHandle();
    });
    await t.goto(url);
    return t;
  }

  async closeTab() {
    await this.command('close the tab', async () => {
      await this.use();
      await this.driver.close();
    });
  }

  async errors() { return (await this.run(() => window.bhThrown || [])) || []; }

  async close() {
    await this.driver?.quit().catch(() => {});
    this.driverProcess?.kill();
    this.xvfb?.kill();
    fs.rmSync(this.home, { recursive: true, force: true, maxRetries: 5 });  // the browser may still be writing its caches
  }
}

export async function openEngine(name, { viewport, locale = 'en-US' }) {
  if (name === 'firefox') return FirefoxEngine.open({ viewport, locale });
  if (name === 'webkit') return WebKitEngine.open({ viewport, locale });
  return ChromiumEngine.open({ viewport, locale });
}

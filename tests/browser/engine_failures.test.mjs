// How the WebKit adapter (engines.mjs) reports a call that failed: in words that say which call,
// on what, and what happened, never the driver's bare answer. WebKitWebDriver answers an Error
// without a message with nothing, a rejected string with "Could not parse script result", and a
// page whose web process died with either, or with nothing, until the session is gone.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serve, dist, phone } from './support.mjs';
import { available, openEngine } from './engines.mjs';

const failure = async (promise) => {
  try {
    await promise;
  } catch (err) {
    return err.message;
  }
  assert.fail('the call went through');
};

test('WebKit: a failed call says which call, on what, and what happened', { skip: !available('webkit') && 'no WebKitGTK', timeout: 120000 }, async () => {
  const server = await serve(dist);
  const e = await openEngine('webkit', { viewport: phone });
  try {
    await e.goto(server.url + '?seed=5');
    await e.waitForDrawn('[data-node="miss_pan_open"]', 20000);

    const thrown = [
      [function throwsEmpty() { throw new Error(''); }, /^webkit: run throwsEmpty\(\): the page threw Error: with no message$/],
      [function rejectsText() { return Promise.reject('the case is closed'); }, /^webkit: run rejectsText\(\): the page threw string: the case is closed$/],
      [function throwsType() { return null.x; }, /^webkit: run throwsType\(\): the page threw TypeError: \S/],
    ];
    for (const [fn, wanted] of thrown) assert.match(await failure(e.run(fn)), wanted);
    assert.equal(await e.run(() => 7), 7, 'a plain value still comes back');

    assert.match(await failure(e.click('[data-node="no_such_control"]')), /^webkit: click \[data-node="no_such_control"\]: Error: nothing drawn matches it$/);

    // The page reloads itself while a script of the test waits on it.
    const reloaded = await failure(e.run(function reloads() { setTimeout(() => location.reload(), 50); return new Promise(() => {}); }));
    assert.match(reloaded, /^webkit: run reloads\(\): \w+: .+; the page is another document than the one the test loaded \(http:\/\/127\.0\.0\.1:\d+\/\?seed=5\): /);

    // The page's web process killed while a script waits: this call and every later one say so.
    await e.goto(server.url + '?seed=5');
    await e.waitForDrawn('[data-node="miss_pan_open"]', 20000);
    const processes = e.webProcesses();
    assert.ok(processes.length > 0, 'the browser has a web process');
    setTimeout(() => { for (const pid of processes) process.kill(pid, 'SIGKILL'); }, 300);
    const died = await failure(e.run(function waits() { return new Promise((done) => setTimeout(() => done(true), 3000)); }));
    assert.match(died, /^webkit: run waits\(\): the page's web process died \(.*\); the driver answered /);
    assert.match(await failure(e.text('#app')), /^webkit: run .*: not sent, the page's web process died during run waits\(\)/);
  } finally {
    await e.close();
    server.close();
  }
});

// The local server sends the precompressed copy a request accepts, as a static host would.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { serve } from './support.mjs';

let top, dir, server;
const text = 'const answer = 42;\n'.repeat(200);
const secret = 'what lies beside the served folder';
before(async () => {
  // The served folder inside another, which holds a file the server must never give away.
  top = fs.mkdtempSync(path.join(os.tmpdir(), 'bh-serve-'));
  dir = path.join(top, 'site');
  fs.mkdirSync(dir);
  fs.writeFileSync(path.join(top, 'secret.txt'), secret);
  fs.symlinkSync(path.join(top, 'secret.txt'), path.join(dir, 'link.txt'));
  fs.symlinkSync(top, path.join(dir, 'up'));
  fs.writeFileSync(path.join(dir, 'a.js'), text);
  fs.writeFileSync(path.join(dir, 'a.js.br'), zlib.brotliCompressSync(text));
  fs.writeFileSync(path.join(dir, 'a.js.gz'), zlib.gzipSync(text));
  fs.writeFileSync(path.join(dir, 'only-gzip.css'), text);
  fs.writeFileSync(path.join(dir, 'only-gzip.css.gz'), zlib.gzipSync(text));
  fs.writeFileSync(path.join(dir, 'song.opus'), 'OggS-not-really');
  server = await serve(dir);
});
after(() => { server.close(); fs.rmSync(top, { recursive: true, force: true }); });

function get(file, acceptEncoding) {
  return new Promise((resolve, reject) => {
    const headers = acceptEncoding === undefined ? {} : { 'Accept-Encoding': acceptEncoding };
    http.get(server.url + file, { headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ headers: res.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}
const decode = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, undefined: (b) => b };

test('the encoding follows Accept-Encoding', async () => {
  const cases = [
    ['a.js', 'gzip, deflate, br', 'br'],
    ['a.js', 'gzip', 'gzip'],
    ['a.js', 'br;q=0, gzip;q=0.5', 'gzip'],
    ['a.js', 'BR', 'br'],
    ['a.js', 'identity', undefined],
    ['a.js', undefined, undefined],
    ['only-gzip.css', 'br, gzip', 'gzip'],
    ['only-gzip.css', 'br', undefined],
  ];
  for (const [file, accept, expected] of cases) {
    const r = await get(file, accept);
    assert.equal(r.headers['content-encoding'], expected, `${file} with ${accept}`);
    assert.equal(decode[expected](r.body).toString(), text, `${file} with ${accept}: the same text`);
    assert.equal(Number(r.headers['content-length']), r.body.length);
    assert.equal(r.headers.vary, 'Accept-Encoding');
    assert.match(r.headers['content-type'], file.endsWith('.js') ? /^text\/javascript/ : /^text\/css/);
  }
});

test('sounds are sent as they are, the same to a media element and to a fetch', async () => {
  const r = await get('song.opus', 'identity;q=1, *;q=0');
  assert.equal(r.headers['content-encoding'], undefined);
  assert.equal(r.headers.vary, undefined);
  assert.equal(r.body.toString(), 'OggS-not-really');
  assert.equal((await get('a.js.br', 'br')).headers['content-encoding'], undefined, 'a copy asked for by name is a plain file');
});

// The request line as written, byte for byte: no client library tidies the path first.
function raw(target) {
  return new Promise((resolve, reject) => {
    const { port } = new URL(server.url);
    const socket = net.connect(Number(port), '127.0.0.1', () => {
      socket.write(Buffer.concat([Buffer.from('GET '), Buffer.from(target, 'latin1'), Buffer.from(' HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n')]));
    });
    let out = '';
    socket.on('data', (d) => { out += d.toString('latin1'); });
    socket.on('end', () => resolve({ status: Number((out.match(/^HTTP\/1\.1 (\d+)/) || [])[1]), text: out }));
    socket.on('error', reject);
  });
}

test('a NUL byte or a way out of the folder gets 400, and the server answers on', async () => {
  const cases = [
    ['/a.js%00', 400],
    ['/a%00.js', 400],
    ['/%00', 400],
    ['/a.js\0', 400],  // raw: the server's parser refuses it
    ['/%2e%2e/secret.txt', 404],  // read by the address rules as "/secret.txt", which is inside
    ['/..%2fsecret.txt', 400],
    ['/%2e%2e%2fsecret.txt', 400],
    ['/site/..%2f..%2fsecret.txt', 400],
    ['/%2E%2E%2F%2E%2E%2Fsecret.txt', 400],
    ['/..%5csecret.txt', 400],
    ['/a.js%5c', 400],
    ['/%', 400],
    ['/link.txt', 403],
    ['/up/secret.txt', 403],
    ['/up/site/a.js', 200],  // out through a link and back in: a file of the folder
  ];
  for (const [target, status] of cases) {
    const r = await raw(target);
    assert.equal(r.status, status, target);
    assert.ok(!r.text.includes(secret), `${target}: nothing from outside the folder`);
    assert.equal((await get('a.js', 'identity')).body.toString(), text, `${target}: the server still answers`);
  }
});

function request(method, file) {
  return new Promise((resolve, reject) => {
    const req = http.request(server.url + file, { method, headers: { 'Accept-Encoding': 'identity' } }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks).toString() }));
    }).on('error', reject);
    if (method === 'POST' || method === 'PUT') req.write('overwrite=1');
    req.end();
  });
}

test('only GET and HEAD are answered; every answer says nosniff and refuses framing', async () => {
  for (const method of ['POST', 'PUT', 'DELETE', 'TRACE', 'PATCH', 'OPTIONS']) {
    const r = await request(method, 'a.js');
    assert.equal(r.status, 405, method);
    assert.equal(r.headers.allow, 'GET, HEAD', method);
    assert.ok(!r.body.includes('answer'), `${method}: not the file`);
  }
  assert.equal(fs.readFileSync(path.join(dir, 'a.js'), 'utf8'), text, 'nothing was written');
  const answers = [await request('GET', 'a.js'), await request('HEAD', 'a.js'), await request('GET', 'nothing.js'),
    await request('DELETE', 'a.js'), await raw('/%00')];
  assert.deepEqual(answers.map((r) => r.status), [200, 200, 404, 405, 400]);
  assert.equal(answers[0].body, text);
  for (const r of answers.slice(0, 4)) {
    assert.equal(r.headers['x-content-type-options'], 'nosniff');
    assert.equal(r.headers['content-security-policy'], "frame-ancestors 'none'");
  }
  assert.match(answers[4].text, /X-Content-Type-Options: nosniff/i);
});

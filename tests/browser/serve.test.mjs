// The local server sends the precompressed copy a request accepts, as a static host would.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { serve } from './support.mjs';

let dir, server;
const text = 'const answer = 42;\n'.repeat(200);
before(async () => {
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'bh-serve-'));
  fs.writeFileSync(path.join(dir, 'a.js'), text);
  fs.writeFileSync(path.join(dir, 'a.js.br'), zlib.brotliCompressSync(text));
  fs.writeFileSync(path.join(dir, 'a.js.gz'), zlib.gzipSync(text));
  fs.writeFileSync(path.join(dir, 'only-gzip.css'), text);
  fs.writeFileSync(path.join(dir, 'only-gzip.css.gz'), zlib.gzipSync(text));
  fs.writeFileSync(path.join(dir, 'song.opus'), 'OggS-not-really');
  server = await serve(dir);
});
after(() => { server.close(); fs.rmSync(dir, { recursive: true, force: true }); });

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

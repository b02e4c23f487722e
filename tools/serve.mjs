// A small static server for the built page, on this machine only. Like a static host, it sends
// the precompressed copy (FILE.br, FILE.gz) that the request's Accept-Encoding takes.
// Usage: node tools/serve.mjs DIR [PORT]; prints the address it listens on. BH_ENCODINGS=gzip
// makes it a host that sends only gzip copies (the default offers "br,gzip").
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

// The served folder as it really is, links resolved, so that what is read can be checked against it.
const root = fs.realpathSync(path.resolve(process.argv[2] || 'build/dist'));
const wanted = Number(process.argv[3] || process.env.PORT || 8080);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png', '.jpg': 'image/jpeg',
  '.woff2': 'font/woff2', '.opus': 'audio/ogg', '.ogg': 'audio/ogg', '.m4a': 'audio/mp4', '.txt': 'text/plain',
};

// The encodings a request accepts, by the names of the precompressed copies beside a file.
// "br;q=0" refuses brotli; a missing q is 1.
function accepted(header) {
  const ok = new Set();
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (!q || Number(q.slice(2)) > 0) ok.add(name);
  }
  return ok;
}
const offered = (process.env.BH_ENCODINGS || 'br,gzip').split(',');
const encodings = [['br', '.br'], ['gzip', '.gz']].filter(([name]) => offered.includes(name));  // best first
const compressible = /\.(html|js|mjs|css|json|webmanifest|svg|wasm|txt)$/;  // as the page build writes them

// The file to send for a request: a precompressed copy when the client takes it, else the file.
function pick(file, acceptEncoding, done) {
  const ok = accepted(acceptEncoding);
  const tries = compressible.test(file) ? encodings.filter(([name]) => ok.has(name)) : [];
  const next = (i) => {
    if (i >= tries.length) {
      fs.stat(file, (err, st) => done(err || !st.isFile() ? null : { path: file, size: st.size, encoding: null }));
      return;
    }
    const [name, suffix] = tries[i];
    fs.stat(file + suffix, (err, st) => (err || !st.isFile() ? next(i + 1) : done({ path: file + suffix, size: st.size, encoding: name })));
  };
  next(0);
}

// The file under the served folder that a request's path names, or an answer for the client:
// 400 for a path no page of the game has (a NUL byte, a ".." segment however it was written, a
// backslash), 403 for anything that would lead outside the folder.
function resolve(url) {
  let p;
  try {
    p = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return { status: 400 };
  }
  if (p.includes('\0') || p.includes('\\') || p.split('/').includes('..')) return { status: 400 };
  if (p.endsWith('/')) p += 'index.html';
  const file = path.join(root, path.normalize(p));
  if (!file.startsWith(root + path.sep)) return { status: 403 };
  return { file };
}

// A link inside the folder may still point out of it: only what really lies inside is read.
function inside(file, done) {
  fs.realpath(file, (err, real) => done(!err && real.startsWith(root + path.sep)));
}

// Sent with every answer: no type guessed from the bytes, and no page of another site may
// frame the game (a meta tag cannot say that; the page's own policy is in its meta tag).
const always = { 'X-Content-Type-Options': 'nosniff', 'Content-Security-Policy': "frame-ancestors 'none'" };

const server = http.createServer((req, res) => {
  const fail = (status, text = '', extra = {}) => {
    if (!res.headersSent) res.writeHead(status, { ...always, 'Content-Type': 'text/plain', ...extra });
    res.end(text);
  };
  // A static site is only read.
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    fail(405, 'method not allowed', { Allow: 'GET, HEAD' });
    return;
  }
  const { file, status } = resolve(req.url);
  if (!file) {
    fail(status);
    return;
  }
  pick(file, req.headers['accept-encoding'], (chosen) => {
    if (!chosen) {
      fail(404, 'not found');
      return;
    }
    inside(chosen.path, (ok) => {
      if (!ok) {
        fail(403);
        return;
      }
      const ext = path.extname(file).toLowerCase();
      const fresh = ext === '.html' || file.endsWith('sw.js');
      const headers = {
        ...always,
        'Content-Type': types[ext] || 'application/octet-stream',
        'Content-Length': chosen.size,
        'Cache-Control': fresh ? 'no-cache' : 'public, max-age=300',
      };
      // Only files that have compressed copies differ by Accept-Encoding: a media element's
      // request (identity only) and a fetch then share one cached copy of a sound.
      if (compressible.test(file)) headers['Vary'] = 'Accept-Encoding';
      if (chosen.encoding) headers['Content-Encoding'] = chosen.encoding;
      if (req.method === 'HEAD') {
        res.writeHead(200, headers).end();
        return;
      }
      // A file that goes away between the look and the read ends this answer, not the server.
      const stream = fs.createReadStream(chosen.path);
      stream.on('error', () => (res.headersSent ? res.destroy() : fail(404, 'not found')));
      stream.once('open', () => {
        res.writeHead(200, headers);
        stream.pipe(res);
      });
    });
  });
});

let port = wanted;
server.on('error', (e) => {
  if (e.code === 'EADDRINUSE' && port < wanted + 20) server.listen(++port, '127.0.0.1');
  else throw e;
});
server.on('listening', () => console.log(`Blackthorn House is served at http://127.0.0.1:${port}/`));
server.listen(port, '127.0.0.1');

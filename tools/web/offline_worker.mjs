// The build's stamp in its texts and the offline worker with this build's file lists, apart
// from the page build so that a test can make a second build of the same page.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

export function listFiles(dir, base = dir) {
  const out = [];
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, entry.name);
    if (entry.isDirectory()) out.push(...listFiles(p, base));
    else out.push(path.relative(base, p).split(path.sep).join('/'));
  }
  return out.sort();
}

const sha = (data) => createHash('sha256').update(data).digest('hex');

// The version of everything in `dir` but the worker itself.
export function buildVersion(dir) {
  const hash = createHash('sha256');
  for (const f of listFiles(dir).filter((x) => x !== 'sw.js')) hash.update(f).update(fs.readFileSync(path.join(dir, f)));
  return hash.digest('hex').slice(0, 16);
}

// Every page, script and style sheet says which build it belongs to, so that a mix shows.
export function stampFiles(dir, stamp) {
  for (const f of listFiles(dir)) {
    const p = path.join(dir, f);
    if (f.endsWith('.html')) {
      fs.writeFileSync(p, fs.readFileSync(p, 'utf8').replace('<head>', `<head>\n  <meta name="build" content="${stamp}">`));
    } else if (/\.(m?js|css)$/.test(f)) {
      fs.writeFileSync(p, `/* build ${stamp} */\n` + fs.readFileSync(p, 'utf8'));
    }
  }
}

// The build a stamped text says it belongs to, or null.
export function stampOf(text) {
  const m = String(text).match(/<meta name="build" content="([^"]+)">|^\/\* build (\S+) \*\//);
  return m ? m[1] || m[2] : null;
}

// Writes sw.js from the worker's source: the cache name, the first precache (without what only
// an installed app or a share needs, and without the sounds, which the page asks for in one
// format), the sounds by format, the files kept once used, and every file's content hash,
// which the worker checks.
export function writeWorker(dir, source) {
  const files = listFiles(dir).filter((f) => f !== 'sw.js' && !/\.(br|gz)$/.test(f));
  const version = buildVersion(dir);
  const isAudio = (f) => /^assets\/(music|sfx)\//.test(f);
  // Wanted only by an installed app or a share, not to play: cached the first time they are used.
  const later = files.filter((f) => f.startsWith('assets/app/') || f.startsWith('assets/share/'));
  const core = ['./', ...files.filter((f) => f !== 'index.html' && !isAudio(f) && !later.includes(f))];
  const audio = {};
  for (const f of files.filter(isAudio)) (audio[path.extname(f).slice(1)] ||= []).push(f);
  const hashes = {};
  for (const f of files) hashes[f] = sha(fs.readFileSync(path.join(dir, f))).slice(0, 16);
  const worker = fs.readFileSync(source, 'utf8')
    .replace(/^const BUILD = .*$/m, `const BUILD = ${JSON.stringify({ version, core, audio, later, hashes })};`);
  fs.writeFileSync(path.join(dir, 'sw.js'), worker);
  return { version, core, audio, later, hashes };
}

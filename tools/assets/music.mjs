// Renders the three music tracks in headless Chromium (OfflineAudioContext) and encodes them
// to web/assets/music/ at about -18 LUFS. Run by hand: node tools/assets/music.mjs [TRACK...] [--keep-wav DIR]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium } from './browser.mjs';
import { encode, loudness, probeSeconds, fileKB } from './audio.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const outDir = path.resolve(here, '../../web/assets/music');
const TARGET_LUFS = -18;

const common = { sampleRate: 48000, fadeIn: 1.5, fadeOut: 2, firstNote: 2 };
// Each track is a little different: a minor piano nocturne, a harpsichord in harmonic minor,
// an old music box in dorian.
export const tracks = {
  track_0: {
    ...common, seed: 1847, seconds: 72, root: 62, scale: 'minor', progression: [0, 5, 3, 4, 0, 5, 6, 4],
    chordSeconds: 9, bpm: 54, voice: 'piano', density: 0.38, register: [62, 86],
    padLevel: 0.05, padBright: 2.2, droneLevel: 0.09, reverbSeconds: 4.5, wet: 0.45,
  },
  track_1: {
    ...common, seed: 1888, seconds: 66, root: 57, scale: 'harmonicMinor', progression: [0, 3, 5, 4, 0, 1, 4, 4],
    chordSeconds: 8.25, bpm: 58, voice: 'harpsichord', density: 0.62, register: [57, 81],
    padLevel: 0.04, padBright: 1.8, droneLevel: 0.08, reverbSeconds: 3.6, wet: 0.38,
  },
  track_2: {
    ...common, seed: 1901, seconds: 63, root: 64, scale: 'dorian', progression: [0, 3, 0, 6, 5, 3, 4, 0],
    chordSeconds: 7.8, bpm: 69, voice: 'musicbox', density: 1, register: [76, 96],
    padLevel: 0.035, padBright: 2, droneLevel: 0.07, reverbSeconds: 5, wet: 0.5,
  },
};

async function main() {
  const args = process.argv.slice(2);
  const k = args.indexOf('--keep-wav');
  const keepDir = k >= 0 ? args.splice(k, 2)[1] : null;
  const only = args;
  fs.mkdirSync(outDir, { recursive: true });
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'music-'));
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.setContent('<!doctype html><title>music</title>');
    await page.addScriptTag({ path: path.join(here, 'music_synth.js') });
    for (const [name, spec] of Object.entries(tracks)) {
      if (only.length && !only.includes(name)) continue;
      const started = Date.now();
      const b64 = await page.evaluate((s) => window.renderTrack(s), spec);
      const wav = path.join(tmp, `${name}.wav`);
      fs.writeFileSync(wav, Buffer.from(b64, 'base64'));
      const before = loudness(wav);
      const gainDb = TARGET_LUFS - before.lufs;
      if (before.truePeak + gainDb > -1) throw new Error(`${name}: would clip at ${TARGET_LUFS} LUFS`);
      const base = path.join(outDir, name);
      // A browser caches one format: 18 kbps keeps the three tracks under 480 KB, under half of
      // the whole game offline, so that even a host that only gzips the rest sends it in under
      // 1 MiB. Opus keeps the reverb's stereo; AAC goes mono at 24 kHz, where 18 kbps holds what
      // 20 kbps held at 48 kHz.
      encode(wav, base, { opusChannels: 2, opusRate: '18k', aacChannels: 1, aacRate: '18k', aacSampleRate: 24000, gainDb, constrained: true });
      const after = loudness(`${base}.opus`);
      console.log(`music/${name}: ${probeSeconds(`${base}.m4a`).toFixed(2)} s, ${after.lufs} LUFS, `
        + `peak ${after.truePeak} dBTP, ${fileKB(`${base}.opus`)} KB opus, ${fileKB(`${base}.m4a`)} KB m4a, `
        + `${((Date.now() - started) / 1000).toFixed(1)} s`);
      if (keepDir) fs.copyFileSync(wav, path.join(keepDir, `${name}.wav`));
    }
  } finally {
    await browser.close();
    fs.rmSync(tmp, { recursive: true, force: true });
  }
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  main().catch((e) => { console.error(e); process.exit(1); });
}

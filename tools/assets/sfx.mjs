// Makes the game's sound effects with jsfxr (public domain) and encodes them to web/assets/sfx/.
// Run by hand when a sound changes: node tools/assets/sfx.mjs [--keep-wav DIR]  (needs ffmpeg with libopus)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { jsfxr } from 'jsfxr';
import { wavBytes, encode, probeSeconds, fileKB } from './audio.mjs';
import { mulberry32 } from './backgrounds.mjs';

const RATE = 44100;
const here = path.dirname(fileURLToPath(import.meta.url));
const outDir = path.resolve(here, '../../web/assets/sfx');

// jsfxr draws its noise from Math.random, so it is swapped for a seeded source while rendering.
function synth(params, seed) {
  const p = Object.assign(new jsfxr.Params(), { sample_rate: RATE, sample_size: 16, sound_vol: 0.5 }, params);
  const saved = Math.random;
  Math.random = mulberry32(seed);
  try {
    return Float32Array.from(new jsfxr.SoundEffect(p).getRawBuffer().normalized);
  } finally {
    Math.random = saved;
  }
}

function mix(length, ...layers) {
  const out = new Float32Array(Math.round(length * RATE));
  for (const [buf, gain = 1, at = 0] of layers) {
    const o = Math.round(at * RATE);
    for (let i = 0; i < buf.length && o + i < out.length; i++) out[o + i] += buf[i] * gain;
  }
  return out;
}

// One-pole low-pass: takes the chiptune edge off every layer.
function soften(buf, hz) {
  const a = Math.exp(-2 * Math.PI * hz / RATE);
  let y = 0;
  return buf.map((x) => (y = (1 - a) * x + a * y));
}

// One-pole high-pass: phone speakers cannot play deep bass, and the reverb below would pile it up.
function lowcut(buf, hz) {
  const a = Math.exp(-2 * Math.PI * hz / RATE);
  let y = 0, prev = 0;
  return buf.map((x) => { y = a * (y + x - prev); prev = x; return y; });
}

// A small Schroeder reverb (four combs, two all-passes): a dark room around the stingers.
function room(buf, wet, seconds = 1.2) {
  const out = new Float32Array(buf.length);
  const combs = [1557, 1617, 1491, 1422].map((d) => ({ d, b: new Float32Array(d), i: 0, lp: 0 }));
  const g = Math.pow(0.001, 1500 / RATE / seconds);
  const aps = [225, 556].map((d) => ({ d, b: new Float32Array(d), i: 0 }));
  for (let n = 0; n < buf.length; n++) {
    let s = 0;
    for (const c of combs) {
      const y = c.b[c.i];
      c.lp = 0.6 * y + 0.4 * c.lp;
      c.b[c.i] = buf[n] + c.lp * g;
      c.i = (c.i + 1) % c.d;
      s += y;
    }
    s *= 0.25;
    for (const a of aps) {
      const y = a.b[a.i];
      a.b[a.i] = s + y * 0.5;
      a.i = (a.i + 1) % a.d;
      s = y - s * 0.5;
    }
    out[n] = buf[n] * (1 - wet) + s * wet;
  }
  return out;
}

// Short fades stop clicks; the peak is set to -6 dBFS so every effect sits at one level.
function finish(buf, { fadeIn = 0.002, fadeOut = 0.03, peakDb = -6 } = {}) {
  let end = buf.length;
  while (end > 1 && Math.abs(buf[end - 1]) < 1e-4) end--;
  const out = buf.slice(0, end);
  const fi = Math.max(1, Math.round(fadeIn * RATE)), fo = Math.max(1, Math.round(fadeOut * RATE));
  for (let i = 0; i < Math.min(fi, out.length); i++) out[i] *= i / fi;
  for (let i = 0; i < Math.min(fo, out.length); i++) out[out.length - 1 - i] *= i / fo;
  let peak = 0;
  for (const v of out) peak = Math.max(peak, Math.abs(v));
  const k = peak > 0 ? Math.pow(10, peakDb / 20) / peak : 1;
  return out.map((v) => v * k);
}

const NOISE = 3, SINE = 2, SAW = 1, SQUARE = 0;

const effects = {
  // A soft wooden tap for buttons.
  click: () => finish(soften(synth({
    wave_type: SINE, p_base_freq: 0.4, p_freq_ramp: -0.3, p_env_attack: 0, p_env_sustain: 0.04,
    p_env_decay: 0.2, p_env_punch: 0.3, p_hpf_freq: 0.05,
  }, 1), 3000), { peakDb: -8, fadeOut: 0.02 }),

  // A tiny tick, quieter than the button.
  dash: () => finish(soften(mix(0.08,
    [synth({ wave_type: NOISE, p_base_freq: 0.6, p_env_sustain: 0.02, p_env_decay: 0.12, p_hpf_freq: 0.25 }, 2), 0.5],
    [synth({ wave_type: SINE, p_base_freq: 0.62, p_env_sustain: 0.02, p_env_decay: 0.14 }, 3), 0.8],
  ), 5000), { peakDb: -10, fadeOut: 0.015 }),

  // A low, dull double buzz: filtered square, no bright edge.
  error: () => {
    const hum = (seed) => soften(synth({
      wave_type: SQUARE, p_base_freq: 0.19, p_duty: 0.3, p_env_attack: 0.04, p_env_sustain: 0.12,
      p_env_decay: 0.18, p_lpf_freq: 0.22, p_lpf_resonance: 0.2, p_vib_strength: 0.1, p_vib_speed: 0.5,
    }, seed), 700);
    return finish(soften(soften(mix(0.45, [hum(4), 1], [hum(5), 0.8, 0.17]), 1200), 1200));
  },

  // A page turned: a short swell of filtered noise.
  list: () => finish(soften(synth({
    wave_type: NOISE, p_base_freq: 0.55, p_env_attack: 0.2, p_env_sustain: 0.08, p_env_decay: 0.28,
    p_lpf_freq: 0.45, p_lpf_ramp: -0.1, p_hpf_freq: 0.18, p_pha_offset: 0.1, p_pha_ramp: -0.05,
  }, 6), 5000), { peakDb: -9, fadeOut: 0.05 }),

  // Paper sliding along a desk: longer, with a slow sweep.
  list_long: () => finish(soften(mix(1.1,
    [synth({
      wave_type: NOISE, p_base_freq: 0.5, p_env_attack: 0.32, p_env_sustain: 0.42, p_env_decay: 0.42,
      p_lpf_freq: 0.35, p_lpf_ramp: 0.02, p_hpf_freq: 0.2, p_pha_offset: 0.15, p_pha_ramp: 0.1,
    }, 7), 1],
  ), 4500), { peakDb: -9, fadeOut: 0.12 }),

  // Coins dropped on a table: a few bright pings at slightly different pitches.
  money: () => {
    const ping = (freq, seed) => synth({
      wave_type: SQUARE, p_base_freq: freq, p_duty: 0.5, p_env_sustain: 0.03, p_env_decay: 0.28,
      p_env_punch: 0.45, p_arp_mod: 0.35, p_arp_speed: 0.62, p_lpf_freq: 0.55,
    }, seed);
    return finish(soften(mix(0.7, [ping(0.52, 8), 0.7], [ping(0.57, 9), 0.5, 0.07], [ping(0.49, 10), 0.4, 0.16],
      [synth({ wave_type: NOISE, p_base_freq: 0.7, p_env_sustain: 0.01, p_env_decay: 0.05, p_hpf_freq: 0.4 }, 11), 0.3, 0.07]),
    5000), { peakDb: -8 });
  },

  // Dawn, a body found: a low thud in a dark room.
  kill_0: () => {
    const thud = synth({
      wave_type: SINE, p_base_freq: 0.22, p_freq_ramp: -0.15, p_env_sustain: 0.05, p_env_decay: 0.45, p_env_punch: 0.8,
    }, 12);
    const rumble = synth({
      wave_type: NOISE, p_base_freq: 0.2, p_env_sustain: 0.08, p_env_decay: 0.55, p_lpf_freq: 0.15, p_lpf_ramp: -0.1,
    }, 13);
    return finish(room(lowcut(soften(mix(1.45, [thud, 1], [rumble, 0.5]), 1200), 60), 0.35, 1.4), { fadeOut: 0.3, peakDb: -7 });
  },

  // A dissonant hit: two low saws a tritone apart, struck together.
  kill_1: () => {
    const tone = (freq, seed) => synth({
      wave_type: SAW, p_base_freq: freq, p_env_sustain: 0.12, p_env_decay: 0.7, p_env_punch: 0.5,
      p_lpf_freq: 0.28, p_lpf_ramp: -0.12, p_vib_strength: 0.05, p_vib_speed: 0.3,
    }, seed);
    const strike = synth({ wave_type: NOISE, p_base_freq: 0.3, p_env_sustain: 0.02, p_env_decay: 0.22, p_lpf_freq: 0.3 }, 15);
    // Pitch grows with the square of the base parameter, so a tritone is a factor of 2^(1/4).
    return finish(room(lowcut(soften(mix(1.45, [tone(0.2, 16), 0.7], [tone(0.2 * Math.SQRT2 ** 0.5, 17), 0.6], [strike, 0.5]),
      2200), 60), 0.4, 1.5), { fadeOut: 0.3, peakDb: -7 });
  },

  // A far-off, scream-like sweep: a vibrato tone that rises and falls, under a low hit.
  kill_2: () => {
    const sweep = synth({
      wave_type: SAW, p_base_freq: 0.48, p_freq_ramp: 0.12, p_freq_dramp: -0.2, p_env_attack: 0.14,
      p_env_sustain: 0.36, p_env_decay: 0.55, p_vib_strength: 0.18, p_vib_speed: 0.5, p_lpf_freq: 0.5,
      p_lpf_resonance: 0.35, p_hpf_freq: 0.12,
    }, 18);
    const hit = synth({ wave_type: SINE, p_base_freq: 0.2, p_freq_ramp: -0.15, p_env_sustain: 0.06, p_env_decay: 0.5, p_env_punch: 0.5 }, 19);
    return finish(room(lowcut(soften(mix(1.45, [sweep, 0.4], [hit, 0.9]), 3200), 60), 0.45, 1.5), { fadeOut: 0.35, peakDb: -7 });
  },
};

const keep = process.argv.indexOf('--keep-wav');
const keepDir = keep >= 0 ? process.argv[keep + 1] : null;
fs.mkdirSync(outDir, { recursive: true });
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'sfx-'));
try {
  for (const [name, make] of Object.entries(effects)) {
    const samples = make();
    const wav = path.join(tmp, `${name}.wav`);
    fs.writeFileSync(wav, wavBytes([samples], RATE));
    if (keepDir) fs.copyFileSync(wav, path.join(keepDir, `${name}.wav`));
    const base = path.join(outDir, name);
    encode(wav, base, { opusChannels: 1, opusRate: '32k', aacChannels: 1, aacRate: '32k' });
    console.log(`sfx/${name}: ${probeSeconds(`${base}.opus`).toFixed(2)} s, ${fileKB(`${base}.opus`)} KB opus, ${fileKB(`${base}.m4a`)} KB m4a`);
  }
} finally {
  fs.rmSync(tmp, { recursive: true, force: true });
}

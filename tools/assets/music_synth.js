// Page-side synthesiser for the music script: renders one seeded track with OfflineAudioContext
// and returns it as a base64 16-bit stereo WAV. Loaded into headless Chromium by music.mjs.
/* global window, OfflineAudioContext, btoa */
(function () {
  'use strict';

  function mulberry32(seed) {
    let a = seed >>> 0;
    return function () {
      a = (a + 0x6d2b79f5) >>> 0;
      let t = a;
      t = Math.imul(t ^ (t >>> 15), t | 1);
      t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
      return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
  }
  const hz = (midi) => 440 * Math.pow(2, (midi - 69) / 12);

  // A dark hall: stereo noise with an exponential tail that loses its highs as it fades.
  function hallImpulse(ctx, seconds, seed) {
    const r = mulberry32(seed);
    const n = Math.floor(ctx.sampleRate * seconds);
    const buf = ctx.createBuffer(2, n, ctx.sampleRate);
    for (let c = 0; c < 2; c++) {
      const d = buf.getChannelData(c);
      let lp = 0;
      for (let i = 0; i < n; i++) {
        const t = i / ctx.sampleRate;
        const k = 0.5 * Math.exp(-t * 1.4) + 0.03;
        lp += (r() * 2 - 1 - lp) * k;
        const early = t < 0.015 ? t / 0.015 : 1;
        d[i] = lp * Math.exp(-t * 6.9 / seconds) * early;
      }
    }
    return buf;
  }

  function out(ctx, bus, pan, level) {
    const g = ctx.createGain();
    g.gain.value = level;
    const p = ctx.createStereoPanner();
    p.pan.value = pan;
    g.connect(p);
    p.connect(bus.dry);
    const s = ctx.createGain();
    s.gain.value = bus.sendLevel;
    p.connect(s);
    s.connect(bus.wet);
    return g;
  }

  // Slow chord pad: two detuned saws a voice through a soft low-pass, long swells.
  function pad(ctx, bus, midi, t0, dur, level, r, bright) {
    for (const det of [-6, 6]) {
      const o = ctx.createOscillator();
      o.type = 'sawtooth';
      o.frequency.value = hz(midi);
      o.detune.value = det + (r() - 0.5) * 4;
      const f = ctx.createBiquadFilter();
      f.type = 'lowpass';
      f.frequency.value = Math.min(1800, hz(midi) * bright);
      f.Q.value = 0.4;
      const g = ctx.createGain();
      const a = Math.min(3.5, dur * 0.4);
      g.gain.setValueAtTime(0, t0);
      g.gain.linearRampToValueAtTime(level, t0 + a);
      g.gain.setValueAtTime(level, t0 + dur - a);
      g.gain.linearRampToValueAtTime(0, t0 + dur);
      o.connect(f); f.connect(g); g.connect(out(ctx, bus, det < 0 ? -0.35 : 0.35, 1));
      o.start(t0); o.stop(t0 + dur + 0.05);
    }
  }

  // The drone breathes slowly so that it never sits still.
  function drone(ctx, bus, midi, seconds, level) {
    const g = ctx.createGain();
    g.gain.value = level;
    const lfo = ctx.createOscillator();
    lfo.frequency.value = 0.045;
    const lg = ctx.createGain();
    lg.gain.value = level * 0.35;
    lfo.connect(lg); lg.connect(g.gain);
    const f = ctx.createBiquadFilter();
    f.type = 'lowpass';
    f.frequency.value = 420;
    for (const [m, type, amp] of [[midi, 'triangle', 1], [midi + 12, 'sine', 0.5], [midi + 19, 'sine', 0.18]]) {
      const o = ctx.createOscillator();
      o.type = type;
      o.frequency.value = hz(m);
      const a = ctx.createGain();
      a.gain.value = amp;
      o.connect(a); a.connect(f);
      o.start(0); o.stop(seconds);
    }
    f.connect(g); g.connect(out(ctx, bus, 0, 1));
    lfo.start(0); lfo.stop(seconds);
  }

  // Struck string: a few partials, the higher ones dying sooner.
  function piano(ctx, bus, midi, t, vel, pan) {
    const dest = out(ctx, bus, pan, vel);
    const partials = [[1, 1, 2.2], [2, 0.45, 1.3], [3.005, 0.2, 0.8], [4.02, 0.1, 0.5], [5.04, 0.05, 0.35]];
    for (const [ratio, amp, tau] of partials) {
      const o = ctx.createOscillator();
      o.frequency.value = hz(midi) * ratio;
      const g = ctx.createGain();
      g.gain.setValueAtTime(0, t);
      g.gain.linearRampToValueAtTime(amp, t + 0.006);
      g.gain.setTargetAtTime(0, t + 0.006, tau * (midi > 72 ? 0.7 : 1));
      o.connect(g); g.connect(dest);
      o.start(t); o.stop(t + tau * 6);
    }
  }

  // Music-box tine: bright inharmonic partials over a ringing fundamental, slightly out of tune.
  function musicBox(ctx, bus, midi, t, vel, pan, r) {
    const dest = out(ctx, bus, pan, vel);
    const base = hz(midi) * Math.pow(2, (r() - 0.5) * 10 / 1200);
    for (const [ratio, amp, tau] of [[1, 1, 1.6], [2.0, 0.25, 0.7], [5.4, 0.16, 0.18], [8.93, 0.07, 0.08]]) {
      const o = ctx.createOscillator();
      o.frequency.value = base * ratio;
      const g = ctx.createGain();
      g.gain.setValueAtTime(0, t);
      g.gain.linearRampToValueAtTime(amp, t + 0.003);
      g.gain.setTargetAtTime(0, t + 0.003, tau);
      o.connect(g); g.connect(dest);
      o.start(t); o.stop(t + tau * 7);
    }
  }

  // Plucked string by Karplus-Strong: the attack plucked near the bridge sounds like a harpsichord.
  const plucks = new Map();
  function pluckBuffer(ctx, midi, seed) {
    if (plucks.has(midi)) return plucks.get(midi);
    const r = mulberry32(seed + midi * 7919);
    const sr = ctx.sampleRate, n = Math.floor(sr * 3.5);
    const period = sr / hz(midi), L = Math.max(2, Math.round(period));
    const y = new Float32Array(n);
    const excite = new Float32Array(L);
    for (let i = 0; i < L; i++) excite[i] = r() * 2 - 1;
    const pos = Math.max(1, Math.round(L * 0.13));
    for (let i = 0; i < L; i++) y[i] = excite[i] - (i >= pos ? excite[i - pos] : 0);
    const damp = 0.4985 + Math.min(0.0013, midi * 0.00001);
    for (let i = L + 1; i < n; i++) y[i] = damp * (y[i - L] + y[i - L - 1]);
    let peak = 0;
    for (let i = 0; i < n; i++) peak = Math.max(peak, Math.abs(y[i]));
    const b = ctx.createBuffer(1, n, sr);
    const d = b.getChannelData(0);
    for (let i = 0; i < n; i++) d[i] = y[i] / peak * Math.min(1, (n - i) / (sr * 0.2));
    plucks.set(midi, b);
    return b;
  }
  function harpsichord(ctx, bus, midi, t, vel, pan, seed) {
    const s = ctx.createBufferSource();
    s.buffer = pluckBuffer(ctx, midi, seed);
    const f = ctx.createBiquadFilter();
    f.type = 'lowpass';
    f.frequency.value = 3800;
    s.connect(f); f.connect(out(ctx, bus, pan, vel * 0.55));
    s.start(t);
  }

  const SCALES = {
    minor: [0, 2, 3, 5, 7, 8, 10],
    harmonicMinor: [0, 2, 3, 5, 7, 8, 11],
    dorian: [0, 2, 3, 5, 7, 9, 10],
  };
  function chordTones(root, scale, degree) {
    return [0, 2, 4, 6].map((k) => {
      const i = degree + k;
      return root + scale[i % 7] + 12 * Math.floor(i / 7);
    });
  }
  function nearest(pool, target) {
    let best = pool[0];
    for (const p of pool) if (Math.abs(p - target) < Math.abs(best - target)) best = p;
    return best;
  }

  async function renderTrack(spec) {
    const sr = spec.sampleRate || 48000;
    const seconds = spec.seconds;
    const ctx = new OfflineAudioContext(2, Math.round(sr * seconds), sr);
    const r = mulberry32(spec.seed);

    const master = ctx.createGain();
    master.connect(ctx.destination);
    const fadeIn = spec.fadeIn, fadeOut = spec.fadeOut;
    master.gain.setValueAtTime(0, 0);
    master.gain.linearRampToValueAtTime(1, fadeIn);
    master.gain.setValueAtTime(1, seconds - fadeOut);
    master.gain.linearRampToValueAtTime(0, seconds);
    const dry = ctx.createGain();
    dry.connect(master);
    const verb = ctx.createConvolver();
    verb.buffer = hallImpulse(ctx, spec.reverbSeconds, spec.seed + 1);
    const wetGain = ctx.createGain();
    wetGain.gain.value = spec.wet;
    verb.connect(wetGain); wetGain.connect(master);
    const bus = { dry, wet: verb, sendLevel: 1 };

    const scale = SCALES[spec.scale];
    const root = spec.root;
    const chordLen = spec.chordSeconds;
    const chords = [];
    for (let t = 0, i = 0; t < seconds; t += chordLen, i++) chords.push({ t, degree: spec.progression[i % spec.progression.length] });

    drone(ctx, bus, root - 24, seconds, spec.droneLevel);
    for (const c of chords) {
      const tones = chordTones(root - 12, scale, c.degree).slice(0, 3);
      const dur = Math.min(chordLen + 2.5, seconds - c.t);
      for (const m of tones) pad(ctx, bus, m, c.t, dur, spec.padLevel, r, spec.padBright);
    }

    const pool = [];
    for (let o = -1; o <= 2; o++) for (const s of scale) pool.push(root + 12 * o + s);
    const [lo, hi] = spec.register;
    const inRange = pool.filter((m) => m >= lo && m <= hi);
    const beat = 60 / spec.bpm;
    const last = seconds - spec.fadeOut - 2.5;
    const chordAt = (t) => chords[Math.min(chords.length - 1, Math.floor(t / chordLen))];

    if (spec.voice === 'piano') {
      let prev = (lo + hi) >> 1;
      for (let t = spec.firstNote; t < last; t += beat) {
        if (r() > spec.density) continue;
        const tones = chordTones(root, scale, chordAt(t).degree);
        const cand = inRange.filter((m) => r() < 0.7 ? tones.some((x) => (x - m) % 12 === 0) : true);
        const target = prev + Math.round((r() - 0.5) * 8);
        const m = nearest(cand.length ? cand : inRange, target);
        prev = m;
        const swing = (r() - 0.5) * 0.12 * beat;
        piano(ctx, bus, m, t + swing, 0.35 + r() * 0.3, (r() - 0.5) * 0.6);
        if (r() < 0.18) piano(ctx, bus, m - 12, t + swing + 0.02, 0.25, -0.2);
      }
    } else if (spec.voice === 'harpsichord') {
      for (const c of chords) {
        const tones = chordTones(root, scale, c.degree);
        const pattern = [0, 1, 2, 3, 2, 1, 0, 2];
        for (let k = 0; k < Math.floor(chordLen / (beat / 2)); k++) {
          const t = c.t + k * beat / 2 + spec.firstNote;
          if (t >= last) break;
          if (r() > spec.density) continue;
          const m = tones[pattern[k % pattern.length]] + (k >= 8 ? 12 : 0);
          harpsichord(ctx, bus, m, t, 0.45 + r() * 0.25, (r() - 0.5) * 0.7, spec.seed);
        }
        if (c.t + spec.firstNote < last) harpsichord(ctx, bus, tones[0] - 12, c.t + spec.firstNote, 0.55, -0.15, spec.seed);
      }
    } else if (spec.voice === 'musicbox') {
      // A short waltz phrase repeats with small changes, fitted to each bar's chord.
      const bar = beat * 3;
      const phrase = [];
      let step = 4;
      for (let i = 0; i < 12; i++) {
        step = Math.max(0, Math.min(inRange.length - 1, step + Math.round((r() - 0.5) * 4)));
        phrase.push(r() < 0.78 ? step : -1);
      }
      for (let b = 0, t0 = spec.firstNote; t0 < last; b++, t0 += bar) {
        const tones = chordTones(root, scale, chordAt(t0).degree);
        for (let k = 0; k < 3; k++) {
          const i = (b % 4) * 3 + k;
          const t = t0 + k * beat;
          if (t >= last || phrase[i] < 0 || (b >= 8 && r() < 0.2)) continue;
          let m = inRange[phrase[i]];
          if (k === 0) m = nearest(inRange.filter((x) => tones.some((y) => (y - x) % 12 === 0)), m);
          musicBox(ctx, bus, m, t, 0.32 + r() * 0.12, (r() - 0.5) * 0.5, r);
        }
        musicBox(ctx, bus, tones[0] - 12, t0, 0.22, -0.2, r);
        if (r() < 0.6) musicBox(ctx, bus, tones[2] - 12, t0 + beat * 1.5, 0.14, 0.2, r);
      }
    }

    const rendered = await ctx.startRendering();
    const L = rendered.getChannelData(0), R = rendered.getChannelData(1);
    const n = L.length;
    const bytes = new Uint8Array(44 + n * 4);
    const v = new DataView(bytes.buffer);
    const str = (o, s) => { for (let i = 0; i < s.length; i++) bytes[o + i] = s.charCodeAt(i); };
    str(0, 'RIFF'); v.setUint32(4, 36 + n * 4, true); str(8, 'WAVE'); str(12, 'fmt ');
    v.setUint32(16, 16, true); v.setUint16(20, 1, true); v.setUint16(22, 2, true); v.setUint32(24, sr, true);
    v.setUint32(28, sr * 4, true); v.setUint16(32, 4, true); v.setUint16(34, 16, true); str(36, 'data');
    v.setUint32(40, n * 4, true);
    let peak = 0;
    for (let i = 0; i < n; i++) peak = Math.max(peak, Math.abs(L[i]), Math.abs(R[i]));
    // Headroom only; loudness is set afterwards by the encoder.
    const k = peak > 0.5 ? 0.5 / peak : 1;
    for (let i = 0; i < n; i++) {
      v.setInt16(44 + i * 4, Math.round(Math.max(-1, Math.min(1, L[i] * k)) * 32767), true);
      v.setInt16(46 + i * 4, Math.round(Math.max(-1, Math.min(1, R[i] * k)) * 32767), true);
    }
    let bin = '';
    for (let i = 0; i < bytes.length; i += 0x8000) bin += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(bin);
  }

  window.renderTrack = renderTrack;
})();

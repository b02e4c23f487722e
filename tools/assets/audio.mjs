// Shared by the sound and music scripts: WAV files, ffmpeg encoding and measuring.
import fs from 'node:fs';
import { execFileSync, spawnSync } from 'node:child_process';

// 16-bit PCM; channels is an array of Float32Array of equal length.
export function wavBytes(channels, sampleRate) {
  const n = channels[0].length, c = channels.length;
  const buf = Buffer.alloc(44 + n * c * 2);
  buf.write('RIFF', 0); buf.writeUInt32LE(36 + n * c * 2, 4); buf.write('WAVE', 8);
  buf.write('fmt ', 12); buf.writeUInt32LE(16, 16); buf.writeUInt16LE(1, 20); buf.writeUInt16LE(c, 22);
  buf.writeUInt32LE(sampleRate, 24); buf.writeUInt32LE(sampleRate * c * 2, 28); buf.writeUInt16LE(c * 2, 32);
  buf.writeUInt16LE(16, 34); buf.write('data', 36); buf.writeUInt32LE(n * c * 2, 40);
  let o = 44;
  for (let i = 0; i < n; i++) {
    for (let k = 0; k < c; k++) {
      const v = Math.max(-1, Math.min(1, channels[k][i]));
      buf.writeInt16LE(Math.round(v * 32767), o); o += 2;
    }
  }
  return buf;
}

const ffmpeg = (args) => execFileSync('ffmpeg', ['-hide_banner', '-nostdin', '-y', ...args], { stdio: ['ignore', 'pipe', 'pipe'] });

// Writes BASE.opus and BASE.m4a. Metadata and encoder tags are dropped so reruns give the same bytes.
// Constrained VBR keeps long tracks close to the nominal rate.
// aacSampleRate: AAC-LC at about 20 kbps cuts everything above 8 kHz anyway, and at 24 kHz the
// same sound takes fewer bytes.
export function encode(wavFile, base, { opusChannels = 1, opusRate = '32k', aacChannels = 1, aacRate = '48k', aacSampleRate = null, gainDb = 0, constrained = false } = {}) {
  const common = ['-i', wavFile, '-map_metadata', '-1', '-af', `volume=${gainDb.toFixed(2)}dB`];
  ffmpeg([...common, '-c:a', 'libopus', '-b:a', opusRate, '-ac', String(opusChannels), '-vbr', constrained ? 'constrained' : 'on',
    '-compression_level', '10', '-fflags', '+bitexact', '-flags:a', '+bitexact', `${base}.opus`]);
  ffmpeg([...common, '-c:a', 'aac', '-b:a', aacRate, '-ac', String(aacChannels), ...(aacSampleRate ? ['-ar', String(aacSampleRate)] : []), '-movflags', '+faststart',
    '-fflags', '+bitexact', '-flags:a', '+bitexact', `${base}.m4a`]);
}

// Integrated loudness (LUFS) and true peak (dBTP) of a file, by ffmpeg's EBU R128 meter.
export function loudness(file) {
  const r = spawnSync('ffmpeg', ['-hide_banner', '-nostdin', '-i', file, '-af', 'ebur128=peak=true', '-f', 'null', '-'],
    { encoding: 'utf8' });
  const summary = r.stderr.slice(r.stderr.lastIndexOf('Summary:'));
  const lufs = Number(/I:\s+(-?[\d.]+|-inf) LUFS/.exec(summary)?.[1]);
  const peak = Number(/Peak:\s+(-?[\d.]+|-inf) dBFS/.exec(summary)?.[1]);
  if (r.status !== 0 || Number.isNaN(lufs)) throw new Error(`ffmpeg could not measure ${file}`);
  return { lufs, truePeak: peak };
}

export function probeSeconds(file) {
  const out = execFileSync('ffprobe', ['-v', 'error', '-show_entries', 'format=duration', '-of', 'csv=p=0', file],
    { encoding: 'utf8' });
  return Number(out.trim());
}

export function fileKB(file) {
  return Math.round(fs.statSync(file).size / 102.4) / 10;
}

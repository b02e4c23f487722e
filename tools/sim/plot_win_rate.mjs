// Plays every campaign mission with bh_sim and draws the bot's win rate per mission as an SVG.
// Usage: node tools/sim/plot_win_rate.mjs [--games N] [--seed S] [--sim PATH] [--out FILE]
// Defaults: 20000 games a mission, seed 1, build/native/bh_sim, docs/bh_sim_win_rate.svg.
// The figures behind the plot are written beside it as JSON (one bh_sim result per mission).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
};
const games = Number(option('--games', '20000'));
const seed = Number(option('--seed', '1'));
const sim = option('--sim', 'build/native/bh_sim');
const out = option('--out', 'docs/bh_sim_win_rate.svg');
if (!Number.isInteger(games) || games < 1 || !Number.isInteger(seed) || seed < 0) {
  console.error('plot_win_rate: --games and --seed take whole numbers');
  process.exit(2);
}

const results = [];
for (let mission = 1; mission <= 30; ++mission) {
  // bh_sim exits non-zero when a rule broke: execFileSync throws, and so does this script.
  const text = execFileSync(sim, ['--mission', String(mission), '--games', String(games), '--seed', String(seed), '--json'], { encoding: 'utf8' });
  const r = JSON.parse(text);
  results.push(r);
  process.stdout.write(`mission ${mission}: ${(100 * r.win_rate).toFixed(1)} % won, ${r.games_per_second} games/s\n`);
}

// ---- drawing
const W = 900, H = 420;
const left = 60, right = 20, top = 56, bottom = 70;
const plotW = W - left - right, plotH = H - top - bottom;
const slot = plotW / results.length;
const colours = { 1: '#4e79a7', 2: '#f28e2b', 3: '#e15759', 4: '#76448a' };
const esc = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const y = (rate) => top + plotH * (1 - rate);

const parts = [];
parts.push(`<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}" font-family="DejaVu Sans, Noto Sans, sans-serif">`);
parts.push(`<rect width="${W}" height="${H}" fill="#ffffff"/>`);
parts.push(`<text x="${W / 2}" y="24" text-anchor="middle" font-size="17" font-weight="bold">The bot's win rate per mission</text>`);
parts.push(`<text x="${W / 2}" y="43" text-anchor="middle" font-size="12" fill="#555">bh_sim, ${games.toLocaleString('en')} games a mission, seed ${seed}; every rule checked in every game</text>`);
for (const pct of [0, 25, 50, 75, 100]) {
  const yy = y(pct / 100).toFixed(1);
  parts.push(`<line x1="${left}" x2="${W - right}" y1="${yy}" y2="${yy}" stroke="${pct ? '#dddddd' : '#333333'}"/>`);
  parts.push(`<text x="${left - 8}" y="${(Number(yy) + 4).toFixed(1)}" text-anchor="end" font-size="12">${pct} %</text>`);
}
results.forEach((r, i) => {
  const x = left + i * slot + slot * 0.15;
  const w = slot * 0.7;
  const yy = y(r.win_rate);
  parts.push(`<rect x="${x.toFixed(1)}" y="${yy.toFixed(1)}" width="${w.toFixed(1)}" height="${(top + plotH - yy).toFixed(1)}" fill="${colours[r.killers]}">` +
    `<title>${esc(`mission ${r.mission}: ${r.people} people, ${r.killers} killer(s), difficulty ${r.diff}: ${(100 * r.win_rate).toFixed(1)} % won`)}</title></rect>`);
  parts.push(`<text x="${(x + w / 2).toFixed(1)}" y="${(top + plotH + 16).toFixed(1)}" text-anchor="middle" font-size="11">${r.mission}</text>`);
});
parts.push(`<text x="${left + plotW / 2}" y="${H - 30}" text-anchor="middle" font-size="12">mission</text>`);
parts.push(`<text transform="translate(16 ${top + plotH / 2}) rotate(-90)" text-anchor="middle" font-size="12">games won</text>`);
let lx = left + plotW / 2 - 190;
for (const k of [1, 2, 3, 4]) {
  parts.push(`<rect x="${lx}" y="${H - 18}" width="12" height="12" fill="${colours[k]}"/>`);
  parts.push(`<text x="${lx + 17}" y="${H - 8}" font-size="12">${k} killer${k > 1 ? 's' : ''}</text>`);
  lx += 95;
}
parts.push('</svg>');

fs.mkdirSync(path.dirname(out), { recursive: true });
fs.writeFileSync(out, parts.join('\n') + '\n');
fs.writeFileSync(out.replace(/\.svg$/, '') + '.json', JSON.stringify(results, null, 1) + '\n');
console.log(`wrote ${out}`);

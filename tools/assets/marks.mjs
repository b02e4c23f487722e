// Small marks we draw ourselves: the difficulty badges and the icons no game-icons shape fits.
import { Pic, D, path, circle, stroke, group } from './draw.mjs';
import { iconShape } from './icons.mjs';

const parchment = '#f3e9d2';

function starPath(cx, cy, r, inner = 0.45) {
  let d = '';
  for (let k = 0; k < 10; k++) {
    const a = (k * Math.PI) / 5 - Math.PI / 2, rr = k % 2 ? r * inner : r;
    d += `${k ? 'L' : 'M'}${D`${cx + Math.cos(a) * rr} ${cy + Math.sin(a) * rr}`}`;
  }
  return `${d}Z`;
}

// A plain X: the set's cross-mark reads as a bird when small.
function close() {
  const p = new Pic(64, 1);
  return p.svg(stroke('M15 15L49 49M49 15L15 49', parchment, 7.5));
}

// A speech bubble with a star cut out of it, for "rate the game".
function review() {
  const p = new Pic(512, 2);
  const mask = p.id();
  p.defs += `<mask id="${mask}"><rect width="512" height="512" fill="#fff"/>${path(starPath(256, 178, 118), '#000')}</mask>`;
  return p.svg(group(iconShape('chat-bubble', parchment, 'r').body, { mask: `url(#${mask})` }));
}

// The music's notes struck through: the music is off.
function musicOff() {
  const p = new Pic(512, 3);
  return p.svg(iconShape('musical-notes', parchment, 'm').body + stroke('M70 70L442 442', '#15110f', 64)
    + stroke('M70 70L442 442', parchment, 30));
}

export const drawnIconSvgs = { close, review, music_off: musicOff };

// One dagger, point up, its grip centred on the origin.
const dagger = 'M0-28L3.4-21V-5H6.5V-2H1.8V6H-1.8V-2H-6.5V-5H-3.4V-21Z';

// Difficulty badges: one, two or three daggers side by side on a round medal, so that the
// level reads by its outline as well as by green, amber or red.
function badge(level) {
  const tints = [['#6f9a5a', '#2f4a26'], ['#d8a040', '#7a4e14'], ['#b84040', '#5a1414']][level];
  // [x offset, tilt, scale] of each dagger.
  const set = [[[0, 0, 1.1]], [[-8.5, -8, 1], [8.5, 8, 1]], [[-15, -14, 0.86], [0, 0, 1], [15, 14, 0.86]]][level];
  const p = new Pic(64, 3 + level);
  const fill = p.rad([[0, tints[0]], [1, tints[1]]], 0.4, 0.35, 0.75);
  let blades = '';
  for (const [x, a, k] of set) {
    const blade = path(dagger, parchment, { stroke: '#1a1014', 'stroke-width': 1.5, 'stroke-linejoin': 'round' })
      + circle(0, 8.6, 2.7, parchment, { stroke: '#1a1014', 'stroke-width': 1.3 });
    blades += group(blade, { transform: `translate(${32 + x} ${41 - Math.abs(x) * 0.15}) rotate(${a}) scale(${k})` });
  }
  return p.svg(circle(32, 32, 30, '#1a1014') + circle(32, 32, 28, fill)
    + circle(32, 32, 25.5, 'none', { stroke: parchment, 'stroke-width': 1.2, opacity: 0.55 })
    + blades);
}

export const badgeSvgs = { 'badge/diff_0': () => badge(0), 'badge/diff_1': () => badge(1), 'badge/diff_2': () => badge(2) };

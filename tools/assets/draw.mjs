// Small SVG drawing kit shared by the mission pictures and badges: numbers are rounded so that
// files stay small and identical from build to build.
import { mulberry32 } from './backgrounds.mjs';
import { iconShape } from './icons.mjs';

export const f = (x) => String(Math.round(x * 10) / 10);

// Tagged template that rounds every number it is given: D`M${x} ${y}h${w}`.
export const D = (parts, ...vals) => parts.reduce((s, p, i) => s + p
  + (i < vals.length ? (typeof vals[i] === 'number' ? f(vals[i]) : vals[i]) : ''), '');

const attrs = (o) => Object.entries(o).filter(([, v]) => v !== undefined && v !== null)
  .map(([k, v]) => ` ${k}="${typeof v === 'number' ? f(v) : v}"`).join('');

export const rect = (x, y, width, height, fill, more = {}) => `<rect${attrs({ x, y, width, height, fill, ...more })}/>`;
export const path = (d, fill, more = {}) => `<path${attrs({ d, fill, ...more })}/>`;
export const circle = (cx, cy, r, fill, more = {}) => `<circle${attrs({ cx, cy, r, fill, ...more })}/>`;
export const ellipse = (cx, cy, rx, ry, fill, more = {}) => `<ellipse${attrs({ cx, cy, rx, ry, fill, ...more })}/>`;
export const stroke = (d, color, width, more = {}) => path(d, 'none',
  { stroke: color, 'stroke-width': width, 'stroke-linecap': 'round', 'stroke-linejoin': 'round', ...more });
export const group = (content, more = {}) => `<g${attrs(more)}>${content}</g>`;

const stopList = (stops) => stops.map(([o, c, a = 1]) => `<stop offset="${o}" stop-color="${c}"${a < 1 ? ` stop-opacity="${Math.round(a * 100) / 100}"` : ''}/>`).join('');

// One picture under construction: collects gradients and clips, hands out ids.
export class Pic {
  constructor(size, seed) {
    this.size = size;
    this.rng = mulberry32(seed);
    this.defs = '';
    this.n = 0;
    this.glows = new Map();
  }

  id() { return `p${this.n++}`; }

  lin(stops, x1 = 0, y1 = 0, x2 = 0, y2 = 1) {
    const id = this.id();
    this.defs += `<linearGradient id="${id}" x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}">${stopList(stops)}</linearGradient>`;
    return `url(#${id})`;
  }

  rad(stops, cx = 0.5, cy = 0.5, r = 0.5) {
    const id = this.id();
    this.defs += `<radialGradient id="${id}" cx="${cx}" cy="${cy}" r="${r}">${stopList(stops)}</radialGradient>`;
    return `url(#${id})`;
  }

  clip(shapes) {
    const id = this.id();
    this.defs += `<clipPath id="${id}">${shapes}</clipPath>`;
    return `url(#${id})`;
  }

  // A soft light: radial gradients instead of blur filters, which repaint slowly on phones.
  glow(x, y, r, color = '#e8b45a', a = 0.4) {
    const key = `${color}${a}`;
    if (!this.glows.has(key)) this.glows.set(key, this.rad([[0, color, a], [0.35, color, a * 0.4], [1, color, 0]]));
    return circle(x, y, r, this.glows.get(key));
  }

  // A game-icons shape placed in a size x size box at (x, y).
  icon(name, x, y, size, fill, { flip = false, rotate = 0, opacity } = {}) {
    const { body, width } = iconShape(name, fill, `${this.id()}i`);
    const s = Math.round((size / width) * 10000) / 10000;
    const turn = rotate ? ` rotate(${rotate} ${f(width / 2)} ${f(width / 2)})` : '';
    const t = flip ? `translate(${f(x + size)} ${f(y)}) scale(${-s} ${s})` : `translate(${f(x)} ${f(y)}) scale(${s})`;
    return group(body, { transform: t + turn, opacity });
  }

  svg(body) {
    const n = this.size;
    return `<svg xmlns="http://www.w3.org/2000/svg" width="${n}" height="${n}" viewBox="0 0 ${n} ${n}">`
      + `${this.defs ? `<defs>${this.defs}</defs>` : ''}${body}</svg>`;
  }
}

// Tiny square stars scattered over a box.
export function stars(rng, n, x0, y0, x1, y1, opacity = 0.6, color = '#e4e0f0') {
  let d = '';
  for (let i = 0; i < n; i++) {
    const x = x0 + rng() * (x1 - x0), y = y0 + rng() * (y1 - y0), s = 0.5 + rng() * 0.9;
    d += D`M${x} ${y}h${s}v${s}h${-s}z`;
  }
  return path(d, color, { opacity });
}

// A full moon with a halo and two faint seas.
export function moon(pic, x, y, r, halo = 0.25) {
  return pic.glow(x, y, r * 4.5, '#c9c6d6', halo) + circle(x, y, r, '#e6e1d0')
    + circle(x - r * 0.3, y - r * 0.2, r * 0.25, '#bdb7a6', { opacity: 0.5 })
    + circle(x + r * 0.3, y + r * 0.35, r * 0.16, '#bdb7a6', { opacity: 0.45 });
}

// A teardrop flame with its tip at (x, y).
export const flame = (x, y, h, fill = '#e8b45a', more = {}) =>
  path(D`M${x} ${y}q${h * 0.42} ${h * 0.6} 0 ${h}q${-h * 0.42} ${-h * 0.4} 0 ${-h}z`, fill, more);

// A lit candle standing at (x, y).
export function candle(pic, x, y, h = 8, r = 28, a = 0.45) {
  return pic.glow(x, y - h - 3, r, '#e8b45a', a) + rect(x - 1.2, y - h, 2.4, h, '#e9dfc6')
    + flame(x, y - h - 6.5, 6);
}

// Slanted rain streaks over a box.
export function rain(rng, n, x0, y0, x1, y1, opacity = 0.35, slant = 0.25, color = '#a9b4cc') {
  let d = '';
  for (let i = 0; i < n; i++) {
    const x = x0 + rng() * (x1 - x0), y = y0 + rng() * (y1 - y0), l = 6 + rng() * 9;
    d += D`M${x} ${y}l${-l * slant} ${l}`;
  }
  return stroke(d, color, 0.7, { opacity });
}

// SVG path data on a coarser grid. An icon drawn at 64 px from 512 units needs no more than whole
// units (an eighth of a pixel); the icon set writes three decimals. Every point is rounded where
// it lies, and relative steps are written between the rounded points, so the rounding never adds
// up along a path.

const ARITY = { m: 2, l: 2, h: 1, v: 1, c: 6, s: 4, q: 4, t: 2, a: 7, z: 0 };

// The path's segments as [command letter, numbers], each with its own letter (a moveto's further
// pairs are linetos). Arc flags may be written without separators ("a1 1 0 011 1").
export function parsePath(d) {
  const segments = [];
  let at = 0, command = null;
  const skip = () => { while (at < d.length && /[\s,]/.test(d[at])) at++; };
  const number = () => {
    skip();
    const m = /^[-+]?(?:\d*\.\d+|\d+\.?)(?:[eE][-+]?\d+)?/.exec(d.slice(at));
    if (!m) throw new Error(`path: no number at ${at} of "${d.slice(0, 40)}..."`);
    at += m[0].length;
    return parseFloat(m[0]);
  };
  const flag = () => {
    skip();
    if (d[at] !== '0' && d[at] !== '1') throw new Error(`path: no arc flag at ${at}`);
    return d[at++] === '1' ? 1 : 0;
  };
  for (skip(); at < d.length; skip()) {
    if (/[MmLlHhVvCcSsQqTtAaZz]/.test(d[at])) command = d[at++];
    else if (command === null || /[zZ]/.test(command)) throw new Error(`path: no command at ${at}`);
    const lower = command.toLowerCase();
    const args = [];
    for (let k = 0; k < ARITY[lower]; k++) args.push(lower === 'a' && (k === 3 || k === 4) ? flag() : number());
    segments.push([command, args]);
    if (command === 'M') command = 'L';
    else if (command === 'm') command = 'l';
  }
  return segments;
}

// Every point a path names (control points, end points), absolute.
export function pathPoints(d) {
  const points = [];
  let x = 0, y = 0, startX = 0, startY = 0;
  for (const [c, a] of parsePath(d)) {
    const lower = c.toLowerCase();
    const ox = c === lower ? x : 0, oy = c === lower ? y : 0;
    if (lower === 'z') { x = startX; y = startY; continue; }
    if (lower === 'h') x = ox + a[0];
    else if (lower === 'v') y = oy + a[0];
    else if (lower === 'a') { x = ox + a[5]; y = oy + a[6]; }
    else {
      for (let k = 0; k < a.length; k += 2) points.push([ox + a[k], oy + a[k + 1]]);
      [x, y] = points[points.length - 1];
      if (lower === 'm') { startX = x; startY = y; }
      continue;
    }
    points.push([x, y]);
  }
  return points;
}

const write = (v) => {
  const t = String(Math.round(v * 1e6) / 1e6);
  return t.replace(/^(-?)0\./, '$1.');
};

// The path with every coordinate on a grid of `step` units, written as compactly as the set does.
export function roundPath(d, step = 1) {
  const r = (v) => Math.round(v / step) * step;
  let out = '';
  let x = 0, y = 0, startX = 0, startY = 0;    // where the path is, exactly
  let rx = 0, ry = 0, rStartX = 0, rStartY = 0; // and where the rounded path is
  let last = null;
  const put = (numbers) => {
    for (const n of numbers) {
      const t = write(n);
      const glued = t.startsWith('-') || /[a-zA-Z]$/.test(out) || (t.startsWith('.') && /\.\d*$/.test(out));
      out += glued ? t : ' ' + t;
    }
  };
  for (const [c, a] of parsePath(d)) {
    const lower = c.toLowerCase();
    if (lower === 'z') {
      out += c;
      x = startX; y = startY; rx = rStartX; ry = rStartY;
      last = c;
      continue;
    }
    const relative = c === lower;
    const ox = relative ? x : 0, oy = relative ? y : 0;     // exact origin of the numbers
    const rox = relative ? rx : 0, roy = relative ? ry : 0; // rounded origin
    let numbers;
    if (lower === 'h') { x = ox + a[0]; numbers = [r(x) - rox]; rx = r(x); }
    else if (lower === 'v') { y = oy + a[0]; numbers = [r(y) - roy]; ry = r(y); }
    else {
      const pairs = lower === 'a' ? [a.slice(5)] : Array.from({ length: a.length / 2 }, (_, k) => a.slice(2 * k, 2 * k + 2));
      const moved = pairs.map(([px, py]) => [r(ox + px), r(oy + py)]);
      numbers = moved.flatMap(([px, py]) => [px - rox, py - roy]);
      // An arc keeps a radius of at least one step: none would make it a line.
      if (lower === 'a') numbers = [Math.max(step, r(a[0])), Math.max(step, r(a[1])), a[2], a[3], a[4], ...numbers];
      x = ox + pairs[pairs.length - 1][0]; y = oy + pairs[pairs.length - 1][1];
      [rx, ry] = moved[moved.length - 1];
      if (lower === 'm') { startX = x; startY = y; rStartX = rx; rStartY = ry; }
    }
    // A command repeated needs no letter (after a moveto, its linetos need none either).
    const implied = lower !== 'm' && (last === c || (last === 'M' && c === 'L') || (last === 'm' && c === 'l'));
    if (!implied) out += c;
    put(numbers);
    last = c;
  }
  return out;
}

// Every path of an SVG text on the grid.
export function roundPaths(svg, step = 1) {
  return svg.replace(/(<path\b[^>]*\sd=")([^"]*)"/g, (m, head, d) => `${head}${roundPath(d, step)}"`);
}

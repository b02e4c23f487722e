// Icon paths on whole units: every point stays within half a unit of where it was, however long
// the chain of relative steps, and every icon draws as before.
import test from 'node:test';
import assert from 'node:assert/strict';
import { Resvg } from '@resvg/resvg-js';
import { parsePath, pathPoints, roundPath, roundPaths } from './svg_path.mjs';
import { iconSvg } from './icons.mjs';
import { icons } from './catalog.mjs';

const near = (got, want, step, what) => {
  assert.equal(got.length, want.length, `${what}: the same points`);
  got.forEach(([x, y], i) => assert.ok(Math.abs(x - want[i][0]) <= step / 2 + 1e-9 && Math.abs(y - want[i][1]) <= step / 2 + 1e-9,
    `${what}: point ${i} at ${x},${y} for ${want[i]}`));
};

test('every point within half a step, in every kind of segment', () => {
  const chain = 'm10.4 10.4' + 'l.4.4'.repeat(400) + 'z';  // relative steps each below half a unit
  const cases = [
    ['relative chain', chain],
    ['absolute and relative curves', 'M20.188 30.6c-39.97 0-79.96 15.212-110.405 45.656S1.2 3.3 4.4 5.5q1.25 2.5 3.75 0t2.5 2.5'],
    ['lines across and up', 'M1.6 1.6h10.3v-7.7H.4V9.9z'],
    ['arcs, flags packed', 'M10.3 10.3a5.5 5.5 0 011.2 1.3A20.7 20.7 0 1 0 40.4 40.4'],
    ['moveto pairs are linetos, relative after a close', 'm5.5 5.5 1.2 1.2 1.2 1.2zm3.3 3.3l-1.7 2.2'],
    ['two movetos', 'M1.2 1.2M5.7 5.7L9.9 9.9'],
  ];
  for (const [what, d] of cases) {
    for (const step of [1, 0.1]) {
      const rounded = roundPath(d, step);
      near(pathPoints(rounded), pathPoints(d), step, `${what} (step ${step})`);
      assert.deepEqual(parsePath(rounded).map(([c]) => c), parsePath(d).map(([c]) => c), `${what}: the same segments`);
    }
  }
  // A radius is never rounded away.
  assert.equal(roundPath('M0 0a.3.3 0 0 1 .4.4'), 'M0 0a1 1 0 0 1 0 0');
});

test('every icon draws as it did, at four times its size', () => {
  const alpha = (svg) => new Resvg(svg, { fitTo: { mode: 'width', value: 256 }, font: { loadSystemFonts: false } }).render().pixels;
  for (const [name, [icon, turns = 0]] of Object.entries(icons)) {
    const svg = iconSvg(icon, turns);
    const a = alpha(svg), b = alpha(roundPaths(svg));
    let moved = 0, covered = 0;
    for (let i = 3; i < a.length; i += 4) { moved += Math.abs(a[i] - b[i]); covered += a[i]; }
    assert.ok(moved / covered < 0.04, `${name}: ${(100 * moved / covered).toFixed(1)} % of its ink moved`);
  }
});

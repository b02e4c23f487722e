// One small scene a campaign mission, drawn in code on a 160 x 160 square. Big, simple
// shapes carry each scene so that it still reads at 72 px; later missions get darker edges.
import { Pic, D, f, rect, path, circle, ellipse, stroke, group, stars, moon, flame, candle, rain } from './draw.mjs';

const N = 160;
const parchment = '#f3e9d2', wax = '#e9dfc6', gold = '#b08a3a', blood = '#8a2f2f', amber = '#e8b45a';

const pick = (rng, list) => list[Math.floor(rng() * list.length)];
const lerp = (a, b, t) => a + (b - a) * t;

// Library: shelves of coloured spines lit by one candle, a wing chair in front.
function library(p) {
  const { rng } = p;
  const spines = ['#6b2e2e', '#2f4a3a', '#34406a', '#7a6036', '#5a3a60', '#4a4a52', '#7a4a2a', '#8a7a56'];
  let books = '';
  for (const [top, bottom] of [[10, 40], [46, 76], [82, 112]]) {
    for (const [x0, x1] of [[10, 76], [84, 150]]) {
      let x = x0 + rng() * 2;
      while (x < x1 - 3) {
        const w = 3.5 + rng() * 4.5, h = (bottom - top - 3) * (0.72 + rng() * 0.28);
        if (x + w > x1) break;
        if (rng() < 0.07) { x += w; continue; }
        books += rect(x, bottom - h, w - 0.7, h, pick(rng, spines))
          + rect(x, bottom - h + 3, w - 0.7, 1.2, '#e8c87a', { opacity: 0.35 });
        x += w;
      }
    }
  }
  let boards = '';
  for (const y of [40, 76, 112]) boards += rect(6, y, 148, 4, '#0e0806');
  return rect(0, 0, N, N, p.lin([[0, '#2e2018'], [1, '#140d0a']]))
    + rect(6, 6, 148, 124, '#100a07') + rect(10, 10, 140, 102, '#1e140e')
    + books + boards + rect(78, 6, 4, 110, '#100a07')
    + p.glow(128, 96, 90, amber, 0.42)
    + rect(0, 128, N, 32, '#0d0807')
    + ellipse(92, 150, 60, 8, '#4a1a1c', { opacity: 0.8 })
    // side table and candle
    + path('M112 118h32v4h-4v38h-3v-38h-18v38h-3v-38h-4z', '#0b0605')
    + candle(p, 128, 118, 10, 34, 0.55)
    // wing chair, side on
    + path('M14 160V96q0-14 10-16l8 2q6 4 6 16v22h26q8 0 8 8v10q0 6-6 6h-4v16h-4v-16H28v16h-4v-6h-6z', '#080404',
      { stroke: '#6a4426', 'stroke-width': 1.2 })
    + path('M68 150l12-6 10 4-12 6z', parchment, { opacity: 0.8 }) + circle(80, 149, 2.2, blood);
}

// Attic: the gable's round window lets in moonlight over a trunk and a dressmaker's dummy.
function attic(p) {
  const vx = 80, vy = 76;
  let rafters = '';
  for (const side of [-1, 1]) {
    for (const t of [0.12, 0.38, 0.64, 0.9]) {
      const x = lerp(80 + side * 70, 80, t), y = lerp(92, 16, t);
      rafters += D`M${x} ${y}L${vx + (x - vx) * 3.2} ${vy + (y - vy) * 3.2}`;
    }
  }
  let planks = '';
  for (let k = -4; k <= 4; k++) planks += D`M${80 + k * 17} 136L${80 + k * 30} 160`;
  let motes = '';
  for (let i = 0; i < 18; i++) {
    const t = p.rng(), y = 80 + t * 64;
    motes += circle(lerp(70, 50, t) + p.rng() * lerp(20, 60, t), y, 0.5 + p.rng() * 0.6, '#dfe4f2');
  }
  return rect(0, 0, N, N, '#0c0a10') + stroke(rafters, '#2a2230', 6)
    + path('M80 16L150 92V136H10V92Z', p.lin([[0, '#2f2838'], [1, '#1a1620']]))
    + stroke('M80 16L150 92M80 16L10 92', '#0c0a10', 5)
    + path('M10 136H150L180 160H-20Z', '#16121a') + stroke(planks, '#0c0a10', 1.2)
    + path('M69 72h22l34 84H35z', p.lin([[0, '#aab6dc', 0.22], [1, '#aab6dc', 0]]))
    + group(motes, { opacity: 0.5 })
    + p.glow(80, 62, 44, '#aab6dc', 0.3)
    + circle(80, 62, 17, '#0c0a10') + circle(80, 62, 13.5, p.lin([[0, '#8d98c4'], [1, '#3a4066']]))
    + stroke('M80 48.5v27M66.5 62h27', '#0c0a10', 2.4)
    // trunk
    + path('M18 112q0-8 20-8t20 8v28H18z', '#3e2c1e') + path('M18 114h40v3H18z', '#1e140c')
    + rect(26, 106, 3, 34, '#1e140c') + rect(47, 106, 3, 34, '#1e140c') + rect(36, 114, 4, 5, amber)
    // dressmaker's dummy
    + path('M106 84q10-6 20 0l-2 10q4 10 2 20q-10 4-20 0q-2-10 2-20z', '#0a080c')
    + path('M115 114h2v20l10 6h-3l-8-4-8 4h-3l10-6z', '#0a080c') + ellipse(116, 82, 3, 2, '#0a080c')
    + p.icon('cobweb', -4, -4, 40, '#d8d2c4', { opacity: 0.22 });
}

// Cellar: a stone arch frames steps down from a lit door to a freshly dug mound.
function cellar(p) {
  const brick = p.id();
  p.defs += `<pattern id="${brick}" width="16" height="12" patternUnits="userSpaceOnUse">`
    + '<rect width="16" height="12" fill="#1e2622"/><path d="M0 .5h16M0 6.5h16M4 0v6M12 6v6" stroke="#121816" stroke-width="1.2"/></pattern>';
  let steps = 'M150 56', treads = '';
  for (let i = 0; i < 8; i++) {
    const x = 150 - i * 11, y = 56 + i * 10;
    steps += D`H${x - 11}V${y + 10}`;
    treads += D`M${x - 11} ${y + 10}h11`;
  }
  steps += 'V140H150Z';
  let stones = '';
  for (let a = 0; a <= 180; a += 22.5) {
    const r = (a * Math.PI) / 180;
    stones += D`M${80 - Math.cos(r) * 66} ${70 - Math.sin(r) * 66}L${80 - Math.cos(r) * 80} ${70 - Math.sin(r) * 80}`;
  }
  return rect(0, 0, N, N, `url(#${brick})`)
    + rect(0, 0, N, N, p.lin([[0, '#0a0d0c', 0.2], [1, '#0a0d0c', 0.7]]))
    + p.glow(136, 40, 70, amber, 0.4)
    + rect(128, 26, 18, 30, '#f0c470') + path('M128 26h6l-6 30z', '#7a5a30')
    + path(steps, '#2a322d') + stroke(treads, '#c9a060', 1.6, { opacity: 0.55 })
    + rect(0, 138, N, 22, '#0c0f0d')
    + path('M24 140q14-18 36-2z', '#2a2118') + path('M30 134q8-6 16-2', '#3a2e20')
    + stroke('M48 142L68 106', '#4a3a2a', 2.2) + path('M66 102l6 2-2 8-6-2z', '#6a6a70')
    // the arch, in front of everything
    + path('M0 0H160V160H146V70A66 66 0 0 0 14 70V160H0Z', '#070908')
    + stroke(stones, '#1a201d', 1.5);
}

// Greenhouse: a glass house glowing green in the dark garden.
function greenhouse(p) {
  const { rng } = p;
  const vault = (x) => 78 - Math.sqrt(Math.max(0, 28 * 28 - (x - 80) * (x - 80)));
  const glass = 'M52 78A28 28 0 0 1 108 78V128H52ZM14 100L52 86V128H14ZM146 100L108 86V128H146Z';
  let frame = D`M52 78A28 28 0 0 1 108 78M14 100L52 86M146 100L108 86M14 112H146`;
  for (let x = 60; x < 108; x += 8) frame += D`M${x} ${vault(x)}V128`;
  for (let x = 20; x < 52; x += 8) frame += D`M${x} ${100 - (x - 14) * 14 / 38}V128M${160 - x} ${100 - (x - 14) * 14 / 38}V128`;
  let leaves = '';
  for (let i = 0; i < 14; i++) {
    const x = 18 + rng() * 124, y = 104 + rng() * 18, r = 5 + rng() * 7;
    leaves += ellipse(x, y, r, r * 0.7, '#0d2616');
  }
  leaves += path('M80 128q-2-26 0-44q-10 2-22 12q10-12 22-14q-12-4-22 2q12-8 24-4q-2-8 6-14q-4 8-2 14q10-6 22 0q-12-2-18 4q14 4 20 16q-10-10-20-12q2 18 0 40z', '#0d2616');
  return rect(0, 0, N, N, p.lin([[0, '#0c161b'], [1, '#1c2e2c']]))
    + stars(rng, 40, 0, 0, N, 80, 0.55) + moon(p, 28, 24, 7, 0.2)
    + path('M0 124Q80 116 160 124V160H0Z', '#091009')
    + p.glow(80, 104, 84, '#7fd08a', 0.28)
    + path(glass, p.lin([[0, '#7fc08a', 0.75], [1, '#2f6a42', 0.9]]))
    + group(leaves, { 'clip-path': p.clip(path(glass, '#000')) })
    + stroke(frame, '#07100a', 1.6) + path(glass, 'none', { stroke: '#07100a', 'stroke-width': 2.4 })
    + rect(74, 106, 12, 22, '#e8d890', { opacity: 0.6 }) + path('M79.4 50h1.2v-8h-1.2z', '#07100a')
    + path('M74 128H86L108 160H52Z', '#2c302a');
}

// Ballroom: a chandelier over an empty chequered floor; a masquerade mask dropped.
function ballroom(p) {
  let tiles = '';
  const ys = [100, 105, 112, 121, 134, 152, 176];
  const x = (k, y) => 80 + k * 12 * (y - 40) / 60;
  for (let j = 0; j < ys.length - 1; j++) {
    for (let k = -10; k < 10; k++) {
      if ((j + k) % 2) continue;
      const [y0, y1] = [ys[j], ys[j + 1]];
      tiles += D`M${x(k, y0)} ${y0}H${x(k + 1, y0)}L${x(k + 1, y1)} ${y1}H${x(k, y1)}Z`;
    }
  }
  let windows = '';
  for (const cx of [28, 132]) {
    windows += path(D`M${cx - 11} 96V36a11 11 0 0 1 22 0V96Z`, p.lin([[0, '#4a5a8a'], [1, '#1e2444']]))
      + stroke(D`M${cx} 25V96M${cx - 11} 60h22`, '#150f1e', 1.6);
  }
  const lower = [[50, 46], [64, 52], [80, 54], [96, 52], [110, 46]], upper = [[62, 34], [80, 38], [98, 34]];
  let lights = p.glow(80, 44, 72, amber, 0.35), drops = '';
  for (const [cx, cy] of [...lower, ...upper]) lights += candle(p, cx, cy, 5, 12, 0.5);
  for (const [cx, cy] of lower) drops += circle(cx, cy + 5, 1.3, '#f3e9d2', { opacity: 0.7 });
  return rect(0, 0, N, N, p.lin([[0, '#2e2140'], [1, '#181024']]))
    + windows + rect(0, 100, N, 60, '#17101e') + path(tiles, '#d8ccb0', { opacity: 0.3 })
    + ellipse(28, 118, 10, 3, '#8a9ac8', { opacity: 0.15 }) + ellipse(132, 118, 10, 3, '#8a9ac8', { opacity: 0.15 })
    + rect(79.3, 0, 1.4, 26, '#0c0810')
    + stroke('M50 46Q80 66 110 46M62 34Q80 46 98 34M80 26V56', '#c9953f', 2.2)
    + circle(80, 58, 3, '#c9953f') + lights + drops
    + path('M100 142q8-5 14 0q6-5 14 0q-2 8-8 8q-4 0-6-3q-2 3-6 3q-6 0-8-8z', blood)
    + ellipse(108, 144, 2.3, 1.4, '#17101e') + ellipse(120, 144, 2.3, 1.4, '#17101e')
    + stroke('M128 142q6-4 8 2', blood, 1);
}

// Kitchen: a cauldron over the hearth fire, copper pans hung above, a cleaver in the block.
function kitchen(p) {
  let pans = '';
  for (const [x, r, len] of [[18, 9, 10], [40, 6, 14], [120, 7, 12], [142, 10, 8]]) {
    const cy = 16 + len + r;
    pans += stroke(D`M${x} 16v${len}`, '#2a1a10', 1.6) + circle(x, cy, r, '#8a5534')
      + circle(x, cy, r - 2, '#5a3620') + path(D`M${x - r * 0.6} ${cy - r * 0.5}a${r} ${r} 0 0 1 ${r * 0.9} ${-r * 0.4}`, 'none', { stroke: '#c88a5a', 'stroke-width': 1.2 });
  }
  return rect(0, 0, N, N, p.lin([[0, '#2c1b12'], [1, '#150d09']]))
    + rect(36, 40, 88, 100, '#3a2218') + rect(32, 36, 96, 8, '#22140d')
    + rect(0, 12, N, 4, '#0f0906') + pans
    + stroke('M36 60h88M36 80h88M36 100h14M110 100h14M36 120h14M110 120h14M56 44v16M80 60v20M104 44v16', '#2a180f', 1.2)
    + path('M52 140V96a28 22 0 0 1 56 0v44z', '#0a0504')
    + p.glow(80, 126, 64, '#f08a3a', 0.55)
    + flame(72, 112, 24, '#e8743a') + flame(86, 108, 28, '#e8743a') + flame(80, 118, 18, amber)
    + stroke('M80 96v8', '#0a0504', 1.4)
    + p.icon('cauldron', 60, 100, 40, '#0c0706')
    + rect(0, 140, N, 20, '#1e120b') + rect(0, 138, N, 3, '#3a2616')
    + path('M118 126l20-4 2 12-20 4z', '#a8aeb6') + path('M138 122l12-3 1 5-12 3z', '#2a1a10')
    + path('M120 138q-1 6 1 8q2-2 1-8z', blood) + path('M118 126l2 12 4-1-2-4z', blood, { opacity: 0.9 });
}

// Chapel: a pointed stained-glass window over the altar, pews either side of the aisle.
function chapel(p) {
  const { rng } = p;
  const lancet = 'M52 104V50Q52 24 80 10Q108 24 108 50V104Z';
  const glass = ['#8a2436', '#26487a', '#c08a2a', '#2f6a52', '#5a2a6a', '#3a5aa0'];
  let cells = '';
  for (let y = 8; y < 104; y += 9) {
    for (let x = 52; x < 108; x += 7) cells += rect(x, y, 7, 9, pick(rng, glass));
  }
  let pews = '';
  for (let j = 0; j < 4; j++) {
    const y = 124 + j * 9, inner = 62 - j * 7;
    pews += D`M-4 ${y}H${inner}V${y + 6}H-4ZM${160 - inner} ${y}H164V${y + 6}H${160 - inner}Z`;
  }
  return rect(0, 0, N, N, p.lin([[0, '#171624'], [1, '#0c0b12']]))
    + p.glow(80, 60, 90, '#6a70c0', 0.3)
    + group(cells, { 'clip-path': p.clip(path(lancet, '#000')), opacity: 0.9 })
    + stroke('M52 104V50Q52 24 80 10Q108 24 108 50V104ZM80 10V104M52 70H108M66 70V50Q66 34 80 28Q94 34 94 50V70', '#07060a', 2.4)
    + circle(80, 46, 7, 'none', { stroke: '#07060a', 'stroke-width': 2 })
    + path('M56 104h48l24 56H32z', p.lin([[0, '#c08a8a', 0.14], [1, '#c08a8a', 0]]))
    + rect(58, 108, 44, 14, '#211c2a') + rect(54, 105, 52, 4, '#d9cfb8', { opacity: 0.7 })
    + rect(79, 92, 2, 13, gold) + rect(75, 96, 10, 2, gold)
    + candle(p, 62, 105, 9, 22) + candle(p, 98, 105, 9, 22)
    + path('M70 122h20l14 38H56z', '#4a1c22')
    + path(pews, '#0a090e') + stroke(pews.replace(/V[^H]*H[^Z]*Z/g, ''), '#2e2634', 1);
}

// Stables: a horse looks over its half door under a hanging lantern.
function stables(p) {
  const { rng } = p;
  let planks = '', hay = '';
  for (let x = 5; x < N; x += 10) planks += D`M${x} 0V160`;
  for (let i = 0; i < 40; i++) {
    const x = rng() * N, y = 146 + rng() * 14, a = (rng() - 0.5) * 1.4;
    hay += D`M${x} ${y}l${Math.cos(a) * 7} ${Math.sin(a) * 3}`;
  }
  return rect(0, 0, N, N, p.lin([[0, '#33231a'], [1, '#1a110b']]))
    + stroke(planks, '#1e140c', 1.2)
    + rect(0, 18, N, 8, '#150d08')
    + rect(44, 38, 80, 110, '#0a0604') + rect(40, 34, 88, 6, '#150d08')
    + rect(40, 34, 5, 114, '#150d08') + rect(123, 34, 5, 114, '#150d08')
    + p.glow(84, 70, 36, amber, 0.18)
    + p.icon('horse-head', 50, 38, 66, '#6a4a32')
    + rect(45, 98, 78, 50, '#4a3220')
    + path('M45 98h78v50H45Z', 'none', { stroke: '#2a1c10', 'stroke-width': 4 })
    + stroke('M47 100L121 146M121 100L47 146', '#2a1c10', 4)
    + rect(43, 104, 7, 3, '#1a1a1e') + rect(43, 138, 7, 3, '#1a1a1e')
    + p.icon('horseshoe', 76, 24, 14, '#9a948c')
    + stroke('M22 26v6', '#0c0806', 1.2) + p.glow(22, 40, 48, amber, 0.5)
    + path('M17 34h10l1 3v10l-1 3H17l-1-3V37z', '#1a1208') + rect(18.5, 37, 7, 10, '#f0c470')
    + rect(0, 148, N, 12, '#3a2a12') + stroke(hay, '#a88a4a', 0.9, { opacity: 0.8 })
    + stroke('M142 150L150 64M146 66l8 2M144 60l2-10M150 62l1-10M155 64l1-10', '#5a4a3a', 1.6);
}

// A 7 x 7 hedge maze seen from above, with a stone fountain at its heart.
function maze(p) {
  const { rng } = p;
  const n = 7, c = 20, o = 10;
  // Walls between cells: right[y][x] and down[y][x]; carve a spanning tree from the centre.
  const right = Array.from({ length: n }, () => Array(n).fill(true));
  const down = Array.from({ length: n }, () => Array(n).fill(true));
  const seen = Array.from({ length: n }, () => Array(n).fill(false));
  const stack = [[3, 3]];
  seen[3][3] = true;
  while (stack.length) {
    const [x, y] = stack[stack.length - 1];
    const next = [[1, 0], [-1, 0], [0, 1], [0, -1]].map(([dx, dy]) => [x + dx, y + dy, dx, dy])
      .filter(([a, b]) => a >= 0 && b >= 0 && a < n && b < n && !seen[b][a]);
    if (!next.length) { stack.pop(); continue; }
    const [a, b, dx, dy] = next[Math.floor(rng() * next.length)];
    if (dx === 1) right[y][x] = false; else if (dx === -1) right[y][a] = false;
    else if (dy === 1) down[y][x] = false; else down[b][x] = false;
    seen[b][a] = true;
    stack.push([a, b]);
  }
  const t = 7;
  let walls = D`M${o - t / 2} ${o - t / 2}h${n * c + t}v${t}h${-(n * c + t)}z`
    + D`M${o - t / 2} ${o - t / 2}v${n * c + t}h${t}v${-(n * c + t)}z`
    + D`M${o + n * c - t / 2} ${o - t / 2}v${n * c + t}h${t}v${-(n * c + t)}z`
    + D`M${o - t / 2} ${o + n * c - t / 2}h${3 * c + t / 2}v${t}h${-(3 * c + t / 2)}z`
    + D`M${o + 4 * c} ${o + n * c - t / 2}h${3 * c + t / 2}v${t}h${-(3 * c + t / 2)}z`;
  for (let y = 0; y < n; y++) {
    for (let x = 0; x < n; x++) {
      if (x < n - 1 && right[y][x]) walls += D`M${o + (x + 1) * c - t / 2} ${o + y * c - t / 2}h${t}v${c + t}h${-t}z`;
      if (y < n - 1 && down[y][x]) walls += D`M${o + x * c - t / 2} ${o + (y + 1) * c - t / 2}h${c + t}v${t}h${-(c + t)}z`;
    }
  }
  const mid = o + 3.5 * c;
  return rect(0, 0, N, N, '#3e4238')
    + path(walls, '#0a110c', { transform: 'translate(2.5 2.5)', opacity: 0.8 })
    + path(walls, '#1a4028') + path(walls, 'none', { stroke: '#2f6040', 'stroke-width': 1 })
    + circle(mid, mid, 7, '#6e6e78') + circle(mid, mid, 5, '#2a3a50') + circle(mid, mid, 1.8, '#8e8e98')
    + circle(mid + 6, mid + 7, 1.8, blood)
    + p.glow(o + 1.5 * c, o + 5.5 * c, 22, amber, 0.6) + circle(o + 1.5 * c, o + 5.5 * c, 1.6, '#f0c470')
    + rect(0, 0, N, N, p.lin([[0, '#a8b8e0', 0.18], [1, '#0a0c14', 0.3]], 1, 0, 0, 1));
}

// Study: a green banker's lamp on the desk, a letter sealed in red, the night outside.
function study(p) {
  return rect(0, 0, N, N, p.lin([[0, '#1a2820'], [1, '#0e1511']]))
    + rect(92, 12, 56, 70, '#0b0f0d') + rect(96, 16, 48, 62, p.lin([[0, '#2a3660'], [1, '#141a30']]))
    + moon(p, 130, 32, 6, 0.2) + stroke('M120 16v62M96 46h48', '#0b0f0d', 2.4)
    + path('M88 8h10q-4 40 2 80H88z', '#4a1a22') + path('M152 8h-10q4 40-2 80h12z', '#4a1a22')
    + rect(14, 22, 40, 30, gold) + rect(17, 25, 34, 24, '#1a1410')
    + path('M20 46l8-10 6 6 6-8 8 12z', '#3a4a3a')
    + path('M4 100H156L162 118H-2Z', '#4a2e1c') + rect(-2, 118, 164, 4, '#2a1a0e')
    + rect(8, 122, 144, 38, '#24160d')
    + stroke('M12 128h60v26H12zM88 128h60v26H88z', '#160d07', 1.4)
    + circle(42, 141, 2, amber) + circle(118, 141, 2, amber)
    + path('M10 104h46l-8 30H0z', p.lin([[0, '#f0d890', 0.3], [1, '#f0d890', 0]]))
    + p.glow(34, 102, 50, '#f0d890', 0.35)
    + path('M28 106h12l-2-4h-8z', '#1a1208') + rect(33, 82, 2, 20, '#b08a3a')
    + path('M18 84q0-8 16-8t16 8z', '#2f7a4a') + path('M22 80q12-5 24 0', 'none', { stroke: '#6fbf8a', 'stroke-width': 1.2 })
    + path('M60 104l30-2 4 8-30 3z', parchment, { opacity: 0.85 }) + stroke('M64 106l22-1.6M66 109l20-1.6', '#8a7a5a', 0.8)
    + path('M70 112l26-4 6 8-28 4z', '#d9cfb8') + circle(87, 114, 3, blood)
    + p.icon('quill-ink', 112, 80, 28, '#151010') + path('M112 106h30', 'none');
}

// Staircase: the great stair climbs to a landing where someone waits in the doorway.
function staircase(p) {
  let stair = 'M-2 160', treads = '', balusters = '';
  for (let i = 0; i < 11; i++) {
    const x = i * 11, y = 150 - i * 9;
    stair += D`V${y}H${x + 11}`;
    treads += D`M${x} ${y}h11`;
    for (const dx of [3, 8]) balusters += D`M${x + dx} ${y}v-24`;
  }
  stair += 'V56H160V160Z';
  return rect(0, 0, N, N, p.lin([[0, '#221a28'], [1, '#120d15']]))
    + stroke('M10 0v160M30 0v160M50 0v160M70 0v160M90 0v160', '#2a2030', 3, { opacity: 0.5 })
    + rect(22, 26, 28, 34, gold) + rect(25, 29, 22, 28, '#17110f')
    + circle(36, 38, 5, '#2a2220') + path('M27 57q9-16 18 0z', '#2a2220')
    + p.glow(140, 40, 50, '#9aa8d8', 0.35)
    + rect(124, 10, 32, 46, '#0a080c') + rect(128, 14, 24, 42, p.lin([[0, '#8e9ac4'], [1, '#4a5278']]))
    + circle(140, 30, 4, '#0a080c') + path('M132 56q0-20 8-22q8 2 8 22z', '#0a080c')
    + path(stair, '#0d0a0e') + stroke(treads, '#6a2630', 2.2) + stroke(balusters, '#0d0a0e', 1.6)
    + stroke('M2 126L121 27', '#2a1c14', 3.2)
    + rect(0, 118, 8, 42, '#1a120c') + p.glow(4, 110, 30, amber, 0.5) + circle(4, 112, 4.5, '#f0d890');
}

export const missionScenes = [
  library, attic, cellar, greenhouse, ballroom, kitchen, chapel, stables, maze, study, staircase,
];

// Later missions close in: the dark rim grows with the mission number.
export function missionSvg(i) {
  const p = new Pic(N, 9000 + i * 31);
  const scene = missionScenes[i](p);
  const dread = i / 29;
  const vignette = p.rad([[0, '#000', 0], [0.62, '#000', 0.08 + 0.15 * dread], [1, '#000', 0.5 + 0.3 * dread]], 0.5, 0.5, 0.72);
  return p.svg(scene + rect(0, 0, N, N, vignette));
}

export const missionIds = Array.from({ length: 30 }, (_, i) => `mission/m_${String(i).padStart(2, '0')}`);

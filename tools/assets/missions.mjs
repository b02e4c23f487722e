// One small scene a campaign mission, drawn in code on a 160 x 160 square. Big, simple
// shapes carry each scene so that it still reads at 72 px; later missions get darker edges.
import { Pic, D, rect, path, circle, ellipse, stroke, group, stars, moon, flame, candle, rain } from './draw.mjs';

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
  return rect(0, 0, N, N, '#5a5a4c')
    + path(walls, '#0a110c', { transform: 'translate(2.5 2.5)', opacity: 0.85 })
    + path(walls, '#4a8a5a', { transform: 'translate(-1 -1)' }) + path(walls, '#1e5030')
    + circle(mid, mid, 7.5, '#b8b4a8') + circle(mid, mid, 5.5, '#3a5478') + circle(mid, mid, 2, '#d8d4c8')
    + circle(mid + 6, mid + 7, 2.2, blood)
    + p.glow(o + 1.5 * c, o + 5.5 * c, 26, amber, 0.75) + circle(o + 1.5 * c, o + 5.5 * c, 2, '#f8d890')
    + rect(0, 0, N, N, p.lin([[0, '#a8b8e0', 0.12], [1, '#0a0c14', 0.45]], 1, 0, 0, 1));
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
    + p.icon('quill-ink', 112, 80, 28, '#151010');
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

// Conservatory: three tall arched windows, a palm in its urn and a wicker peacock chair.
function conservatory(p) {
  const { rng } = p;
  let windows = '';
  for (const cx of [32, 80, 128]) {
    const d = D`M${cx - 20} 112V34a20 20 0 0 1 40 0V112Z`;
    windows += path(d, p.lin([[0, '#2e5466'], [1, '#10222a']]))
      + stars(rng, 8, cx - 18, 16, cx + 18, 100, 0.6)
      + stroke(D`M${cx} 14V112M${cx - 20} 50h40M${cx - 20} 82h40`, '#081014', 1.6)
      + path(d, 'none', { stroke: '#081014', 'stroke-width': 3 });
  }
  let fronds = '';
  for (const [a, l] of [[-2.6, 34], [-2.1, 38], [-1.6, 30], [-1.1, 36], [-0.5, 32], [-3.1, 28]]) {
    const x = 30 + Math.cos(a) * l, y = 96 + Math.sin(a) * l * 0.8;
    const mx = 30 + Math.cos(a) * l * 0.5, my = 96 + Math.sin(a) * l * 0.5 - 10;
    fronds += D`M30 96Q${mx - 5} ${my - 5} ${x} ${y}Q${mx + 5} ${my + 5} 30 96Z`;
  }
  let weave = '';
  for (let a = -2.7; a <= -0.4; a += 0.25) weave += D`M118 128L${118 + Math.cos(a) * 28} ${104 + Math.sin(a) * 34}`;
  return rect(0, 0, N, N, '#0d1a1f') + windows + moon(p, 80, 36, 8, 0.3)
    + rect(0, 112, N, 48, '#0c1316') + stroke('M0 124h160M0 140h160M40 112l-20 48M80 112v48M120 112l20 48', '#1a262a', 1)
    + path('M126 6v22', 'none', { stroke: '#2a2a22', 'stroke-width': 1 }) + p.icon('bird-cage', 114, 20, 24, '#b59a5a')
    + ellipse(118, 96, 27, 32, '#5a4632') + stroke(weave, '#3a2c1e', 1.2) + ellipse(118, 96, 27, 32, 'none', { stroke: '#7a6246', 'stroke-width': 2 })
    + path('M104 124h28l-4 12 6 18h-32l6-18z', '#4a3a28')
    + stroke('M30 96q2 20 0 40', '#2a2014', 3)
    + path(fronds, '#123222') + path('M18 136h24l-3 20H21z', '#3a2a22') + rect(16, 134, 28, 4, '#4a3a2a');
}

// Music room: a grand piano under a lit candelabra, sheet music fallen to the floor.
function musicRoom(p) {
  let sheets = '';
  for (const [x, y, a] of [[30, 146, -12], [58, 150, 8], [118, 148, 18]]) {
    sheets += group(rect(-9, -5, 18, 10, parchment, { opacity: 0.85 })
      + stroke('M-7-2.5h14M-7 0h14M-7 2.5h14', '#5a4a3a', 0.5), { transform: `translate(${x} ${y}) rotate(${a})` });
  }
  return rect(0, 0, N, N, p.lin([[0, '#32172a'], [1, '#160a12']]))
    + path('M0 0h26q-6 60 4 130H0zM160 0h-26q6 60-4 130h30z', '#4a1428')
    + stroke('M8 0q-3 60 4 130M152 0q3 60-4 130', '#2a0a18', 2)
    + p.glow(96, 60, 80, amber, 0.4)
    + rect(0, 128, N, 32, '#0e070a')
    + p.icon('grand-piano', 14, 30, 118, '#060306')
    + p.icon('lit-candelabra', 92, 14, 34, amber) + p.glow(109, 20, 30, amber, 0.5)
    + p.icon('musical-notes', 126, 64, 20, parchment, { opacity: 0.35 })
    + sheets;
}

// Nursery: a crib casting bar shadows in the moonlight, a mobile, a rocking horse.
function nursery(p) {
  let slats = '', shadows = '';
  for (let x = 66; x < 136; x += 7) {
    slats += D`M${x} 92v32`;
    shadows += D`M${x - 30} 60l28 30`;
  }
  let mobile = '';
  for (const [x, y, star] of [[86, 40, true], [100, 46, false], [114, 40, true]]) {
    mobile += stroke(D`M${x} 30v${y - 34}`, '#d9cfb8', 0.6, { opacity: 0.6 })
      + (star ? path(D`M${x} ${y - 4}l1.3 2.7 3 .4-2.2 2 .6 3-2.7-1.5-2.7 1.5.6-3-2.2-2 3-.4z`, amber)
        : path(D`M${x + 2} ${y - 4}a4 4 0 1 0 0 8a3 3 0 1 1 0-8z`, parchment));
  }
  return rect(0, 0, N, N, p.lin([[0, '#2a3246'], [1, '#161a26']]))
    + stars(p.rng, 30, 0, 0, N, 100, 0.16, '#c8d0e8')
    + path('M14 70V32a16 16 0 0 1 32 0V70Z', p.lin([[0, '#8a9ac8'], [1, '#3a4670']]))
    + moon(p, 30, 30, 6, 0.3) + stroke('M30 16V70M14 46h32', '#12141c', 2) + path('M14 70V32a16 16 0 0 1 32 0V70Z', 'none', { stroke: '#12141c', 'stroke-width': 3 })
    + stroke(shadows, '#0e1018', 2.5, { opacity: 0.45 })
    + rect(0, 128, N, 32, '#11131b')
    + stroke('M100 0v30M84 30q16-6 32 0', '#d9cfb8', 1, { opacity: 0.7 }) + mobile
    + stroke(slats, '#d9cfb8', 2, { opacity: 0.85 }) + rect(60, 88, 82, 5, '#e6dcc4') + rect(60, 122, 82, 5, '#e6dcc4')
    + rect(58, 78, 6, 64, '#e6dcc4') + rect(138, 78, 6, 64, '#e6dcc4') + circle(61, 76, 4, '#e6dcc4') + circle(141, 76, 4, '#e6dcc4')
    // rocking horse
    + stroke('M6 150Q30 160 54 150', '#7a4a2e', 3.2)
    + stroke('M16 151l4-20M44 151l-4-20M24 152l2-20M36 152l-2-20', '#7a4a2e', 2.4)
    + ellipse(30, 128, 16, 7, '#8a5434') + path('M40 124l6-14q4-4 8 0l2 6-4 2-3-2-4 10z', '#8a5434')
    + path('M44 110q-4 6-6 14', 'none', { stroke: '#3a2014', 'stroke-width': 2.4 }) + stroke('M14 126l-6 6', '#3a2014', 2)
    + circle(51, 113, 0.9, '#120a06');
}

// Billiard room: a lamp over the green table, the balls left mid-game, a cue dropped.
function billiards(p) {
  const top = 'M28 90H132L150 132H10Z';
  let balls = '';
  for (const [x, y, c] of [[56, 104, '#f3e9d2'], [92, 100, blood], [100, 112, amber], [112, 104, '#1a1a22'], [70, 120, '#34406a'], [122, 122, blood]]) {
    balls += circle(x, y, 3.6, c) + circle(x - 1.1, y - 1.1, 1, '#fff', { opacity: 0.55 });
  }
  let pockets = '';
  for (const [x, y] of [[29, 91], [80, 90], [131, 91], [11, 131], [80, 132], [149, 131]]) pockets += ellipse(x, y, 3.4, 2.4, '#050705');
  return rect(0, 0, N, N, p.lin([[0, '#1e1610'], [1, '#0f0b08']]))
    + stroke('M0 70h160', '#2e2218', 2) + stroke('M20 0v70M60 0v70M100 0v70M140 0v70', '#2a1e14', 1.2)
    + stroke('M60 0v30M100 0v30', '#0a0806', 1.2)
    + path('M28 52H132L160 136H0Z', p.lin([[0, '#f0d890', 0.28], [1, '#f0d890', 0.04]]))
    + path(top, '#2f6a3e') + p.glow(80, 110, 60, '#f0e0a0', 0.25)
    + path(top, 'none', { stroke: '#3a2214', 'stroke-width': 5, 'stroke-linejoin': 'round' }) + pockets
    + path('M10 134h140v6H10z', '#2a180e') + rect(20, 140, 8, 20, '#1e1209') + rect(132, 140, 8, 20, '#1e1209')
    + balls + stroke('M24 128L104 96', '#c9a86a', 1.8) + stroke('M104 96l4-1.6', '#e8e0d0', 1.8)
    + path('M44 30H116L128 48H32Z', '#2f5a3a') + rect(32, 48, 96, 3, '#8a6a2a')
    + path('M52 34h56l4 6H48z', '#6fbf8a', { opacity: 0.35 })
    + stroke('M40 51v4M52 51v4M64 51v4M76 51v4M88 51v4M100 51v4M112 51v4M124 51v4', '#8a6a2a', 1.4);
}

// Boathouse: a dark boathouse on stilts, an empty rowboat adrift in the moon's path.
function boathouse(p) {
  const { rng } = p;
  let glints = '';
  for (let i = 0; i < 14; i++) {
    const y = 98 + i * 4.4, w = 4 + rng() * 10 + i * 0.6;
    glints += D`M${120 - w / 2 + (rng() - 0.5) * 6} ${y}h${w}`;
  }
  let reeds = '';
  for (let i = 0; i < 9; i++) reeds += D`M${140 + i * 2.6} 160q${-2 + rng() * 4} -12 ${-3 + rng() * 6} ${-20 - rng() * 12}`;
  const house = 'M10 58L48 30L88 58H82V94H16V58Z';
  return rect(0, 0, N, N, p.lin([[0, '#0e1526'], [1, '#1f2a46']]))
    + stars(rng, 40, 0, 0, N, 80, 0.5) + moon(p, 120, 30, 10, 0.3)
    + rect(0, 94, N, 66, p.lin([[0, '#131d34'], [1, '#060a12']]))
    + stroke(glints, '#c9c6d6', 1.2, { opacity: 0.5 })
    + group(path(house, '#1a1a22'), { transform: 'translate(0 188) scale(1 -1)', opacity: 0.35 })
    + path(house, '#262630') + stroke('M22 60v34M30 54v40M38 48v46M58 48v46M66 54v40M74 60v34', '#181820', 1.2)
    + path('M6 60L48 28L92 60', 'none', { stroke: '#0a0b10', 'stroke-width': 5 })
    + path('M30 94V76a18 14 0 0 1 38 0V94Z', '#020305')
    + rect(44, 44, 10, 10, '#f0c470') + p.glow(49, 49, 26, amber, 0.5) + stroke('M49 44v10M44 49h10', '#0a0b10', 1.2)
    + stroke('M20 94v14M40 94v16M60 94v16M78 94v14', '#0a0b10', 3)
    + rect(86, 90, 30, 3, '#0a0b10') + stroke('M92 93v10M110 93v10', '#0a0b10', 2)
    + path('M90 114H146L139 121Q118 125 97 121Z', '#3a2a1e') + stroke('M90 114H146', '#7a6046', 1.4)
    + stroke('M106 113l-16 12M128 113l16 10', '#5a4430', 1.4)
    + ellipse(116, 124, 24, 2, '#c9c6d6', { opacity: 0.15 })
    + stroke(reeds, '#05080e', 1.3);
}

// Gatehouse: a lodge with an arched passage; through it, the lit house far away.
function gatehouse(p) {
  const { rng } = p;
  let bars = '';
  for (let x = 58; x <= 102; x += 5.5) bars += D`M${x} 150V${86 - Math.sqrt(Math.max(0, 24 * 24 - (x - 80) * (x - 80))) + 6}`;
  let blocks = '';
  for (let y = 52; y < 150; y += 10) blocks += D`M20 ${y}H56M104 ${y}H140`;
  return rect(0, 0, N, N, p.lin([[0, '#121826'], [1, '#262c3e']]))
    + stars(rng, 30, 0, 0, N, 40, 0.5)
    + path('M56 150V86a24 24 0 0 1 48 0V150Z', p.lin([[0, '#3a4460'], [1, '#5a5a6a']]))
    + path('M64 130v-8l7-6 7 6h4v-9l2-4 2 4v9h1l7-6 7 6v8z', '#262c40')
    + rect(69, 124, 2, 2, '#f0c470') + rect(90, 124, 2, 2, '#f0c470')
    + path('M56 150L74 128H86L104 150Z', '#4a4a52')
    + path('M20 150V46H56V150ZM104 150V46H140V150ZM56 46H104V86a24 24 0 0 0-48 0z', '#1c1e28')
    + path('M20 46l-4-6h16l4 6zM128 46l-4-6h16l4 6z', '#0c0d14') + path('M16 40L36 14L56 40ZM104 40L124 14L144 40Z', '#0c0d14')
    + rect(16, 40, 40, 6, '#0c0d14') + rect(104, 40, 40, 6, '#0c0d14') + rect(56, 40, 48, 6, '#0c0d14')
    + path('M60 40V30h8v4h8v-4h8v4h8v-4h8v10z', '#0c0d14')
    + stroke(blocks, '#121420', 1)
    + rect(30, 60, 12, 16, '#f0c470') + rect(118, 60, 12, 16, '#f0c470')
    + p.glow(36, 68, 26, amber, 0.45) + p.glow(124, 68, 26, amber, 0.45)
    + stroke('M36 60v16M30 68h12M124 60v16M118 68h12', '#1c1e28', 1.4)
    + stroke(bars, '#07080c', 1.6) + stroke('M56 100h48M56 140h48', '#07080c', 2)
    + path('M56 86a24 24 0 0 1 48 0', 'none', { stroke: '#2a2c38', 'stroke-width': 3 })
    + rect(0, 150, N, 10, '#0c0d12');
}

// Clock tower: a pale clock face at a minute to midnight, bats around the spire.
function clockTower(p) {
  let ticks = '';
  for (let h = 0; h < 12; h++) {
    const a = (h / 12) * Math.PI * 2, r0 = h % 3 ? 15 : 13;
    ticks += D`M${80 + Math.sin(a) * r0} ${78 - Math.cos(a) * r0}L${80 + Math.sin(a) * 18} ${78 - Math.cos(a) * 18}`;
  }
  const m = (59 / 60) * Math.PI * 2, hr = (11.98 / 12) * Math.PI * 2;
  let bats = '';
  for (const [x, y, s] of [[22, 40, 18], [124, 26, 14], [134, 64, 12], [30, 92, 12], [110, 12, 10]]) bats += p.icon('bat', x, y, s, '#0a0712');
  return rect(0, 0, N, N, p.lin([[0, '#1c1034'], [0.7, '#3a2244'], [1, '#2a1a30']]))
    + stars(p.rng, 30, 0, 0, N, 90, 0.5) + moon(p, 124, 42, 16, 0.25)
    + path('M58 160V52L80 6L102 52V160Z', '#0c0912') + rect(54, 48, 52, 6, '#0c0912')
    + p.glow(80, 78, 40, '#f0e0b0', 0.3)
    + circle(80, 78, 22, '#0c0912') + circle(80, 78, 19.5, '#e9dcbc')
    + stroke(ticks, '#1a1220', 1.6)
    + stroke(D`M80 78L${80 + Math.sin(m) * 16} ${78 - Math.cos(m) * 16}`, '#1a1220', 1.6)
    + stroke(D`M80 78L${80 + Math.sin(hr) * 10} ${78 - Math.cos(hr) * 10}`, '#1a1220', 2.6)
    + circle(80, 78, 1.6, blood)
    + rect(74, 112, 12, 18, '#e8b45a', { opacity: 0.75 }) + path('M74 112a6 6 0 0 1 12 0z', '#e8b45a', { opacity: 0.75 })
    + p.glow(80, 120, 20, amber, 0.4) + bats
    + path('M0 150q40-8 80-2t80-4V160H0z', '#07050a');
}

// Wine cellar: barrels stacked under the vault, one tap dripping red.
function wineCellar(p) {
  const barrel = (cx, cy, r) => {
    let staves = '';
    for (let x = cx - r + 6; x < cx + r; x += 6) staves += D`M${x} ${cy - r}V${cy + r}`;
    return circle(cx, cy, r, '#5a3420')
      + group(stroke(staves, '#3a2012', 1), { 'clip-path': p.clip(circle(cx, cy, r - 1, '#000')) })
      + circle(cx, cy, r - 3, 'none', { stroke: '#1a0e08', 'stroke-width': 3 })
      + circle(cx, cy, r * 0.45, 'none', { stroke: '#2a160c', 'stroke-width': 1.4 });
  };
  let rack = '', ends = '';
  for (const x0 of [0, 140]) {
    for (let y = 20; y < 140; y += 12) {
      for (let x = x0 + 4; x < x0 + 20; x += 10) {
        ends += circle(x + 1, y, 3.6, '#0c0506') + circle(x + 1, y, 1.8, '#2a0e10') + circle(x, y - 1, 0.7, '#c06a6a', { opacity: 0.6 });
      }
    }
    rack += D`M${x0} 12h20v136h-20z`;
  }
  return rect(0, 0, N, N, p.lin([[0, '#24120f'], [1, '#120807']]))
    + stroke('M0 40Q80 -10 160 40M0 52Q80 2 160 52', '#341a14', 3)
    + path(rack, '#1a0c08') + ends
    + p.glow(80, 58, 70, amber, 0.35)
    + rect(0, 146, N, 14, '#0c0605')
    + barrel(52, 124, 24) + barrel(108, 124, 24) + barrel(80, 84, 24)
    + rect(77, 100, 6, 5, '#8a7a56') + rect(79, 105, 2, 4, '#8a7a56')
    + path('M80 110q-1 4 0 6q1-2 0-6z', blood) + ellipse(80, 149, 9, 2.2, blood, { opacity: 0.9 })
    + candle(p, 80, 60, 9, 30, 0.55) + path('M76 60h8l-1 2h-6z', '#8a7a56');
}

// Gallery: gilt portraits on a red wall; the middle one's eyes are cut out and someone looks through.
function gallery(p) {
  const frame = (x, y, w, h, oval, sitter) => {
    const shape = oval ? ellipse(x + w / 2, y + h / 2, w / 2, h / 2, gold) : rect(x, y, w, h, gold);
    const canvas = oval ? ellipse(x + w / 2, y + h / 2, w / 2 - 4, h / 2 - 4, '#1c1412') : rect(x + 4, y + 4, w - 8, h - 8, '#1c1412');
    return p.glow(x + w / 2, y + h / 2, w, '#f0d890', 0.22) + shape
      + (oval ? ellipse(x + w / 2, y + h / 2, w / 2 - 2, h / 2 - 2, 'none', { stroke: '#6a4a1a', 'stroke-width': 1 })
        : rect(x + 2, y + 2, w - 4, h - 4, 'none', { stroke: '#6a4a1a', 'stroke-width': 1 }))
      + canvas + sitter + rect(x + w / 2 - 6, y - 6, 12, 3, '#8a7a56');
  };
  const cx = 80;
  return rect(0, 0, N, N, p.lin([[0, '#40161a'], [1, '#1e0a0c']]))
    + stroke('M0 118h160', '#120506', 3) + rect(0, 118, N, 42, '#1a0e0a') + stroke('M10 126h40v24H10zM60 126h40v24H60zM110 126h40v24H110z', '#2a160e', 1.2)
    + frame(10, 34, 38, 52, false, circle(29, 54, 6, '#3a2a24') + path('M17 82q12-24 24 0z', '#3a2a24') + rect(22, 42, 14, 6, '#0c0806') + rect(19, 47, 20, 2, '#0c0806'))
    + frame(56, 18, 48, 66, false, circle(cx, 44, 9, '#4a3a30') + path('M62 80q18-32 36 0z', '#4a3a30')
      + circle(cx - 3.5, 43, 1.6, '#f0c470') + circle(cx + 3.5, 43, 1.6, '#f0c470'))
    + frame(112, 36, 38, 50, true, circle(131, 56, 6, '#3a2a24') + circle(131, 48, 4, '#3a2a24') + path('M119 82q12-22 24 0z', '#3a2a24'))
    + path('M60 84q2 6 1 12q2-6 3-12z', blood, { opacity: 0.8 });
}

// Observatory: the dome's slit open on the stars, the great telescope aimed through it.
function observatory(p) {
  const { rng } = p;
  let ribs = '';
  for (const x of [10, 34, 126, 150]) ribs += D`M${x} 160Q${x < 80 ? x + 14 : x - 14} 40 80 0`;
  return rect(0, 0, N, N, p.lin([[0, '#0a0c20'], [1, '#161432']]))
    + path('M64 0H96V100H64Z', p.lin([[0, '#2a2060'], [1, '#0a0a24']]))
    + group(stars(rng, 40, 64, 0, 96, 100, 0.9, '#f0f0ff') + path('M64 20Q80 50 96 40V70Q80 70 64 60Z', '#8a6ac0', { opacity: 0.15 }),
      { 'clip-path': p.clip(rect(64, 0, 32, 100, '#000')) })
    + stroke(ribs, '#1e1c3a', 2.4) + stroke('M64 0V100M96 0V100', '#2a2848', 3)
    + rect(0, 126, N, 34, '#08081a')
    + group(rect(-6, -46, 12, 92, '#3a3a52') + rect(-8, -48, 16, 10, '#b08a3a') + rect(-7, -6, 14, 6, '#b08a3a')
      + rect(-5, 40, 10, 12, '#2a2a3a') + rect(-3, 52, 6, 8, '#1a1a28'), { transform: 'translate(80 66) rotate(14)' })
    + path('M62 132l8-34h8l8 34z', '#1c1c2c') + rect(56, 130, 36, 6, '#1c1c2c') + circle(74, 98, 5, '#b08a3a')
    + path('M112 146l22-6 6 10-22 6z', parchment, { opacity: 0.8 }) + circle(124, 147, 1.2, '#1a1a28') + circle(130, 146, 1, '#1a1a28')
    + candle(p, 30, 130, 7, 26, 0.5);
}

// Servants' hall: the bell board on the wall, one bell still swinging over the long table.
function servantsHall(p) {
  let bells = '';
  for (let row = 0; row < 2; row++) {
    for (let k = 0; k < 5; k++) {
      const x = 30 + k * 25, y = 26 + row * 22, ringing = row === 0 && k === 3;
      const bell = stroke(D`M0 -8q-3 2 0 4q3 2 0 4`, '#8a7a56', 0.8)
        + path('M-5 6q0-8 5-8t5 8l1 1.5h-12z', '#c89a4a') + circle(0, 8.5, 1.3, '#c89a4a');
      bells += group(bell, { transform: `translate(${x} ${y})${ringing ? ' rotate(-24 0 -8)' : ''}` })
        + rect(x - 5, y + 11, 10, 3, parchment, { opacity: 0.55 });
      if (ringing) bells += stroke(D`M${x + 8} ${y}q3 4 0 8M${x + 11} ${y - 2}q4 6 0 12M${x - 9} ${y + 2}q-2 3 0 6`, amber, 1);
    }
  }
  let mugs = '';
  for (const [x, y, s] of [[26, 118, 1], [52, 112, 0.8], [108, 112, 0.8], [134, 118, 1]]) {
    mugs += ellipse(x, y, 7 * s, 2.4 * s, '#d9cfb8', { opacity: 0.8 }) + rect(x + 10 * s, y - 7 * s, 4 * s, 6 * s, '#6a6a70');
  }
  return rect(0, 0, N, N, p.lin([[0, '#26271c'], [1, '#121309']]))
    + rect(14, 10, 132, 58, '#2e2014') + rect(14, 10, 132, 58, 'none', { stroke: '#1a1009', 'stroke-width': 3 })
    + bells + stroke('M0 80h160', '#1a1a10', 2)
    + p.glow(80, 104, 70, amber, 0.35)
    + path('M6 106H154L164 124H-4Z', '#4a3420') + rect(-4, 124, 168, 5, '#2a1c10')
    + stroke('M16 129v31M144 129v31', '#2a1c10', 5)
    + rect(-4, 142, 168, 6, '#1e140a') + mugs
    + candle(p, 80, 108, 10, 30, 0.5) + rect(75, 107, 10, 2, '#8a7a56');
}

// Bedroom: a curtained four-poster bed with a dark stain on its cover, a candle beside it.
function bedroom(p) {
  let scallops = '';
  for (let x = 14; x < 136; x += 12) scallops += D`M${x} 32q6 7 12 0`;
  return rect(0, 0, N, N, p.lin([[0, '#2e1c34'], [1, '#150c18']]))
    + stroke('M0 0v160M20 0v160M40 0v160M60 0v160M80 0v160M100 0v160M120 0v160M140 0v160', '#241628', 6, { opacity: 0.5 })
    + rect(0, 128, N, 32, '#0f0810')
    + path('M30 34H118V88H30Z', '#1e1220') + path('M44 54q30-10 60 0v34H44z', '#3a2630')
    + rect(32, 86, 84, 40, '#b8a88e') + rect(40, 78, 28, 12, '#e6dcc4') + rect(80, 78, 28, 12, '#e6dcc4')
    + path('M26 96H122L130 134H18Z', '#8a6a8a') + path('M26 96H122l2 8H24z', '#d8c8b0')
    + path('M62 110q10-6 22-2q8 4 4 10q-10 4-22 0q-8-4-4-8z', '#5a141a')
    + rect(16, 20, 5, 128, '#2a160e') + rect(127, 20, 5, 128, '#2a160e')
    + rect(28, 26, 3, 70, '#2a160e') + rect(117, 26, 3, 70, '#2a160e')
    + rect(10, 16, 128, 16, '#5a1e2a') + stroke(scallops, '#5a1e2a', 4)
    + path('M21 32q-10 40 2 96q4-30 2-60q2-20 6-36z', '#6a2430') + path('M127 32q10 40-2 96q-4-30-2-60q-2-20-6-36z', '#6a2430')
    + rect(138, 112, 20, 4, '#2a160e') + rect(141, 116, 14, 44, '#1e1009')
    + candle(p, 148, 112, 10, 40, 0.55);
}

// Dining hall: the long table runs away to the host's empty chair; a goblet has spilled.
function diningHall(p) {
  const vx = 80, vy = 52;
  const at = (x, y, t) => [vx + (x - vx) * t, vy + (y - vy) * t];
  let chairs = '', plates = '', lights = '';
  for (const t of [0.38, 0.55, 0.75, 1.0]) {
    for (const side of [-1, 1]) {
      const [x, y] = at(80 + side * 70, 160, t);
      const w = 10 * t, h = 40 * t;
      chairs += D`M${x - w / 2} ${y - h}h${w}v${h}h${-w}z`;
      const [px, py] = at(80 + side * 40, 156, t);
      plates += ellipse(px, py - 20 * t, 7 * t, 2.2 * t, '#f3e9d2', { opacity: 0.75 });
    }
  }
  for (const t of [0.5, 0.85]) {
    const [x, y] = at(80, 150, t);
    lights += p.glow(x, y - 40 * t, 50 * t, amber, 0.5)
      + stroke(D`M${x} ${y - 16 * t}v${-18 * t}M${x - 11 * t} ${y - 30 * t}q${11 * t} ${8 * t} ${22 * t} 0M${x - 6 * t} ${y - 16 * t}h${12 * t}`, gold, 2.2 * t)
      + rect(x - 12 * t, y - 37 * t, 2 * t, 7 * t, wax) + rect(x - t, y - 41 * t, 2 * t, 7 * t, wax) + rect(x + 10 * t, y - 37 * t, 2 * t, 7 * t, wax)
      + flame(x - 11 * t, y - 45 * t, 7 * t) + flame(x, y - 49 * t, 7 * t) + flame(x + 11 * t, y - 45 * t, 7 * t);
  }
  return rect(0, 0, N, N, p.lin([[0, '#2e1416'], [1, '#140809']]))
    + rect(40, 8, 80, 44, '#1e0c0e') + rect(60, 12, 40, 34, gold) + rect(63, 15, 34, 28, '#2a1a14')
    + rect(0, 52, N, 108, '#0e0607')
    + path('M66 50h28v22H66z', '#0a0405') + path('M70 50q10-12 20 0z', '#0a0405')
    + path('M14 160L70 70H90L146 160Z', '#e0d4bc', { opacity: 0.85 }) + path('M14 160L70 70H90L146 160Z', p.lin([[0, '#000', 0.5], [1, '#000', 0]]))
    + path(chairs, '#3a1c14', { stroke: '#6a3a22', 'stroke-width': 0.8 }) + plates + lights
    + path('M92 132q14 4 22 16q-14 2-26-6q-4-6 4-10z', blood)
    + group(path('M-4 0h8l-2 6h-4z', '#c9b27a') + rect(-0.6, 6, 1.2, 6, '#c9b27a') + rect(-3, 12, 6, 1.4, '#c9b27a'),
      { transform: 'translate(92 134) rotate(-100)' });
}

// Porch in the rain: the fanlit front door between columns, wet steps, rain sweeping in.
function porch(p) {
  const { rng } = p;
  let spokes = '';
  for (let a = 0; a <= 180; a += 30) {
    const r = (a * Math.PI) / 180;
    spokes += D`M80 48L${80 - Math.cos(r) * 22} ${48 - Math.sin(r) * 22}`;
  }
  return rect(0, 0, N, N, p.lin([[0, '#0e1420'], [1, '#1c2232']]))
    + rect(34, 22, 92, 118, '#1a1a24')
    + p.glow(80, 40, 44, amber, 0.35)
    + path('M58 48a22 22 0 0 1 44 0z', '#f0c470') + stroke(spokes, '#1a1a24', 1.6)
    + rect(58, 48, 44, 92, '#2a1610') + stroke('M80 48v92M64 56h10v30H64zM86 56h10v30H86zM64 96h10v36H64zM86 96h10v36H86z', '#1a0c08', 1.4)
    + path('M80 48h2v92h-2z', '#f0c470', { opacity: 0.7 }) + circle(75, 96, 1.8, gold)
    + rect(40, 62, 8, 12, '#f0c470') + p.glow(44, 68, 24, amber, 0.5) + path('M39 60h10l-2-3h-6z', '#0a0a10')
    + rect(14, 24, 14, 118, '#3a3a46') + rect(132, 24, 14, 118, '#3a3a46')
    + rect(11, 20, 20, 6, '#2a2a34') + rect(129, 20, 20, 6, '#2a2a34')
    + path('M0 22L80 2L160 22Z', '#0a0c12') + rect(0, 20, N, 4, '#0a0c12')
    + rect(6, 140, 148, 7, '#2a2a34') + rect(0, 147, N, 13, '#22222c')
    + ellipse(40, 152, 14, 2.2, '#8a9ab8', { opacity: 0.3 }) + ellipse(112, 154, 18, 2.6, '#8a9ab8', { opacity: 0.3 })
    + ellipse(66, 143, 2.4, 1.2, '#0a0a10') + ellipse(74, 144, 2.4, 1.2, '#0a0a10') + ellipse(90, 150, 2.8, 1.4, '#0a0a10')
    + rain(rng, 150, 0, -20, 180, 160, 0.45, 0.3);
}

// Frozen lake: snow falls on the ice; a dark hole in it, a red scarf at the edge.
function frozenLake(p) {
  const { rng } = p;
  let cracks = '';
  for (let i = 0; i < 9; i++) {
    let a = (i / 9) * Math.PI * 2 + rng() * 0.4, x = 96, y = 128;
    cracks += D`M${x} ${y}`;
    for (let k = 0; k < 4; k++) {
      a += (rng() - 0.5) * 0.8;
      x += Math.cos(a) * (6 + rng() * 8);
      y += Math.sin(a) * (2 + rng() * 4);
      cracks += D`L${x} ${y}`;
    }
  }
  let pines = 'M0 96';
  for (let x = 0; x <= 160; x += 8) {
    const h = 10 + rng() * 16;
    pines += D`L${x + 4} ${92 - h}L${x + 8} 96`;
  }
  pines += 'V100H0Z';
  let snow = '';
  for (let i = 0; i < 60; i++) snow += circle(rng() * N, rng() * N, 0.5 + rng() * 0.9, '#f0f4ff');
  return rect(0, 0, N, N, p.lin([[0, '#0e1626'], [1, '#26344e']]))
    + moon(p, 42, 34, 12, 0.3)
    + path(pines, '#080c16')
    + path('M0 100Q80 94 160 100V160H0Z', p.lin([[0, '#6a7e9e'], [1, '#2e3a52']]))
    + path('M30 104q20 3 24 20t-8 36h-8q10-24 2-40t-10-16z', '#c9c6d6', { opacity: 0.2 })
    + stroke(cracks, '#dfe8f8', 0.9, { opacity: 0.7 })
    + path('M86 126l4-5 8 1 6 3 2 5-5 4-9 1-6-3z', '#03060c')
    + path('M106 134q8 0 12 4l-2 3q-4-3-8-2z', blood) + path('M116 140l2 6 2-1-1-6z', blood)
    + path('M0 150q30-10 60 4v6H0zM120 160q14-12 40-14v14z', '#d8e0f0', { opacity: 0.6 })
    + group(snow, { opacity: 0.8 });
}

// Crypt: a stone coffin with its lid pushed aside and a glow inside, skulls in the niches.
function crypt(p) {
  let niches = '', skulls = '';
  for (const x of [10, 62, 114]) {
    niches += D`M${x} 66V30a18 18 0 0 1 36 0V66Z`;
    skulls += p.icon('death-skull', x + 8, 38, 20, '#8e948a', { opacity: 0.7 });
  }
  return rect(0, 0, N, N, p.lin([[0, '#141a16'], [1, '#0a0d0b']]))
    + stroke('M0 20h160M0 44h160M0 68h160M30 0v20M90 0v20M150 0v20M60 20v24M120 20v24', '#1e2520', 1.2)
    + path(niches, '#050706') + skulls
    + rect(0, 110, N, 50, '#0c0f0d')
    + p.glow(80, 96, 60, '#8ad0a0', 0.3)
    + path('M30 104H130L138 118H22Z', '#3a403a') + rect(22, 118, 116, 30, '#2a302a')
    + stroke('M80 122v22M72 130h16', '#161a16', 3)
    + path('M36 106H124L128 112H32Z', '#0a1a10') + path('M38 107H122', 'none', { stroke: '#8ad0a0', 'stroke-width': 1.2, opacity: 0.7 })
    + group(path('M-52 -7H52L58 0L52 7H-52L-58 0Z', '#4a524a') + stroke('M-44 0H44', '#2a302a', 1), { transform: 'translate(92 94) rotate(-14)' })
    + candle(p, 14, 150, 12, 24, 0.45) + candle(p, 146, 150, 9, 24, 0.45)
    + path('M10 150q4-2 8 0v4h-8zM142 150q4-2 8 0v4h-8z', '#e9dfc6')
    + p.icon('cobweb', 124, -4, 40, '#c8cec4', { flip: true, opacity: 0.2 });
}

// Lighthouse: its beam sweeps a storm; waves break on the rocks, a ship founders far off.
function lighthouse(p) {
  const { rng } = p;
  let waves = '';
  for (let row = 0; row < 5; row++) {
    const y = 112 + row * 10;
    waves += D`M-10 ${y}`;
    for (let x = -10; x < 170; x += 16) waves += D`q8 ${-5 - row} 16 0`;
  }
  let stripes = '';
  for (const y of [66, 90, 114]) stripes += D`M${44 - (y - 50) * 0.12} ${y}H${60 + (y - 50) * 0.12}V${y + 12}H${44 - (y + 12 - 50) * 0.12}Z`;
  return rect(0, 0, N, N, p.lin([[0, '#070a14'], [1, '#1a2236']]))
    + path('M0 20q40-12 80 0t80-6V0H0z', '#141a2a') + path('M20 44q30-10 60 0t70-4v-10q-40 4-60-2t-70 6z', '#121828', { opacity: 0.8 })
    + path('M52 38L160 10V66Z', p.lin([[0, amber, 0.5], [1, amber, 0.02]], 0, 0, 1, 0))
    + path('M52 40L0 26V52Z', p.lin([[0, amber, 0.3], [1, amber, 0.02]], 1, 0, 0, 0))
    + path('M44 50H60L66 128H38Z', '#d9cfb8') + path(stripes, blood)
    + rect(44, 32, 16, 14, '#f0d070') + p.glow(52, 39, 30, amber, 0.7) + path('M42 30h20l-10-8z', '#0a0c14') + rect(40, 46, 24, 4, '#0a0c14')
    + stroke('M48 32v14M56 32v14', '#0a0c14', 1.2)
    + path('M0 160V126l18-8 16 4 18-6 22 10 10 34z', '#07080c')
    + stroke(waves, '#4a5a7a', 1.6, { opacity: 0.7 }) + rect(0, 118, N, 42, '#0a1020', { opacity: 0.55 })
    + path('M10 124q20-20 30-6q10-14 26 2', 'none', { stroke: '#dfe8f8', 'stroke-width': 2, opacity: 0.6 })
    + group(path('M-12 0h24l-4 6H-8z', '#07080c') + stroke('M0 0v-16M0-15l8 12', '#07080c', 1.2), { transform: 'translate(128 106) rotate(-16)' })
    + rain(rng, 90, 0, -10, 180, 160, 0.35, 0.4);
}

// Train station: the night train pulls in under the iron canopy; a suitcase waits alone.
function station(p) {
  const { rng } = p;
  let arches = '';
  for (let x = 0; x < 160; x += 40) arches += D`M${x} 34q20 -20 40 0`;
  let sleepers = '';
  for (let i = 0; i < 8; i++) { const y = 132 + i * i * 0.5 + i * 3; sleepers += D`M${70 + i * 4} ${y}H${160}`; }
  let steam = '';
  for (let i = 0; i < 7; i++) steam += ellipse(100 + rng() * 50, 20 + rng() * 30, 14 + rng() * 12, 8 + rng() * 6, '#8a8480', { opacity: 0.25 });
  return rect(0, 0, N, N, p.lin([[0, '#1a1818'], [1, '#2e2a28']]))
    + steam
    + p.icon('steam-locomotive', 66, 44, 100, '#0a0909', { flip: true })
    + p.glow(70, 104, 24, '#f0e0a0', 0.7) + circle(70, 104, 3, '#f8ecc0')
    + stroke(sleepers, '#14110f', 2) + stroke('M60 160L88 126M100 160L150 124', '#5a5450', 1.2)
    + path('M0 124H62L40 160H0Z', '#3a3430') + rect(0, 122, 64, 3, '#c9b27a', { opacity: 0.4 })
    + rect(0, 26, N, 8, '#0c0b0b') + stroke(arches, '#0c0b0b', 2.4) + stroke('M14 34V124M54 34V124', '#0c0b0b', 3)
    + stroke('M34 34v6', '#0c0b0b', 1.2) + circle(34, 46, 8, '#0c0b0b') + circle(34, 46, 6.4, '#e9dcbc')
    + stroke('M34 46v-4.5M34 46l3 1.5', '#1a1210', 1.2)
    + stroke('M26 124V80', '#1a1816', 2) + rect(23, 72, 6, 9, '#f0d890') + p.glow(26, 76, 30, amber, 0.45)
    + path('M38 124v-22q0-4 4-4h2q4 0 4 4v22z', '#0a0909') + circle(43, 94, 3.4, '#0a0909') + path('M38 92h10l-1-3h-8z', '#0a0909')
    + rect(8, 114, 14, 10, '#5a2a24') + stroke('M12 114q3-4 6 0', '#2a1410', 1.4);
}

// The last night: the house burns, flames out of every window, sparks climbing into the smoke.
function houseInFlames(p) {
  const { rng } = p;
  const house = 'M14 130V80L40 58L66 80H78V62L80 40L82 62V80H94L120 58L146 80V130Z';
  let windows = '', flames = '', sparks = '';
  for (const [x, y] of [[24, 88], [48, 88], [24, 108], [48, 108], [110, 88], [132, 88], [110, 108], [132, 108], [76, 86], [76, 106]]) {
    windows += rect(x, y, 8, 10, '#f8c060');
    flames += flame(x + 4, y - 10, 12, '#e8743a', { opacity: 0.9 });
  }
  for (const [x, h] of [[40, 46], [80, 60], [120, 50], [60, 34], [100, 40], [24, 30], [138, 32]]) {
    flames += flame(x, 76 - h, h, '#c83a1e') + flame(x, 76 - h * 0.7, h * 0.7, '#e8743a') + flame(x, 76 - h * 0.4, h * 0.4, amber);
  }
  for (let i = 0; i < 40; i++) sparks += circle(rng() * N, rng() * 80, 0.5 + rng() * 0.8, '#f8c060');
  return rect(0, 0, N, N, p.lin([[0, '#140606'], [0.55, '#5a1a10'], [0.85, '#8a3418'], [1, '#1a0806']]))
    + path('M20 0q20 30 50 20t40 10t50-10V0z', '#0a0404', { opacity: 0.7 })
    + p.glow(80, 80, 110, '#f0742a', 0.45)
    + group(sparks, { opacity: 0.8 })
    + flames + path(house, '#080304') + windows
    + path('M0 130Q80 122 160 130V160H0Z', '#0a0404')
    + p.glow(80, 130, 60, '#f0742a', 0.25)
    + path('M66 160q4-14 14-30h4q4 16 14 30z', '#1a0806')
    + path('M146 160v-18l4-8 4 8v18z', '#050202') + circle(150, 130, 3, '#050202')
    + stroke('M4 160l6-30M10 130l-6-10M10 130l6-12M8 140l8-4', '#050202', 2);
}

export const missionScenes = [
  library, attic, cellar, greenhouse, ballroom, kitchen, chapel, stables, maze, study, staircase,
  conservatory, musicRoom, nursery, billiards, boathouse, gatehouse, clockTower, wineCellar, gallery, observatory,
  servantsHall, bedroom, diningHall, porch, frozenLake, crypt, lighthouse, station, houseInFlames,
];

// Later missions close in: the dark rim grows with the mission number.
export function missionSvg(i) {
  const p = new Pic(N, 9000 + i * 31);
  const scene = missionScenes[i](p);
  const dread = i / 29;
  const vignette = p.rad([[0, '#000', 0], [0.62, '#000', 0.08 + 0.15 * dread], [1, '#000', 0.5 + 0.3 * dread]], 0.5, 0.5, 0.72);
  return p.svg(scene + rect(0, 0, N, N, vignette));
}

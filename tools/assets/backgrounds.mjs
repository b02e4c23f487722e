// Moody full-screen backdrops, composed in code. Kept dark and low in contrast so that
// cards and text stay readable on top; glows are radial gradients, not blur filters,
// because filters repaint slowly on phones.

export const W = 390;
export const H = 844;

export function mulberry32(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const f = (x) => String(Math.round(x * 10) / 10);

function svg(defs, body) {
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${W} ${H}" preserveAspectRatio="xMidYMid slice">`
    + `<defs>${defs}</defs>${body}</svg>`;
}

function linear(id, stops, x2 = 0, y2 = 1) {
  return `<linearGradient id="${id}" x1="0" y1="0" x2="${x2}" y2="${y2}">`
    + stops.map(([o, c, a = 1]) => `<stop offset="${o}" stop-color="${c}"${a < 1 ? ` stop-opacity="${a}"` : ''}/>`).join('')
    + '</linearGradient>';
}

function radial(id, color, opacity, mid = 0.35) {
  return `<radialGradient id="${id}"><stop offset="0" stop-color="${color}" stop-opacity="${opacity}"/>`
    + `<stop offset="${mid}" stop-color="${color}" stop-opacity="${opacity * 0.35}"/>`
    + `<stop offset="1" stop-color="${color}" stop-opacity="0"/></radialGradient>`;
}

const glow = (id, x, y, r) => `<circle cx="${f(x)}" cy="${f(y)}" r="${f(r)}" fill="url(#${id})"/>`;

function moon(x, y, r, haloId) {
  return glow(haloId, x, y, r * 6)
    + `<circle cx="${f(x)}" cy="${f(y)}" r="${f(r)}" fill="#cfc9bb" opacity=".55"/>`
    + `<circle cx="${f(x - r * 0.3)}" cy="${f(y - r * 0.2)}" r="${f(r * 0.22)}" fill="#a9a395" opacity=".35"/>`
    + `<circle cx="${f(x + r * 0.35)}" cy="${f(y + r * 0.3)}" r="${f(r * 0.15)}" fill="#a9a395" opacity=".3"/>`;
}

function stars(rng, n, yMax, opacity = 0.5) {
  let d = '';
  for (let i = 0; i < n; i++) {
    const x = rng() * W, y = rng() * yMax, s = 0.4 + rng() * 0.8;
    d += `M${f(x)} ${f(y)}h${f(s)}v${f(s)}h${f(-s)}z`;
  }
  return `<path d="${d}" fill="#d8d2e6" opacity="${opacity}"/>`;
}

function clouds(rng, n, y0, y1, color, opacity) {
  let out = '';
  for (let i = 0; i < n; i++) {
    const cx = rng() * W * 1.2 - W * 0.1, cy = y0 + rng() * (y1 - y0);
    const rx = 60 + rng() * 110, ry = 8 + rng() * 14;
    out += `<ellipse cx="${f(cx)}" cy="${f(cy)}" rx="${f(rx)}" ry="${f(ry)}"/>`;
  }
  return `<g fill="${color}" opacity="${opacity}">${out}</g>`;
}

// A bare tree as one path of tapering branches.
function tree(rng, x, y, len, angle, depth) {
  let d = '';
  const grow = (x0, y0, l, a, w, k) => {
    const x1 = x0 + Math.cos(a) * l, y1 = y0 + Math.sin(a) * l;
    const nx = -Math.sin(a) * w / 2, ny = Math.cos(a) * w / 2;
    const w2 = w * 0.62;
    const mx = -Math.sin(a) * w2 / 2, my = Math.cos(a) * w2 / 2;
    d += `M${f(x0 + nx)} ${f(y0 + ny)}L${f(x1 + mx)} ${f(y1 + my)}L${f(x1 - mx)} ${f(y1 - my)}L${f(x0 - nx)} ${f(y0 - ny)}z`;
    if (k === 0) return;
    const n = 2 + (rng() < 0.35 ? 1 : 0);
    for (let i = 0; i < n; i++) {
      const spread = (i - (n - 1) / 2) * (0.5 + rng() * 0.35) + (rng() - 0.5) * 0.3;
      grow(x1, y1, l * (0.62 + rng() * 0.18), a + spread, w2, k - 1);
    }
  };
  grow(x, y, len, angle, len * 0.16, depth);
  return d;
}

// A manor silhouette with a tower and gables; `lit` picks which windows hold a candle.
function manor(x, base, s, rng, { lit = 0.3, fill = '#0b0a0f', glowId = 'wg' } = {}) {
  const X = (v) => f(x + v * s), Y = (v) => f(base - v * s);
  let body = `M${X(0)} ${Y(0)}V${Y(70)}L${X(30)} ${Y(100)}L${X(60)} ${Y(70)}H${X(80)}V${Y(92)}L${X(125)} ${Y(128)}L${X(170)} ${Y(92)}V${Y(70)}H${X(185)}V${Y(118)}H${X(181)}L${X(200)} ${Y(175)}L${X(219)} ${Y(118)}H${X(215)}V${Y(70)}H${X(230)}L${X(262)} ${Y(102)}L${X(294)} ${Y(70)}V${Y(0)}Z`;
  body += `M${X(40)} ${Y(90)}h${f(9 * s)}v${f(-24 * s)}h${f(-9 * s)}z`;
  body += `M${X(140)} ${Y(116)}h${f(8 * s)}v${f(-26 * s)}h${f(-8 * s)}z`;
  body += `M${X(270)} ${Y(93)}h${f(8 * s)}v${f(-22 * s)}h${f(-8 * s)}z`;
  body += `M${X(199.3)} ${Y(175)}h${f(1.4 * s)}v${f(-12 * s)}h${f(-1.4 * s)}z`;
  const spots = [];
  for (const row of [12, 38]) {
    for (const col of [12, 40, 95, 115, 135, 155, 242, 270]) spots.push([col, row, 9, 14]);
  }
  spots.push([118, 72, 14, 18], [194, 85, 12, 20], [22, 70, 14, 10], [252, 72, 14, 10]);
  let dark = '', warm = '', glows = '';
  for (const [wx, wy, ww, wh] of spots) {
    const r = `M${X(wx)} ${Y(wy + wh)}h${f(ww * s)}v${f(wh * s)}h${f(-ww * s)}z`;
    if (rng() < lit) {
      warm += r;
      glows += glow(glowId, x + (wx + ww / 2) * s, base - (wy + wh / 2) * s, 14 * s);
    } else dark += r;
  }
  return `<path d="${body}" fill="${fill}"/><path d="${dark}" fill="#1a1722"/>`
    + `<path d="${warm}" fill="#e8b45a" opacity=".55"/>${glows}`;
}

function rain(rng, n, opacity, slant = 0.18) {
  let d = '';
  for (let i = 0; i < n; i++) {
    const x = rng() * (W + 120) - 60, y = rng() * H, l = 14 + rng() * 26;
    d += `M${f(x)} ${f(y)}l${f(-l * slant)} ${f(l)}`;
  }
  return `<path d="${d}" stroke="#9aa3b8" stroke-width=".7" stroke-linecap="round" opacity="${opacity}"/>`;
}

function fog(id, y, h) {
  return `<rect x="0" y="${f(y)}" width="${W}" height="${f(h)}" fill="url(#${id})"/>`;
}
const fogGrad = (id, color, a) => linear(id, [[0, color, 0], [0.5, color, a], [1, color, 0]]);

// The house at night across the lawn.
function fon0() {
  const rng = mulberry32(101);
  const defs = linear('sky', [[0, '#1c1828'], [0.6, '#15121e'], [1, '#0d0b11']])
    + radial('halo', '#cfc9bb', 0.16) + radial('wg', '#e8b45a', 0.28) + fogGrad('fog', '#6d6a7c', 0.12);
  const body = '<rect width="100%" height="100%" fill="url(#sky)"/>'
    + stars(rng, 70, 420, 0.35) + moon(300, 150, 26, 'halo')
    + clouds(rng, 7, 120, 330, '#2a2536', 0.45)
    + `<path d="M0 640Q120 600 230 622T390 612V844H0Z" fill="#0f0d14"/>`
    + manor(55, 640, 0.95, rng, { lit: 0.25 })
    + `<path d="${tree(rng, 356, 660, 70, -1.62, 6)}" fill="#0b0a0f"/>`
    + `<path d="M0 700Q195 670 390 700V844H0Z" fill="#0c0b10"/>`
    + fog('fog', 640, 90);
  return svg(defs, body);
}

// Rain on a tall window, with heavy curtains.
function fon1() {
  const rng = mulberry32(202);
  const defs = linear('out', [[0, '#161b26'], [0.55, '#1b2130'], [1, '#10131b']])
    + radial('flash', '#8c98b8', 0.22) + radial('wg', '#e8b45a', 0.3)
    + linear('cur', [[0, '#2a1418'], [0.25, '#3b1c22'], [0.5, '#24110f'], [0.75, '#361a20'], [1, '#1f0e12']], 1, 0)
    + linear('wall', [[0, '#120f14'], [1, '#0c0a0e']]);
  let drops = '';
  for (let i = 0; i < 55; i++) {
    const x = 70 + rng() * 250, y = 120 + rng() * 560, r = 0.8 + rng() * 1.8;
    drops += `<circle cx="${f(x)}" cy="${f(y)}" r="${f(r)}"/>`;
  }
  let trails = '';
  for (let i = 0; i < 14; i++) {
    const x = 80 + rng() * 230, y = 120 + rng() * 400, l = 40 + rng() * 120;
    trails += `M${f(x)} ${f(y)}c${f(rng() * 4 - 2)} ${f(l / 3)} ${f(rng() * 6 - 3)} ${f(l / 1.5)} ${f(rng() * 4 - 2)} ${f(l)}`;
  }
  const frame = '#0a090c';
  const body = '<rect width="100%" height="100%" fill="url(#wall)"/>'
    + '<rect x="60" y="110" width="270" height="590" fill="url(#out)"/>'
    + glow('flash', 250, 220, 200)
    + `<path d="M60 560Q140 520 200 548T330 530V700H60Z" fill="#0d0f15"/>`
    + `<g opacity=".9">${manor(150, 560, 0.45, rng, { lit: 0.2, fill: '#0c0e14' })}</g>`
    + `<clipPath id="glass"><rect x="60" y="110" width="270" height="590"/></clipPath>`
    + `<g clip-path="url(#glass)">${rain(rng, 160, 0.22)}</g>`
    + `<g fill="#aab4c8" opacity=".18">${drops}</g>`
    + `<path d="${trails}" stroke="#aab4c8" stroke-width="1.1" fill="none" opacity=".12"/>`
    + `<path d="M52 102H338V708H52ZM64 114V696H326V114Z" fill="${frame}" fill-rule="evenodd"/>`
    + `<rect x="191" y="110" width="8" height="590" fill="${frame}"/>`
    + `<rect x="60" y="300" width="270" height="7" fill="${frame}"/><rect x="60" y="500" width="270" height="7" fill="${frame}"/>`
    + '<rect x="40" y="700" width="310" height="16" fill="#17131a"/>'
    + '<path d="M0 60C30 300 10 560 40 844H0Z" fill="url(#cur)"/><path d="M0 60H110C90 200 60 330 88 844H0Z" fill="url(#cur)" opacity=".85"/>'
    + '<path d="M390 60C360 300 380 560 350 844H390Z" fill="url(#cur)"/><path d="M390 60H280C300 200 330 330 302 844H390Z" fill="url(#cur)" opacity=".85"/>'
    + '<rect x="0" y="44" width="390" height="20" fill="#0d0b0e"/>'
    + glow('wg', 340, 760, 70)
    + '<path d="M336 742h8v34h-8z" fill="#d9cfb8" opacity=".35"/><path d="M340 728q5 8 0 13q-5-5 0-13z" fill="#e8b45a" opacity=".6"/>';
  return svg(defs, body);
}

// Dust hanging in the moonlight below the window.
function motes(rng) {
  let out = '';
  for (let i = 0; i < 40; i++) {
    const t = rng(), y = 260 + t * 480;
    const x = 70 - 30 * t + rng() * (110 + 150 * t);
    out += `<circle cx="${f(x)}" cy="${f(y)}" r="${f(0.5 + rng() * 0.9)}"/>`;
  }
  return out;
}

// The great staircase, moonlight from a high window.
function fon2() {
  const rng = mulberry32(303);
  const defs = linear('wall', [[0, '#17121a'], [1, '#0e0b10']])
    + linear('shaft', [[0, '#b9bfd6', 0.075], [1, '#b9bfd6', 0]], 0.35, 1)
    + radial('wg', '#e8b45a', 0.3) + radial('moonw', '#b9bfd6', 0.18);
  let balusters = '';
  const steps = 13;
  let stairs = 'M0 844';
  for (let i = 0; i <= steps; i++) {
    const x = i * 26, y = 790 - i * 30;
    stairs += `L${x} ${y}L${x + 26} ${y}`;
    balusters += `M${f(x + 12)} ${f(y)}v-48h3v48z`;
  }
  stairs += 'L390 400V844Z';
  let panels = '';
  for (let y = 120; y < 560; y += 110) panels += `<rect x="250" y="${y}" width="110" height="86" rx="3" fill="none" stroke="#241c26" stroke-width="2"/>`;
  const body = '<rect width="100%" height="100%" fill="url(#wall)"/>'
    + '<path d="M70 40h110v210h-110z" fill="#1a1d29"/>' + glow('moonw', 125, 140, 140)
    + '<path d="M70 40h110v210h-110zM122 40v210M70 145h110" stroke="#0b090d" stroke-width="6" fill="none"/>'
    + '<path d="M70 250L180 250L330 760L40 760Z" fill="url(#shaft)"/>'
    + `<g fill="#d4d8e6" opacity=".22">${motes(rng)}</g>`
    + panels
    + '<rect x="262" y="150" width="80" height="100" rx="2" fill="#140f15" stroke="#2f2520" stroke-width="5"/>'
    + '<ellipse cx="302" cy="192" rx="18" ry="22" fill="#1d171e"/><path d="M276 248q26-40 52 0z" fill="#1d171e"/>'
    + `<path d="${stairs}" fill="#0c090c"/>`
    + `<path d="${balusters}" fill="#0a080a"/>`
    + '<path d="M0 748L364 358" stroke="#0a080a" stroke-width="9" stroke-linecap="round"/>'
    + '<rect x="-4" y="730" width="22" height="114" fill="#0a080a"/>'
    + glow('wg', 240, 330, 80) + '<path d="M238 332h6v22h-6z" fill="#d9cfb8" opacity=".35"/>'
    + '<path d="M241 318q5 8 0 13q-5-5 0-13z" fill="#e8b45a" opacity=".65"/>'
    + '<path d="M226 354h30v5h-30z" fill="#2a2118"/>'
;
  return svg(defs, body);
}

function sconces(box) {
  let out = '';
  for (const t of [0.7, 0.42]) {
    const [x0, y0, x1, y1] = box(t);
    const y = y0 + (y1 - y0) * 0.36, r = 60 * t;
    for (const x of [x0 + 10 * t, x1 - 10 * t]) {
      out += glow('wg', x, y, r) + `<path d="M${f(x - 1.5 * t)} ${f(y)}h${f(3 * t)}v${f(9 * t)}h${f(-3 * t)}z" fill="#d9cfb8" opacity=".3"/>`;
    }
  }
  return out;
}

// A long corridor, one candle at its far end.
function fon3() {
  const vx = 195, vy = 360;
  const defs = linear('floor', [[0, '#0a080b'], [1, '#1a1316']])
    + linear('ceil', [[0, '#17131a'], [1, '#0b090c']])
    + radial('wg', '#e8b45a', 0.35, 0.25) + radial('wide', '#e8b45a', 0.08, 0.5)
    + '<pattern id="damask" width="28" height="40" patternUnits="userSpaceOnUse">'
    + '<path d="M14 4q8 8 0 16q-8-8 0-16zM0 24q8 8 0 16M28 24q-8 8 0 16" fill="none" stroke="#2a1f28" stroke-width="1.2"/></pattern>';
  const box = (t) => {
    const x0 = vx + (0 - vx) * t, x1 = vx + (W - vx) * t, y0 = vy + (0 - vy) * t, y1 = vy + (H - vy) * t;
    return [x0, y0, x1, y1];
  };
  const [a0, b0, a1, b1] = box(0.12);
  let doors = '';
  for (const t of [0.85, 0.55, 0.35, 0.22]) {
    const [x0, y0, , y1] = box(t), [nx0, , , ny1] = box(t * 0.8);
    const top = vy + (y0 - vy) * 0.45;
    doors += `M${f(x0)} ${f(y1)}L${f(x0)} ${f(top)}L${f(nx0)} ${f(vy + (top - vy) * 0.8)}L${f(nx0)} ${f(ny1)}Z`;
    const rx0 = W - x0, rnx0 = W - nx0;
    doors += `M${f(rx0)} ${f(y1)}L${f(rx0)} ${f(top)}L${f(rnx0)} ${f(vy + (top - vy) * 0.8)}L${f(rnx0)} ${f(ny1)}Z`;
  }
  let beams = '';
  for (const t of [1, 0.7, 0.48, 0.32, 0.2]) {
    const [x0, y0, x1, y1] = box(t);
    beams += `M${f(x0)} ${f(y0)}H${f(x1)}M${f(x0)} ${f(y1)}H${f(x1)}`;
  }
  const body = '<rect width="100%" height="100%" fill="#120e13"/>'
    + `<path d="M0 0L${f(a0)} ${f(b0)}V${f(b1)}L0 ${H}Z" fill="url(#damask)"/>`
    + `<path d="M${W} 0L${f(a1)} ${f(b0)}V${f(b1)}L${W} ${H}Z" fill="url(#damask)"/>`
    + `<path d="M0 0H${W}L${f(a1)} ${f(b0)}H${f(a0)}Z" fill="url(#ceil)"/>`
    + `<path d="M0 ${H}H${W}L${f(a1)} ${f(b1)}H${f(a0)}Z" fill="url(#floor)"/>`
    + `<path d="M${W * 0.36} ${H}L${f(vx - 8)} ${f(b1)}H${f(vx + 8)}L${W * 0.64} ${H}Z" fill="#2a1215" opacity=".5"/>`
    + `<rect x="${f(a0)}" y="${f(b0)}" width="${f(a1 - a0)}" height="${f(b1 - b0)}" fill="#1b1417"/>`
    + `<path d="${doors}" fill="#0b080a" stroke="#231a1c" stroke-width="1"/>`
    + `<path d="${beams}" stroke="#0a080a" stroke-width="3" opacity=".8"/>`
    + sconces(box)
    + glow('wide', vx, vy + 20, 330) + glow('wg', vx, vy + 22, 60)
    + `<path d="M${vx - 2} ${vy + 24}h4v16h-4z" fill="#d9cfb8" opacity=".4"/>`
    + `<path d="M${vx} ${vy + 14}q3 5 0 9q-3-4 0-9z" fill="#e8b45a" opacity=".7"/>`
;
  return svg(defs, body);
}

// Grey dawn over the churchyard, crows leaving the trees.
function fon4() {
  const rng = mulberry32(505);
  const defs = linear('sky', [[0, '#15151d'], [0.45, '#231f2a'], [0.72, '#3a2d33'], [0.85, '#4a3636'], [1, '#1a1416']])
    + radial('sun', '#c99a86', 0.22, 0.3) + fogGrad('fog', '#8a7e86', 0.14);
  let crows = '';
  for (let i = 0; i < 9; i++) {
    const x = 60 + rng() * 280, y = 200 + rng() * 240, s = 3 + rng() * 4;
    crows += `M${f(x - s)} ${f(y - s * 0.4)}q${f(s * 0.5)} ${f(-s * 0.2)} ${f(s)} ${f(s * 0.4)}q${f(s * 0.5)} ${f(-s * 0.6)} ${f(s)} ${f(-s * 0.4)}`;
  }
  let stones = '';
  for (let i = 0; i < 9; i++) {
    const x = 20 + i * 42 + rng() * 14, h = 16 + rng() * 18, w = 10 + rng() * 8, y = 720 + rng() * 18;
    if (rng() < 0.4) stones += `M${f(x + w / 2 - 2)} ${f(y)}v${f(-h - 10)}h4v${f(h + 10)}zM${f(x)} ${f(y - h - 2)}h${f(w)}v4h${f(-w)}z`;
    else stones += `M${f(x)} ${f(y)}v${f(-h)}a${f(w / 2)} ${f(w / 2)} 0 0 1 ${f(w)} 0v${f(h)}z`;
  }
  const body = '<rect width="100%" height="100%" fill="url(#sky)"/>'
    + glow('sun', 120, 640, 300)
    + clouds(rng, 9, 420, 640, '#4e3c40', 0.22) + clouds(rng, 6, 160, 380, '#2c2833', 0.4)
    + `<path d="M0 660L30 640L48 650L70 630V600h6V630L100 646L140 636L170 650L215 620V560L228 500L241 560V620L270 640L320 630L390 650V844H0Z" fill="#151116"/>`
    + `<path d="M226 500h4v-14h-4zM221 492h14v3h-14z" fill="#151116"/>`
    + `<path d="${tree(rng, 330, 700, 60, -1.55, 6)}${tree(rng, 40, 705, 44, -1.5, 5)}" fill="#0f0c10"/>`
    + `<path d="${crows}" stroke="#0f0c10" stroke-width="1.6" fill="none" stroke-linecap="round"/>`
    + `<path d="M0 700Q200 680 390 705V844H0Z" fill="#0f0c10"/>`
    + `<path d="${stones}" fill="#0b090c"/>`
    + fog('fog', 650, 110);
  return svg(defs, body);
}

// The menu: the house alone on its hill under a large moon, space above for the title.
function menu() {
  const rng = mulberry32(606);
  const defs = linear('sky', [[0, '#0f0d16'], [0.4, '#1a1626'], [0.75, '#221c2c'], [1, '#0c0a0f']])
    + radial('halo', '#d6d0c0', 0.2, 0.25) + radial('wg', '#e8b45a', 0.32) + fogGrad('fog', '#77718a', 0.13)
    + linear('top', [[0, '#0a0810', 0.45], [1, '#0a0810', 0]]);
  let fence = '';
  for (let x = 4; x < W; x += 13) fence += `M${x} 768v-26l2.5-5l2.5 5v26z`;
  const body = '<rect width="100%" height="100%" fill="url(#sky)"/>'
    + stars(rng, 110, 520, 0.4) + moon(195, 430, 62, 'halo')
    + clouds(rng, 6, 380, 520, '#231e2e', 0.55)
    + `<path d="M0 690Q70 640 150 625Q195 615 240 625Q320 640 390 690V844H0Z" fill="#0e0c12"/>`
    + manor(60, 632, 0.92, rng, { lit: 0.3 })
    + `<path d="${tree(rng, 20, 720, 80, -1.35, 6)}${tree(rng, 372, 725, 86, -1.8, 6)}" fill="#09080c"/>`
    + `<path d="M0 730Q195 700 390 730V844H0Z" fill="#09080c"/>`
    + '<path d="M150 844Q185 780 192 712L200 712Q205 780 250 844Z" fill="#131118"/>'
    + `<path d="${fence}M0 752h390v3h-390zM0 744h390v2h-390z" fill="#0c0b10"/>`
    + fog('fog', 660, 100)
    + `<rect width="${W}" height="340" fill="url(#top)"/>`;
  return svg(defs, body);
}

export const backgroundSvgs = {
  'bg/fon_0': fon0, 'bg/fon_1': fon1, 'bg/fon_2': fon2, 'bg/fon_3': fon3, 'bg/fon_4': fon4, 'bg/menu': menu,
};

// The share card the share prompt posts, drawn on the device the first time it is needed from
// the game's own pictures: the menu's house at night, the game's name and its question in the
// title face. Nothing is downloaded for it, and the offline copy holds no picture of it.

export const CARD = { width: 720, height: 900, title: 'Blackthorn House', line: ' Can you find the killer?' };

const FONT = '"Playfair Display", Georgia, serif';

function loadPicture(url) {
  return new Promise((resolve, reject) => {
    const img = new Image();
    img.onload = () => resolve(img);
    img.onerror = () => reject(new Error(`${url} did not load`));
    img.src = url;
  });
}

// The house fills the card from its foot, as a cover would: the SVG is given the card's size
// and told to keep its bottom edge (its own view keeps the middle).
async function background(url) {
  const r = await fetch(url);
  if (!r.ok) throw new Error(`${url}: ${r.status}`);
  const svg = (await r.text()).replace(/^<svg\b([^>]*)>/, (open, attrs) => {
    const kept = attrs.replace(/\s(width|height|preserveAspectRatio)="[^"]*"/g, '');
    return `<svg${kept} width="${CARD.width}" height="${CARD.height}" preserveAspectRatio="xMidYMax slice">`;
  });
  return loadPicture('data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg));
}

function line(ctx, text, size, color, top, shadow) {
  ctx.font = `700 ${size}px ${FONT}`;
  ctx.fillStyle = color;
  ctx.shadowColor = '#000';
  ctx.shadowOffsetY = shadow.y;
  ctx.shadowBlur = shadow.blur;
  const m = ctx.measureText(text);
  const ascent = m.fontBoundingBoxAscent ?? size * 0.9;
  const descent = m.fontBoundingBoxDescent ?? size * 0.25;
  ctx.fillText(text, CARD.width / 2, top + ascent);
  return top + ascent + descent;
}

// The card as PNG bytes.
export async function drawShareCard(backgroundUrl) {
  const [house] = await Promise.all([
    background(backgroundUrl),
    document.fonts ? document.fonts.load(`700 52px ${FONT}`, CARD.title).catch(() => {}) : null,
  ]);
  const canvas = document.createElement('canvas');
  canvas.width = CARD.width;
  canvas.height = CARD.height;
  const ctx = canvas.getContext('2d');
  ctx.fillStyle = '#0f0d16';
  ctx.fillRect(0, 0, CARD.width, CARD.height);
  ctx.drawImage(house, 0, 0, CARD.width, CARD.height);
  ctx.textAlign = 'center';
  const below = line(ctx, CARD.title, 79, '#f3e9d2', 80, { y: 4, blur: 20 });
  line(ctx, CARD.line, 40, '#e8b45a', below + 24, { y: 3, blur: 13 });
  const blob = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
  if (!blob) throw new Error('the card was not drawn');
  return new Uint8Array(await blob.arrayBuffer());
}

// The installable app's icon: the spooky house in parchment on a night-dark tile.
import { iconSvg } from './icons.mjs';

const inner = (svg) => svg.replace(/^<svg[^>]*>/, '').replace(/<\/svg>$/, '');

// Maskable icons are cropped to a circle of 80% of the side, so the house shrinks to fit. The
// iPhone's home-screen icon is a full square: the phone rounds it itself, and paints black
// where a picture is see-through.
export function appIconSvg({ maskable = false, square = false } = {}) {
  const house = inner(iconSvg('spooky-house'));
  const size = maskable ? 270 : 340;
  const at = (512 - size) / 2;
  const tile = maskable || square
    ? '<rect width="512" height="512" fill="url(#bg)"/>'
    : '<rect width="512" height="512" rx="104" fill="url(#bg)"/>';
  return '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512"><defs>'
    + '<radialGradient id="bg" cx="50%" cy="42%" r="70%"><stop offset="0" stop-color="#2e2538"/>'
    + '<stop offset="1" stop-color="#110e15"/></radialGradient>'
    + '<radialGradient id="glow"><stop offset="0" stop-color="#e8b45a" stop-opacity=".35"/>'
    + '<stop offset="1" stop-color="#e8b45a" stop-opacity="0"/></radialGradient></defs>'
    + tile
    + `<circle cx="256" cy="${256 + size * 0.08}" r="${size * 0.55}" fill="url(#glow)"/>`
    + `<svg x="${at}" y="${at}" width="${size}" height="${size}" viewBox="0 0 512 512">${house}</svg></svg>`;
}

// Pictures of the studio's other games for the menu's other-games panel: each an app tile of
// its own colours with its emblem, as its store page would show it.
import { iconShape } from './icons.mjs';

// In the order of the game table (the descriptions and store links follow it).
export const otherGames = [
  { id: 'games/game_0', icon: 'lantern-flame', from: '#3a4a2a', to: '#10160c', glow: '#f0c060' },  // Lantern Hollow
  { id: 'games/game_1', icon: 'quill-ink', from: '#2a3458', to: '#0d1020', glow: '#9fb4ff' },      // Inkwell
  { id: 'games/game_2', icon: 'lighthouse', from: '#1f4c5a', to: '#08171c', glow: '#8fe0e8' },     // Tidewater Harbour
  { id: 'games/game_3', icon: 'clockwork', from: '#5a3a1f', to: '#1a0f07', glow: '#f0a860' },      // Clockwork Keep
];

export function otherGameSvg({ icon, from, to, glow }, index) {
  const shape = iconShape(icon, '#f6eedc', `g${index}_`);
  const size = 300;
  const at = (512 - size) / 2;
  return '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512"><defs>'
    + `<linearGradient id="t${index}" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="${from}"/>`
    + `<stop offset="1" stop-color="${to}"/></linearGradient>`
    + `<radialGradient id="l${index}"><stop offset="0" stop-color="${glow}" stop-opacity=".45"/>`
    + `<stop offset="1" stop-color="${glow}" stop-opacity="0"/></radialGradient></defs>`
    + `<rect width="512" height="512" rx="104" fill="url(#t${index})"/>`
    + `<circle cx="256" cy="256" r="200" fill="url(#l${index})"/>`
    + `<svg x="${at}" y="${at}" width="${size}" height="${size}" viewBox="0 0 ${shape.width} ${shape.width}">${shape.body}</svg></svg>`;
}

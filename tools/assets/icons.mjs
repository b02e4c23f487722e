// Extracts single icons from the game-icons.net set (CC BY 3.0) as light-filled SVG files.
import { createRequire } from 'node:module';
import { getIconData, iconToSVG, replaceIDs } from '@iconify/utils';

const require = createRequire(import.meta.url);
let iconSet = null;

// <img> cannot inherit currentColor, so the fill is baked in.
export function iconSvg(name, quarterTurns = 0, fill = '#f3e9d2') {
  iconSet ??= require('@iconify-json/game-icons/icons.json');
  const data = getIconData(iconSet, name);
  if (!data) throw new Error(`game-icons has no icon named ${name}`);
  const r = iconToSVG(data, { rotate: quarterTurns });
  // Stable ids keep the build deterministic.
  let n = 0;
  const body = replaceIDs(r.body, () => `i${n++}`).replaceAll('currentColor', fill);
  return `<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="${r.attributes.viewBox}">${body}</svg>`;
}

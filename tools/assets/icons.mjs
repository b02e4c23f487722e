// Extracts single icons from the game-icons.net set (CC BY 3.0) as light-filled SVG files.
import { createRequire } from 'node:module';
import { getIconData, iconToSVG, replaceIDs } from '@iconify/utils';

const require = createRequire(import.meta.url);
let iconSet = null;

function iconData(name) {
  iconSet ??= require('@iconify-json/game-icons/icons.json');
  const data = getIconData(iconSet, name);
  if (!data) throw new Error(`game-icons has no icon named ${name}`);
  return data;
}

// Stable ids keep the build deterministic.
function body(r, fill, prefix) {
  let n = 0;
  return replaceIDs(r.body, () => `${prefix}${n++}`).replaceAll('currentColor', fill);
}

// <img> cannot inherit currentColor, so the fill is baked in.
export function iconSvg(name, quarterTurns = 0, fill = '#f3e9d2') {
  const r = iconToSVG(iconData(name), { rotate: quarterTurns });
  return `<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="${r.attributes.viewBox}">${body(r, fill, 'i')}</svg>`;
}

// The icon's shapes alone, for drawing it into a larger picture.
export function iconShape(name, fill, prefix = 'i') {
  const data = iconData(name);
  return { body: body(iconToSVG(data), fill, prefix), width: data.width ?? 512 };
}

// Builds the suspects' portraits from the Open Peeps style (artwork CC0 1.0, Pablo Stanley).
import { createAvatar } from '@dicebear/core';
import * as openPeeps from '@dicebear/open-peeps';

const HEAD_GROUP = '<g transform="matrix(.99789 0 0 1 156 62)">';
const BEARD_GROUP = '<g transform="translate(279 400)">';

// The style draws hair and outlines in one black ink. This filter picks the near-black
// pixels, opens them (erode, then dilate less) so that only broad hair and beard masses
// remain, tints those and lays them over the drawing: thin outlines stay black.
function tintFilter(id, color) {
  return `<filter id="${id}" x="-5%" y="-5%" width="110%" height="110%" color-interpolation-filters="sRGB">`
    + '<feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 -3 -5.9 -1.1 0 1"/>'
    + '<feComposite in2="SourceAlpha" operator="in"/>'
    + '<feMorphology operator="erode" radius="11"/>'
    + '<feMorphology operator="dilate" radius="6" result="m"/>'
    + `<feFlood flood-color="#${color}"/><feComposite operator="in" in2="m" result="h"/>`
    + '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="h"/></feMerge></filter>';
}

export function portraitSvg(p) {
  let svg = createAvatar(openPeeps, {
    seed: p.id,
    head: [p.head],
    face: [p.face],
    facialHair: p.facialHair ? [p.facialHair] : undefined,
    facialHairProbability: p.facialHair ? 100 : 0,
    accessories: p.accessory ? [p.accessory] : undefined,
    accessoriesProbability: p.accessory ? 100 : 0,
    maskProbability: 0,
    skinColor: [p.skin],
    headContrastColor: [p.hair],
    clothingColor: [p.clothing],
    scale: 110,
    translateY: 6,
  }).toString();

  // Attribution lives in CREDITS.md; the embedded metadata would add 1 KB to every file.
  svg = svg.replace(/<metadata[\s\S]*?<\/metadata>/, '');

  // The style clips its drawing with a mask of one rectangle as large as the view box. The
  // view box clips it the same, and a mask makes every engine draw each portrait apart first.
  const mask = svg.match(/<mask id="viewboxMask"><rect [^>]*\/><\/mask><g mask="url\(#viewboxMask\)">/);
  if (!mask || !/width="704" height="704"[^>]* x="0" y="0" fill="#fff"/.test(mask[0])) throw new Error('unexpected portrait markup: the style changed');
  svg = svg.replace(mask[0], '<g>');

  for (const group of [HEAD_GROUP, BEARD_GROUP]) {
    if (!svg.includes(group)) throw new Error('unexpected portrait markup: the style changed');
    svg = svg.replace(group, group.replace('>', ' filter="url(#t)">'));
  }

  // A soft warm glow behind the head lifts the black outlines off a dark card.
  const defs = `<defs>${tintFilter('t', p.hair)}<radialGradient id="g" cx="50%" cy="42%" r="50%">`
    + '<stop offset="0" stop-color="#f3e9d2" stop-opacity=".2"/>'
    + '<stop offset=".7" stop-color="#f3e9d2" stop-opacity=".07"/>'
    + '<stop offset="1" stop-color="#f3e9d2" stop-opacity="0"/></radialGradient></defs>'
    + '<circle cx="352" cy="330" r="352" fill="url(#g)"/>';
  const open = svg.indexOf('>') + 1;
  return svg.slice(0, open) + defs + svg.slice(open);
}

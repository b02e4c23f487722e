// The page's style sheet in two: what the splash and the first menu can use, which the page waits
// for, and the rest (the game's screens, windows, the menu's panels), which the page loads once
// the menu is up. The split is by rule, from the names of the widgets the first menu is built of,
// so that it follows the sheets as they change; and it keeps the cascade of the whole sheet.
//
// Two sheets loaded in turn put every rule of the second after every rule of the first. A rule of
// the first that came after a rule of the second in the whole sheet, with a selector of the same
// specificity for the same element and a property of the same family, might have won over it
// there and lose now: such a rule is written in both sheets, at its place in the second too, so
// that for every element and property the same declaration wins as in the whole sheet. (Rules of
// different specificity, or for elements of two names, never depend on their order.)

import fs from 'node:fs';
import path from 'node:path';

// The page's sheets in the order the whole sheet has them: the base first, then each screen's
// sheet, then the layouts for other screen shapes, which override them.
export function sheetFiles(styleDir) {
  const last = ['layouts.css'];
  return ['base.css', ...fs.readdirSync(styleDir).filter((f) => f.endsWith('.css') && f !== 'base.css' && !last.includes(f)).sort(), ...last];
}

export function wholeSheet(styleDir) {
  return sheetFiles(styleDir).map((f) => fs.readFileSync(path.join(styleDir, f), 'utf8')).join('\n');
}

// Each exact widget name becomes a class the page gives the widget beside its name (`n-NAME`),
// and each family of a row (`[data-node^="skill["]`) the class of the family (`f-skill`):
// Chromium matches rules by class in a bucket of their own, while every rule keyed by an
// attribute's value is tried on every element that has the attribute, and a tap's style work
// is mostly that matching. The sheets themselves keep the names.
const escapeName = (name) => name.replace(/[^\w-]/g, (c) => '\\' + c);
export const byClass = (css) => css.replace(/\[data-node="([^"]+)"\]/g, (m, name) => '.n-' + escapeName(name))
  .replace(/\[data-node\^="([^"[]+)\["\]/g, (m, family) => '.f-' + escapeName(family));

// The sheet as a list of items in their order: rules, with the group rules (@media, @supports)
// they sit in, and other at-rules (@font-face, @keyframes) whole.
export function parseSheet(css) {
  const text = css.replace(/\/\*[\s\S]*?\*\//g, '');
  const items = [];
  let at = 0;
  const skipBlank = () => { while (at < text.length && /\s/.test(text[at])) at++; };
  // The end of the block whose '{' is at `open`: the index after its '}'.
  const blockEnd = (open) => {
    let depth = 0;
    for (let i = open; i < text.length; i++) {
      const c = text[i];
      if (c === '"' || c === "'") {
        const close = text.indexOf(c, i + 1);
        i = close < 0 ? text.length : close;
      } else if (c === '{') depth++;
      else if (c === '}' && --depth === 0) return i + 1;
    }
    throw new Error('style sheet: a block is not closed');
  };
  const walk = (end, groups) => {
    for (skipBlank(); at < end; skipBlank()) {
      const open = text.indexOf('{', at);
      const semi = text.indexOf(';', at);
      if (text[at] === '@' && semi >= 0 && (open < 0 || semi < open)) {  // @import, @charset, @layer a, b;
        items.push({ kind: 'at', groups, text: text.slice(at, semi + 1).trim() });
        at = semi + 1;
        continue;
      }
      if (open < 0 || open >= end) throw new Error('style sheet: text after the last rule');
      const prelude = text.slice(at, open).trim();
      const close = blockEnd(open);
      if (/^@(media|supports|container|layer)\b/.test(prelude)) {
        at = open + 1;
        walk(close - 1, [...groups, prelude]);
        at = close;
      } else if (prelude.startsWith('@')) {
        items.push({ kind: 'at', groups, prelude, text: text.slice(at, close).trim() });
        at = close;
      } else {
        items.push({ kind: 'rule', groups, selector: prelude, body: text.slice(open + 1, close - 1).trim() });
        at = close;
      }
    }
  };
  walk(text.length, []);
  return items;
}

// The parts of a text separated by `separator` outside strings, brackets and parentheses: a
// selector list's selectors (','), a block's declarations (';').
function splitTop(s, separator) {
  const out = [];
  let depth = 0, from = 0, quote = null;
  for (let i = 0; i < s.length; i++) {
    const c = s[i];
    if (quote) { if (c === quote) quote = null; continue; }
    if (c === '"' || c === "'") quote = c;
    else if (c === '(' || c === '[') depth++;
    else if (c === ')' || c === ']') depth--;
    else if (c === separator && depth === 0) { out.push(s.slice(from, i).trim()); from = i + 1; }
  }
  out.push(s.slice(from).trim());
  return out.filter(Boolean);
}
const splitList = (s) => splitTop(s, ',');

// The argument of the function whose '(' is at `open`, and the index after its ')'.
function argument(s, open) {
  let depth = 0;
  for (let i = open; i < s.length; i++) {
    if (s[i] === '(') depth++;
    else if (s[i] === ')' && --depth === 0) return [s.slice(open + 1, i), i + 1];
  }
  return [s.slice(open + 1), s.length];
}

// A selector's specificity as one number (ids, classes, types in base 100).
export function specificity(selector) {
  let a = 0, b = 0, c = 0;
  const s = selector.replace(/"[^"]*"|'[^']*'/g, '""');
  for (let i = 0; i < s.length;) {
    const ch = s[i];
    if (ch === '#') { a++; i++; while (i < s.length && /[\w-\\]/.test(s[i])) i++; }
    else if (ch === '.') { b++; i++; while (i < s.length && /[\w-\\]/.test(s[i])) i++; }
    else if (ch === '[') { b++; i = s.indexOf(']', i) + 1 || s.length; }
    else if (ch === ':') {
      const element = s[i + 1] === ':';
      i += element ? 2 : 1;
      const m = s.slice(i).match(/^[\w-]+/);
      const name = m ? m[0].toLowerCase() : '';
      i += name.length;
      let arg = null;
      if (s[i] === '(') [arg, i] = argument(s, i);
      if (element || ['before', 'after', 'first-line', 'first-letter'].includes(name)) c++;
      else if (name === 'where') { /* nothing */ }
      else if (['is', 'not', 'has', 'matches'].includes(name)) {
        const best = Math.max(0, ...splitList(arg || '').map(specificity));
        a += Math.floor(best / 10000); b += Math.floor(best / 100) % 100; c += best % 100;
      } else b++;
    } else if (/[a-zA-Z*]/.test(ch)) {
      const m = s.slice(i).match(/^(\*|[\w-]+)/);
      if (m[0] !== '*') c++;
      i += m[0].length;
    } else i++;
  }
  return a * 10000 + b * 100 + c;
}

// The families of the properties a rule sets: a shorthand and its longhands are one family
// (`padding`, `padding-left`), and the box offsets one (`inset`, `top`); `all` stands for any.
function families(body) {
  const out = new Set();
  for (const decl of splitTop(body, ';')) {
    const name = decl.slice(0, decl.indexOf(':')).trim().toLowerCase().replace(/^-(webkit|moz|ms)-/, '');
    if (!name || !decl.includes(':')) continue;
    if (name.startsWith('--')) out.add(name);
    else if (/^(top|right|bottom|left|inset)(-|$)/.test(name)) out.add('inset');
    else if (/^(row-|column-)?gap$/.test(name)) out.add('gap');
    else if (/^(place|align|justify)-/.test(name)) out.add('align');
    else out.add(name.split('-')[0]);
  }
  return out;
}

// The widget names a selector needs present to match (`name`, or `name[` for a family of rows):
// those it names outside a :not().
function neededNames(selector) {
  const outside = selector.replace(/:not\(/g, '\u0000(').replace(/\u0000\(([^()]|\([^()]*\))*\)/g, '');
  return [...outside.matchAll(/\[data-node\^?="([^"]+)"\]/g)].map((m) => m[1]);
}

// The widget name the element a selector styles must have (`name`, or `name[` for a family of
// rows), null when it may have any: each element has one name, so selectors of two names never
// style the same element.
function subjectName(selector) {
  let depth = 0, from = 0;
  for (let i = 0; i < selector.length; i++) {
    const c = selector[i];
    if (c === '(' || c === '[') depth++;
    else if (c === ')' || c === ']') depth--;
    else if (depth === 0 && /[\s>+~]/.test(c)) from = i + 1;
  }
  const last = selector.slice(from).replace(/:(not|has|is|where)\(([^()]|\([^()]*\))*\)/g, '');
  const m = last.match(/\[data-node\^?="([^"]+)"\]/);
  return m ? m[1] : null;
}

function sameElement(a, b) {
  if (a === null || b === null) return true;
  if (a.endsWith('[') || b.endsWith('[')) return a.startsWith(b) || b.startsWith(a);
  return a === b;
}

// Whether a selector can match a page whose widgets have only the given names.
function canMatch(selector, names) {
  return neededNames(selector).every((n) => (n.endsWith('[') ? [...names].some((x) => x.startsWith(n)) : names.has(n)));
}

// The sheet's items split in two. `names`: the widget names of the first screen (and of what the
// page draws itself before it); an item is for the first screen when it can match there.
export function splitSheet(css, names) {
  const items = parseSheet(css);
  const early = new Set(), late = new Set(), both = new Set();
  items.forEach((item, i) => {
    if (item.kind === 'rule') (splitList(item.selector).some((s) => canMatch(s, names)) ? early : late).add(i);
  });
  // Animations go with the rules that name them; font faces and the rest with the first screen.
  const earlyText = [...early].map((i) => items[i].body).join('\n');
  items.forEach((item, i) => {
    if (item.kind !== 'at') return;
    const frames = item.prelude && item.prelude.match(/^@(?:-webkit-)?keyframes\s+([\w-]+)/);
    (frames && !new RegExp(`\\b${frames[1]}\\b`).test(earlyText) ? late : early).add(i);
  });
  // Rules of the first sheet that a rule of the second came before, with a selector of the same
  // specificity that can match the same element, and a property of the same family.
  const before = [];  // the second sheet's selectors so far: { spec, subject, families }
  const clash = (a, b) => a.spec === b.spec && sameElement(a.subject, b.subject)
    && ([...a.families].some((f) => b.families.has(f)) || a.families.has('all') || b.families.has('all'));
  items.forEach((item, i) => {
    if (item.kind !== 'rule') return;
    const fam = families(item.body);
    const mine = splitList(item.selector).map((sel) => ({ spec: specificity(sel), subject: subjectName(sel), families: fam }));
    if (early.has(i) && mine.some((m) => before.some((b) => clash(m, b)))) both.add(i);
    if (late.has(i)) before.push(...mine);
  });
  const write = (keep) => {
    const out = [];
    let open = [];
    for (let i = 0; i < items.length; i++) {
      if (!keep(i)) continue;
      const { groups } = items[i];
      let same = 0;
      while (same < open.length && same < groups.length && open[same] === groups[same]) same++;
      for (let k = open.length; k > same; k--) out.push('}');
      for (let k = same; k < groups.length; k++) out.push(groups[k] + ' {');
      open = groups;
      out.push(items[i].kind === 'rule' ? `${items[i].selector} { ${items[i].body} }` : items[i].text);
    }
    for (let k = open.length; k > 0; k--) out.push('}');
    return out.join('\n') + '\n';
  };
  return {
    first: write((i) => early.has(i)),
    rest: write((i) => late.has(i) || both.has(i)),
    counts: { first: early.size, rest: late.size, both: both.size },
  };
}

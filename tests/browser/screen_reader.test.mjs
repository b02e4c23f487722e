// A whole game of mission 1 won by a player who knows only the accessibility tree, as the
// DevTools protocol gives it to a screen reader: roles, names, states and what the live region
// announces. It reads the facts from the names, deduces with the simulator bot's rules
// (tools/sim/Bot.cpp, written again here over words instead of records) and presses controls by
// role and name. It prints what one day announced.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { phone, useStage } from './support.mjs';

const stage = useStage();

const EMOTIONS = ['Calm', 'Annoyance', 'Fear', 'Panic'];
const FLAWS = ['Greed', 'Vindictiveness', 'Jealousy', 'Madness'];
const EVIDENCE = { 'No evidence': 1, 'Indirect evidence': 2, 'Direct evidence': 3 };
const NOTES = { innocent: 1, suspicious: 2, killer: 3 };
const SKILLS = ['Poll', 'Search', 'Observation', 'Experts', 'Arrest'];
const [POLL, SEARCH, OBSERVATION, EXPERTS, ARREST] = [0, 1, 2, 3, 4];
const PRICE = [15, 20, 15, 25, 100];

// The page as a screen reader has it.
class Reader {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.heard = [];  // every announcement, in order
    this.lastHeard = '';
  }

  async tree() {
    const { nodes } = await this.cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const live = nodes.filter((n) => !n.ignored);
    return { nodes: live.map((n) => ({ role: n.role?.value ?? '', name: (n.name?.value ?? '').trim(), node: n })), byId };
  }

  // What the live regions say now, one announcement a line.
  async announced() {
    const { nodes } = await this.cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const isLive = (n) => (n.properties ?? []).some((p) => p.name === 'live' && p.value?.value !== 'off');
    const lines = [];
    const walk = (n) => {
      if (!n) return;
      if (n.role?.value === 'StaticText') {
        if (n.name?.value) lines.push(n.name.value);
        return;
      }
      for (const c of n.childIds ?? []) walk(byId.get(c));
    };
    for (const n of nodes) if (isLive(n) && !isLive(byId.get(n.parentId) ?? {})) walk(n);
    return lines;
  }

  // Waits for the page to settle after a press, and keeps what the live region said.
  async settle() {
    await this.page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const lines = await this.announced();
    const text = lines.join('\n');
    if (text && text !== this.lastHeard) this.heard.push(...lines);
    this.lastHeard = text;
  }

  async find(role, match) {
    const { nodes } = await this.tree();
    return nodes.filter((n) => n.role === role && (typeof match === 'string' ? n.name === match : match.test(n.name)));
  }

  // Presses the one control of the tree with this role and name, as a screen reader's activation
  // does: by its element, whatever is drawn over it.
  async press(role, match) {
    const found = await this.find(role, match);
    assert.equal(found.length, 1, `one ${role} named ${match}, found ${found.map((f) => f.name).join(' | ') || 'none'}`);
    const { object } = await this.cdp.send('DOM.resolveNode', { backendNodeId: found[0].node.backendDOMNodeId });
    await this.cdp.send('Runtime.callFunctionOn', { objectId: object.objectId, functionDeclaration: 'function () { this.click(); }' });
    await this.settle();
  }

  async has(role, match) { return (await this.find(role, match)).length > 0; }
  async number(role, pattern) {
    const [n] = await this.find(role, pattern);
    return n ? Number(n.name.match(pattern)[1]) : NaN;
  }
}

// The bot's player: what the names have told it so far, and its rules.
class Player {
  constructor(reader) {
    this.r = reader;
    this.people = new Map();   // name -> what the cards say
    this.order = [];           // the cards' order, the house's
    this.conflicts = [];       // { holder, target } heard in findings
    this.searched = new Set();
    this.murders = [];         // { victim, motive (or null) }
  }

  // A card's name: "Ivy Brooks, dead", "Logan Archer: Fear, Greed, Direct evidence, your note: suspicious".
  readCard(name) {
    const dead = name.match(/^(.+), dead$/);
    const held = name.match(/^(.+), arrested$/);
    const [who, facts] = dead || held ? [(dead || held)[1], ''] : name.split(/: (.*)/s);
    const p = { name: who, dead: !!dead, prison: !!held, emo: -1, sin: -1, evidence: 0, note: 0 };
    for (const fact of (facts ?? '').split(', ').filter(Boolean)) {
      if (EMOTIONS.includes(fact)) p.emo = EMOTIONS.indexOf(fact);
      else if (FLAWS.includes(fact)) p.sin = FLAWS.indexOf(fact);
      else if (fact in EVIDENCE) p.evidence = EVIDENCE[fact];
      else if (fact.startsWith('your note: ')) p.note = NOTES[fact.slice(11)] ?? 0;
    }
    return p;
  }

  // The open list's cards: the buttons named after a person, beside their note controls.
  async readList() {
    const { nodes } = await this.r.tree();
    const dialog = nodes.find((n) => n.role === 'dialog');
    assert.ok(dialog, 'the list is open');
    const notes = new Set(nodes.filter((n) => n.role === 'button' && n.name.startsWith('Your note on ')).map((n) => n.name.slice(13).split(':')[0]));
    this.order = [];
    for (const n of nodes) {
      if (n.role !== 'button') continue;
      const p = this.readCard(n.name);
      if (!notes.has(p.name)) continue;
      this.people.set(p.name, p);
      this.order.push(p.name);
    }
  }

  async look() {
    await this.r.press('button', 'Suspects');
    await this.readList();
    await this.r.press('button', 'Close');
    await this.r.press('button', 'Investigation');
    const { nodes } = await this.r.tree();
    this.murders = [];
    let last = '';
    for (const n of nodes) {
      if (n.role === 'StaticText' && this.people.has(n.name)) last = n.name;
      const m = n.role === 'button' && n.name.match(/^Motive: (\w+)$/);
      if (m) this.murders.push({ victim: last, motive: FLAWS.includes(m[1]) ? FLAWS.indexOf(m[1]) : null });
    }
    await this.r.press('button', 'Close');
  }

  // What the heard findings said of conflicts: "A has a conflict with B. Motive: Greed."
  hear() {
    for (const line of this.r.heard.splice(0)) {
      this.log.push(line);
      const m = line.match(/^(.+?)(?:, dead|, arrested)? has a conflict with (.+?)(?:, dead|, arrested)?\. Motive: (\w+)\.$/);
      if (m && !this.conflicts.some((c) => c.holder === m[1] && c.target === m[2] && c.motive === m[3])) {
        this.conflicts.push({ holder: m[1], target: m[2], motive: m[3] });
      }
    }
  }

  // Bot::Score: rough log-odds from the stated chances.
  score(p) {
    if (p.note === 1) return -Infinity;
    let score = { 3: 1.6, 2: 0.6, 1: -1.9 }[p.evidence] ?? 0;
    if (p.emo >= 0 && !this.searched.has(p.name)) score += [-0.6, -0.6, 0.1, 0.59][p.emo];
    const grudges = this.conflicts.filter((c) => c.holder === p.name);
    if (p.sin < 0 && !grudges.length) return score;
    for (const m of this.murders) {
      for (const g of grudges) if (g.target === m.victim) score += 1.5;
      if (p.sin >= 0 && m.motive !== null) score += m.motive === p.sin ? (p.sin === 3 ? 1.5 : 0.7) : -0.3;
    }
    return score;
  }

  top() {
    let best = null;
    let bestScore = -Infinity;
    for (const name of this.order) {
      const p = this.people.get(name);
      if (p.dead || p.prison || p.note === 1) continue;
      const s = this.score(p);
      if (!best || s > bestScore) { best = p; bestScore = s; }
    }
    return best;
  }

  async stock(k) { return this.r.number('button', new RegExp(`^${SKILLS[k]} (\\d+)`)); }
  async medals() { return this.r.number('button', /^Medals (\d+)$/); }
  async actions() { return this.r.number('group', /^Actions left: (\d+)$/); }
  async daysLeft() { return this.r.number('group', /^Days left: (\d+)$/); }

  async closeFindings() {
    for (let guard = 0; guard < 12; guard++) {
      const { nodes } = await this.r.tree();
      const top = nodes.find((n) => n.role === 'dialog');
      if (!top || !nodes.some((n) => n.role === 'button' && n.name === 'Close')) return;
      if (/^(Success!|Failed!)$/.test(top.name)) return;  // the result has no close
      await this.r.press('button', 'Close');
    }
  }

  // Bot::Use: a person skill waits for its person in the list; a house-wide one acts at once.
  async use(k, who) {
    await this.r.press('button', new RegExp(`^${SKILLS[k]} \\d`));
    if (who && (await this.r.has('dialog', SKILLS[k]))) {
      await this.readList();
      const card = [...(await this.r.find('button', /./))].find((n) => this.readCard(n.name).name === who.name && !n.name.startsWith('Your note'));
      await this.r.press('button', card.name);
      if (k === SEARCH) this.searched.add(who.name);
    }
    if (await this.r.has('dialog', SKILLS[k])) await this.r.press('button', 'Close');  // nobody to take it
    this.hear();
    await this.closeFindings();
    this.hear();
  }

  async won() { return this.r.has('dialog', 'Success!'); }
  async over() { return (await this.won()) || this.r.has('dialog', 'Failed!'); }

  // Bot::Act: arrest on direct evidence or on the last day; else search, the house-wide skills,
  // a poll, or a search bought with medals.
  async act() {
    if ((await this.over()) || (await this.actions()) < 1) return false;
    await this.look();
    const top = this.top();
    if (!top) return false;
    const canBuy = async (k) => (await this.medals()) >= PRICE[k];
    const lastDay = (await this.daysLeft()) <= 0;
    if (top.evidence === 3 || lastDay) {
      if ((await this.stock(ARREST)) > 0 || (await canBuy(ARREST))) {
        if ((await this.stock(ARREST)) <= 0) await this.use(ARREST, null);  // the press buys one
        await this.use(ARREST, top);
        return true;
      }
    }
    if ((await this.stock(SEARCH)) > 0) await this.use(SEARCH, top);
    else if ((await this.stock(EXPERTS)) > 0) await this.use(EXPERTS, null);
    else if ((await this.stock(OBSERVATION)) > 0) await this.use(OBSERVATION, null);
    else if ((await this.stock(POLL)) > 0) await this.use(POLL, top);
    else if (await canBuy(SEARCH)) {
      await this.use(SEARCH, null);
      await this.use(SEARCH, top);
    } else return false;
    return true;
  }

  async sleep() {
    await this.r.press('button', 'End the day');
    if (await this.r.has('dialog', /actions left today/)) await this.r.press('button', 'YES');
    // The night is an overlay with no control; the morning comes with its murder, or the verdict.
    for (let i = 0; i < 80 && !(await this.r.has('dialog', /^(New kill!|Success!|Failed!)$/)); i++) {
      await this.r.page.waitForTimeout(100);
      await this.r.settle();
    }
    this.hear();
    await this.closeFindings();
    this.hear();
  }
}

test('a whole game won knowing only the accessibility tree', async () => {
  const context = await stage.browser.newContext({ viewport: phone });
  await context.addInitScript(() => {
    if (localStorage.getItem('Land') === null) {
      localStorage.setItem('Land', 'en');
      localStorage.setItem('Guide', '1');
      localStorage.setItem('Save', JSON.stringify({ start_message: true }));
    }
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(`${stage.server.url}?seed=2`);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Accessibility.enable');
  const reader = new Reader(page, cdp);
  const player = new Player(reader);
  player.log = [];

  await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
  await reader.settle();
  assert.ok(await reader.has('heading', 'Blackthorn House'), 'the menu has its heading');
  await reader.press('button', 'INVESTIGATIONS');
  await reader.press('button', /^Mission 1 Suspects: 8 The Killers: 1 Stars: 0 of 3$/);
  for (let i = 0; i < 50 && !(await reader.has('dialog', 'New kill!')); i++) await page.waitForTimeout(100);
  await reader.settle();
  const days = [];
  player.hear();
  await player.closeFindings();
  assert.ok(await reader.has('heading', 'Day 1'), 'the game screen has its heading');
  for (let day = 1; day <= 8 && !(await player.over()); day++) {
    player.log = [];
    for (let guard = 0; guard < 40 && (await player.act());) guard++;
    // Bot::Play_day: on the last day a player with medals to spare buys one more chance.
    if (!(await player.over()) && (await player.daysLeft()) <= 0 && (await player.actions()) < 1) {
      const price = await reader.number('button', /^\+1 (\d+)$/);
      if ((await player.medals()) >= price + PRICE[ARREST]) {
        await reader.press('button', /^\+1 \d+$/);
        await player.act();
      }
    }
    if (await player.over()) {
      days.push({ day, log: player.log });
      break;
    }
    await player.sleep();
    days.push({ day, log: player.log });
  }
  assert.ok(await player.won(), 'the game is won');
  player.hear();
  const verdict = reader.heard.length ? reader.heard : days.at(-1).log;
  assert.ok(days.at(-1).log.concat(verdict).some((l) => /^Stars: \d of 3$/.test(l)), 'the verdict is read out with its stars');
  const shown = days.find((d) => d.log.some((l) => /^Night falls\./.test(l))) ?? days[0];
  console.log(`day ${shown.day}, as the screen reader announced it:\n${shown.log.map((l) => '  ' + l).join('\n')}`);
  assert.ok(shown.log.some((l) => /^Day \d+$/.test(l)) || days.length === 1, 'the new day is said');
  console.log(`won on day ${days.length} of ${days.at(-1).day}; facts heard: ${player.conflicts.length} conflicts, ${player.murders.length} murders`);
  assert.deepEqual(errors, []);
  await context.close();
});

// What the page tells assistive technology about the game's windows: which nodes are
// dialogs, which of their labels names them, and which control closes them (the back
// gesture presses it). Found by the widgets' names, as the style sheets find them.

// window name -> [node naming it, control closing it] ('' when it has none)
export const windows = new Map([
  ['info_win', ['title', 'close']],
  ['detect_win', ['title', 'close']],
  ['sus_win', ['sus_win_title', 'sus_win_close']],
  ['dead_win', ['dead_win_title', 'dead_win_close']],
  ['detect_pan', ['detect_pan_title', 'detect_pan_close']],
  ['all_sus_pan', ['all_sus_pan_title', 'all_sus_pan_close']],
  ['rez_win', ['rez_win_title', '']],
  ['menu_confirm', ['menu_confirm_title', 'menu_confirm_no']],
  ['bed_confirm', ['bed_confirm_title', 'bed_confirm_no']],
  ['guide', ['guide_txt', 'guide_skip']],
  ['wiki_pan', ['wiki_title', 'wiki_close']],
  ['land_pan', ['land_txt', 'land_close']],
  ['miss_pan', ['miss_pan_title', 'miss_pan_close']],
  ['pl_game_pan', ['pl_game_title', 'pl_game_close']],
  ['up_skill_pan', ['up_skill_title', 'up_skill_close']],
  ['convert_pan', ['convert_title', 'convert_close']],
  ['shop_pan', ['title', 'shop_pan_close']],
  ['case_file', ['case_file_title', 'close']],
  ['discard_pan', ['discard_title', 'discard_no']],
  ['case_pan', ['case_title', 'case_later']],
  ['review_pan_que', ['prompt_title', 'review_que_later']],
  ['review_pan_review', ['prompt_title', 'review_store_later']],
  ['review_pan_email', ['prompt_title', 'review_email_later']],
  ['share_pan', ['prompt_title', 'share_pan_later']],
  ['inst_pan', ['prompt_title', 'inst_pan_later']],
  ['app_pan', ['app_pan_title', 'app_pan_close']],
]);

// Windows whose text is read out once when they open: the findings of the investigation.
export const announced = new Set(['info_win', 'detect_win']);

// Nodes that only catch presses meant for what lies beneath: nothing to name or reach.
export const blockers = new Set(['night_block']);

let nextId = 1;
function idOf(el) {
  if (!el.id) el.id = 'bh-' + nextId++;
  return el.id;
}

// Names a dialog by its title, once the title's label exists (windows are built lazily).
export function labelDialog(el) {
  if (el.hasAttribute('aria-labelledby')) return true;
  const entry = windows.get(el.dataset.node);
  if (!entry) return true;
  const title = el.querySelector(`[data-node="${entry[0]}"] > .tx`) || document.querySelector(`[data-node="${entry[0]}"] > .tx`);
  if (!title) return false;
  el.setAttribute('aria-labelledby', idOf(title));
  return true;
}

// The text a finding's window reads out: its title, then its text.
export function spokenText(el) {
  return [...el.querySelectorAll('[data-node="title"] > .tx, [data-node="info"] > .tx')]
    .map((t) => t.textContent.trim()).filter(Boolean).join('. ');
}

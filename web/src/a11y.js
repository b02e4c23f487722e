// What the page tells assistive technology about the game's windows. The game marks them in
// the protocol: which nodes are dialogs, which label names each, which windows are read out.

let nextId = 1;
function idOf(el) {
  if (!el.id) el.id = 'bh-' + nextId++;
  return el.id;
}

// A window's title names the dialog it lies in; the first one made there does (windows are
// built lazily, so it may come batches after the dialog).
export function nameDialog(titleEl, textEl) {
  const dialog = titleEl.parentElement?.closest('[role="dialog"]');
  if (dialog && !dialog.hasAttribute('aria-labelledby')) dialog.setAttribute('aria-labelledby', idOf(textEl));
}

// The text a finding's window reads out: its title, then its text.
export function spokenText(el) {
  return [...el.querySelectorAll('[data-node="title"] > .tx, [data-node="info"] > .tx')]
    .map((t) => t.textContent.trim()).filter(Boolean).join('. ');
}

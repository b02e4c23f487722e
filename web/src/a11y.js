// What the page tells assistive technology about the game's windows. The game marks them in
// the protocol: which nodes are dialogs and which label names each; what is read out, the
// game says itself.

let nextId = 1;
function idOf(el) {
  if (!el.id) el.id = 'bh-' + nextId++;
  return el.id;
}

// A window's title names the dialog it lies in; the first one made there does (windows are
// built lazily, so it may come batches after the dialog). It is the window's heading; a title
// outside any window heads its screen.
export function nameDialog(titleEl, textEl) {
  const dialog = titleEl.parentElement?.closest('[role="dialog"]');
  if (dialog && !dialog.hasAttribute('aria-labelledby')) dialog.setAttribute('aria-labelledby', idOf(textEl));
  titleEl.setAttribute('role', 'heading');
  titleEl.setAttribute('aria-level', dialog ? '2' : '1');
}

// How a key's code is written for assistive technology (aria-keyshortcuts): "KeyS" is "S".
export function shortcutName(code) {
  if (/^Key[A-Z]$/.test(code)) return code.slice(3);
  if (/^Digit[0-9]$/.test(code)) return code.slice(5);
  return code;
}

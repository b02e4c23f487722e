// Appended to the game module (game.js): the page's calls into the game under the names it has
// always called, over the plain exports of game.wasm, and the helpers the game's calls into the
// page use. Texts cross as UTF-8 in the game's memory, written and read the way the module's
// own string helpers do.
const gameTextDecoder = new TextDecoder();

// The page string of `n` bytes of UTF-8 at `p` in the game's memory.
function gameText(p, n) {
  return gameTextDecoder.decode(HEAPU8.subarray(p, p + n));
}

// Calls f(pointer, bytes) with `s` written into the game's memory as UTF-8; freed after.
function withGameText(s, f) {
  const size = lengthBytesUTF8(s) + 1;
  const p = _malloc(size);
  stringToUTF8(s, p, size);
  try {
    return f(p, size - 1);
  } finally {
    _free(p);
  }
}

// The text a call answered with, from the game's reply.
const gameReply = (p) => gameText(p, _bh_reply_size());

Object.assign(Module, {
  protocolVersion: () => _bh_protocol_version(),
  start: (text) => withGameText(text, _bh_start),
  stop: () => _bh_stop(),
  textRow: (code, table, row) =>
    withGameText(code, (c, cn) => withGameText(table, (t, tn) => gameReply(_bh_text_row(c, cn, t, tn, row)))),
  tableRoom: (size) => {
    const p = _bh_table_room(size);
    return HEAPU8.subarray(p, p + Math.max(size | 0, 0));
  },
  addLanguageFromRoom: (code) => !!withGameText(code, _bh_add_language_from_room),
  fileLoaded: (id, ok, text) => withGameText(text, (p, n) => _bh_file_loaded(id, ok ? 1 : 0, p, n)),
  setDecimalSeparator: (separator) => withGameText(separator, _bh_set_decimal_separator),
  press: (id) => _bh_press(id),
  typeText: (id, text) => withGameText(text, (p, n) => _bh_type_text(id, p, n)),
  fileChosen: (id, ok, text) => withGameText(text, (p, n) => _bh_file_chosen(id, ok ? 1 : 0, p, n)),
  frame: (dt) => _bh_frame(dt),
  idle: () => !!_bh_idle(),
  appEvent: (kind, value) => _bh_app_event(kind, value ? 1 : 0),
  adEvent: (id, kind, unit, a, b) =>
    withGameText(unit, (u, un) => withGameText(a, (x, xn) => withGameText(b, (y, yn) => _bh_ad_event(id, kind, u, un, x, xn, y, yn)))),
  takeChanges: () => gameReply(_bh_take_changes()),
  seed: () => _bh_seed(),
});

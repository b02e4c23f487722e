// The game module's compile, begun as soon as the page's head is read (an async script there),
// while the page's own scripts still load: its bytes go to the compiler as they come, and a copy
// of them moves the splash's bar. The host imports this module too, so it runs once whichever
// comes first. A server that sends game.wasm under another type fails the streaming compile:
// the host then compiles the copy's bytes.
import { TEXT_CODES, expectedLanguage, textFile } from './texts.js';

export const started = fetch('game.wasm').then((response) => {
  const copy = response.clone();
  const module = WebAssembly.compileStreaming(response);
  module.catch(() => {});  // answered by the host
  return { copy, module };
});

// The likely language's table, asked for here too: on a slow network it then comes before the
// game module rather than after it. The host takes it when it guesses the same language.
function storedLanguage() {
  try { return localStorage.getItem('Land'); } catch (e) { return null; }
}
const code = expectedLanguage(storedLanguage(), (navigator.languages && navigator.languages[0]) || navigator.language || 'en');
export const table = { code, response: TEXT_CODES.includes(code) ? fetch(textFile(code)).catch(() => null) : null };

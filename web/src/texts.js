// The text tables in the page: which language's file to fetch with the game, and fetching one.
// The game decides the language; the page only guesses it early so that the file arrives with
// game.wasm instead of after it. A wrong guess costs a fetch, never a wrong text.

// The codes that have a file of their own (the base, Russian, is built into the game).
export const TEXT_CODES = ['en', 'es', 'fr', 'de', 'ind', 'po', 'it', 'tu', 'ua', 'be', 'hi', 'jp', 'ko', 'ar', 'ch'];

// The game's first-start choice from the browser's language, by primary subtag; any other is "en".
const DETECTION = {
  ru: 'ru', be: 'ru', zh: 'ch', ja: 'jp', es: 'es', de: 'de', fr: 'fr', ko: 'ko', uk: 'ua', it: 'it',
  id: 'ind', in: 'ind', ar: 'ar', pt: 'po', tr: 'tu',
};

export function detectLanguage(tag) {
  const primary = String(tag || '').split(/[-_]/)[0].toLowerCase();
  return DETECTION[primary] || 'en';
}

// The code the game will build its tables in: the stored one, or on a first start the detected one.
export function expectedLanguage(storedCode, browserLanguage) {
  return storedCode === null ? detectLanguage(browserLanguage) : storedCode;
}

export function textFile(code) { return `text/${code}.json`; }

// The file's text, or null when it cannot be had (offline without a copy, an error page).
export async function fetchText(name, fetcher = fetch) {
  try {
    const r = await fetcher(name);
    return r.ok ? await r.text() : null;
  } catch (e) {
    return null;
  }
}

// The file's bytes, for a table handed to the game as they are; null as for fetchText.
export async function fetchTable(name, fetcher = fetch) {
  try {
    const r = await fetcher(name);
    return r.ok ? new Uint8Array(await r.arrayBuffer()) : null;
  } catch (e) {
    return null;
  }
}

// Hands a table's bytes to the game; false when it is not a good table. The bytes are written
// into the game's memory in one copy instead of crossing as a string.
export function addTable(module, code, bytes) {
  module.tableRoom(bytes.length).set(bytes);
  return module.addLanguageFromRoom(code);
}

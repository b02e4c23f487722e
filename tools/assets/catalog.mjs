// What the generated art set contains; shared by the generator, the header writer and the preview.

// Colours of the set, chosen for a dark house at night.
export const palette = {
  night: '#141118',      // darkest backdrop
  card: '#221d27',       // card and panel tone the art is checked against
  parchment: '#f3e9d2',  // icon fill, light text
  candle: '#e8b45a',     // warm light in windows and glows
  moon: '#c9c6d6',
  blood: '#8a2f2f',
};

const skin = {
  fair: 'f2d3b3', light: 'e6b98f', medium: 'cf9a6c', tan: 'b07a4f', brown: '8d5b3c', deep: '744a33',
};
const hair = {
  black: '3b302b', darkBrown: '4a3226', brown: '6e4a32', chestnut: '7d3f24', auburn: '8f4a2a',
  ginger: 'a8602e', dirtyBlond: '9c8456', blond: 'c2a56e', grey: '8f8a86', silver: 'bdb8b0',
};
const cloth = {
  burgundy: '5a2a30', bottle: '2e4636', navy: '2b3350', plum: '4b3550', ochre: '6a5530',
  charcoal: '3b3b42', tweed: '5b4a3a', slate: '44546a', rust: '6e3b2e',
};

// One row a person: [head, face, facial hair, accessory, skin, hair, clothing].
// Hand-picked so that every face differs and reads as a man or a woman when small. The grey
// heads are only shapes here: the tint gives them any hair colour.
const men = [
  ['short2', 'serious', 'moustache1', null, 'light', 'brown', 'navy'],
  ['pomp', 'driven', 'full', null, 'medium', 'black', 'burgundy'],
  ['noHair1', 'old', 'full3', null, 'fair', 'silver', 'tweed'],
  ['short1', 'calm', null, null, 'brown', 'black', 'bottle'],
  ['grayShort', 'solemn', 'moustache3', null, 'light', 'grey', 'charcoal'],
  ['short3', 'suspicious', 'goatee1', null, 'tan', 'darkBrown', 'plum'],
  ['shaved2', 'blank', 'moustache5', null, 'fair', 'ginger', 'slate'],
  ['short4', 'cheeky', null, 'glasses', 'medium', 'chestnut', 'ochre'],
  ['noHair2', 'explaining', 'full2', null, 'deep', 'black', 'rust'],
  ['short5', 'tired', 'full2', null, 'fair', 'dirtyBlond', 'navy'],
  ['flatTop', 'contempt', null, null, 'deep', 'black', 'tweed'],
  ['shaved1', 'concerned', 'chin', null, 'light', 'auburn', 'bottle'],
  ['noHair3', 'serious', 'moustache2', null, 'tan', 'grey', 'burgundy'],
  ['short2', 'calm', 'full4', 'glasses3', 'medium', 'darkBrown', 'charcoal'],
  ['pomp', 'suspicious', 'moustache4', null, 'fair', 'blond', 'plum'],
  ['shaved1', 'solemn', 'goatee2', null, 'brown', 'darkBrown', 'slate'],
  ['short3', 'driven', null, null, 'light', 'ginger', 'rust'],
  ['grayShort', 'old', 'full', null, 'brown', 'silver', 'navy'],
  ['short4', 'blank', 'moustache6', null, 'tan', 'black', 'ochre'],
  ['short5', 'explaining', null, 'glasses2', 'deep', 'darkBrown', 'burgundy'],
  ['shaved2', 'tired', 'moustache9', null, 'medium', 'brown', 'tweed'],
  ['noHair1', 'contempt', 'moustache7', 'eyepatch', 'light', 'grey', 'bottle'],
  ['flatTop', 'concerned', 'goatee1', null, 'fair', 'chestnut', 'slate'],
  ['short1', 'cheeky', 'moustache3', null, 'medium', 'auburn', 'charcoal'],
];
const women = [
  ['long', 'calm', null, null, 'fair', 'chestnut', 'burgundy'],
  ['bun', 'serious', null, null, 'medium', 'black', 'bottle'],
  ['mediumBangs', 'suspicious', null, null, 'light', 'blond', 'plum'],
  ['grayBun', 'old', null, 'glasses', 'fair', 'silver', 'charcoal'],
  ['longCurly', 'cheeky', null, null, 'tan', 'auburn', 'navy'],
  ['bangs', 'solemn', null, null, 'deep', 'black', 'ochre'],
  ['grayBun', 'driven', null, null, 'light', 'brown', 'slate'],
  ['buns', 'blank', null, null, 'brown', 'darkBrown', 'rust'],
  ['mediumStraight', 'tired', null, null, 'fair', 'dirtyBlond', 'bottle'],
  ['bangs2', 'contempt', null, null, 'medium', 'ginger', 'burgundy'],
  ['longBangs', 'concerned', null, null, 'light', 'darkBrown', 'tweed'],
  ['medium2', 'explaining', null, 'glasses3', 'tan', 'chestnut', 'plum'],
  ['hatHip', 'calm', null, null, 'fair', 'brown', 'navy'],
  ['bun2', 'serious', null, null, 'brown', 'black', 'charcoal'],
  ['longAfro', 'cheeky', null, null, 'deep', 'darkBrown', 'bottle'],
  ['bun2', 'solemn', null, null, 'light', 'grey', 'rust'],
  ['medium3', 'suspicious', null, null, 'medium', 'auburn', 'slate'],
  ['grayMedium', 'old', null, null, 'tan', 'silver', 'burgundy'],
  ['mediumBangs3', 'blank', null, null, 'fair', 'blond', 'tweed'],
  ['cornrows', 'driven', null, null, 'brown', 'black', 'plum'],
  ['long', 'tired', null, 'glasses2', 'medium', 'darkBrown', 'ochre'],
  ['bun', 'concerned', null, null, 'fair', 'ginger', 'navy'],
  ['longCurly', 'contempt', null, null, 'light', 'black', 'charcoal'],
  ['bangs', 'explaining', null, null, 'tan', 'dirtyBlond', 'bottle'],
];

function person(gender, row, i) {
  const [head, face, facialHair, accessory, s, h, c] = row;
  const id = `portrait/${gender}_${String(i).padStart(2, '0')}`;
  return { id, file: `${id}.svg`, head, face, facialHair, accessory, skin: skin[s], hair: hair[h], clothing: cloth[c] };
}
export const portraits = {
  man: men.map((r, i) => person('man', r, i)),
  woman: women.map((r, i) => person('woman', r, i)),
};

// Icon id -> [game-icons name, quarter turns clockwise].
export const icons = {
  emo_0: ['meditation'], emo_1: ['angry-eyes'], emo_2: ['worried-eyes'], emo_3: ['screaming'],
  sin_0: ['take-my-money'], sin_1: ['backstab'], sin_2: ['broken-heart'], sin_3: ['vortex'],
  ev_0: ['cancel'], ev_1: ['peace-dove'], ev_2: ['footprint'], ev_3: ['dripping-knife'],
  note_0: ['plain-circle'], note_1: ['check-mark'], note_2: ['suspicious'], note_3: ['death-skull'],
  skill_0: ['conversation'], skill_1: ['magnifying-glass'], skill_2: ['semi-closed-eye'],
  skill_3: ['microscope'], skill_4: ['handcuffs'],
  dead: ['tombstone'], arrested: ['window-bars'], unknown: ['uncertainty'], medal: ['star-medal'],
  key: ['skeleton-key'], star: ['round-star'], bed: ['bed'], book: ['open-book'],
  detective: ['sherlock-holmes'], candle: ['candle-flame'], house: ['spooky-house'],
  info: ['info'], menu: ['hamburger-menu'],
  // The set's plain arrow points down.
  arrow_left: ['plain-arrow', 1], arrow_right: ['plain-arrow', 3],
  lock: ['padlock'], music: ['musical-notes'], killer: ['hooded-assassin'], people: ['three-friends'],
  calendar: ['calendar'], action: ['stopwatch'],
  globe: ['wireframe-globe'], moon: ['moon'], notebook: ['notebook'], share: ['share'], video: ['film-strip'],
  coins: ['coins'], exchange: ['trade'],
  games: ['rolling-dices'], back: ['return-arrow'],
  sound_on: ['speaker'], sound_off: ['speaker-off'],
};

// Icons drawn in tools/assets/marks.mjs rather than taken from the set.
export const drawnIcons = ['close', 'review', 'music_off'];

export const missions = Array.from({ length: 30 }, (_, i) => `mission/m_${String(i).padStart(2, '0')}`);
export const badges = ['badge/diff_0', 'badge/diff_1', 'badge/diff_2'];

export const backgrounds = ['bg/fon_0', 'bg/fon_1', 'bg/fon_2', 'bg/fon_3', 'bg/fon_4', 'bg/menu'];

export const sfx = ['sfx/click', 'sfx/dash', 'sfx/error', 'sfx/list', 'sfx/list_long', 'sfx/money',
  'sfx/kill_0', 'sfx/kill_1', 'sfx/kill_2'];
export const music = ['music/track_0', 'music/track_1', 'music/track_2'];
// Every sound ships in these formats, first choice first.
export const soundFormats = ['opus', 'm4a'];

// The page protocol: operation and field codes, kept in step with platform/Engine and Node.
export const PROTOCOL_VERSION = 5;

export const Op = Object.freeze({
  create: 1, destroy: 2, field: 3, anim: 4, sound: 5, scene: 6, page: 7, audio: 8, putAside: 9, bringBack: 10,
  layers: 11,  // the open windows and overlays, lowest first, sent only when they changed
  say: 12,     // words for assistive technology to announce: a finding, the night, the verdict
});

// What a node has, and what it is to the page: a window (a dialog) or an overlay covers what
// lies beneath it; a title names its window; a close control is what the back gesture presses;
// a blocker only catches taps; a status is a label whose changes are read out as they come; an
// input is a text field the player types into; focus goes to a default control when its window opens.
export const Part = Object.freeze({
  text: 1, image: 2, button: 4, anim: 8, window: 16, overlay: 32, title: 128, close: 256, blocker: 512,
  status: 1024, input: 2048, default: 4096,
});

export const Field = Object.freeze({
  active: 1, text: 2, color: 3, fontSize: 4, bestFit: 5, picture: 6, imageColor: 7, enabled: 8, interactable: 9, label: 10, checked: 11,
  key: 12, description: 13,  // a control's desktop key (a KeyboardEvent code) and its words
});

export const AppEvent = Object.freeze({ paused: 0, focus: 1, quit: 2 });

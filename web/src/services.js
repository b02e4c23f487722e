// The page's services the first menu does without: sound, adverts and sharing. The host loads
// them when the page is idle after the menu (or with the first input before that).
export { Audio } from './audio.js';
export { PlacementAds, TestAds, placementConfig } from './ads.js';
export { Share, showNote } from './share.js';
export { drawShareCard } from './card.js';

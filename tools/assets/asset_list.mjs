// Rewrites src/scenes/Asset_list.h from the art catalogue and the committed sounds.
// Run after changing portraits, backgrounds, missions, badges or music: node tools/assets/asset_list.mjs
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { portraits, backgrounds, missions, badges, sfx, music, soundFormats } from './catalog.mjs';
import { probeSeconds } from './audio.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const committed = path.join(root, 'web/assets');
export const headerPath = path.join(root, 'src/scenes/Asset_list.h');

function list(name, ids) {
  const rows = [];
  for (let i = 0; i < ids.length; i += 6) rows.push('    ' + ids.slice(i, i + 6).map((s) => `"${s}"`).join(', ') + ',');
  return `inline constexpr const char* ${name}[] = {\n${rows.join('\n')}\n};\n`;
}

export function headerText() {
  const need = (file) => {
    if (!fs.existsSync(file)) throw new Error(`missing ${path.relative(root, file)}: run tools/assets/sfx.mjs and music.mjs`);
    return file;
  };
  // The shortest encoding is the true length: an Ogg file's duration also counts Opus's pre-skip.
  const tracks = music.map((id) => [id, Math.min(...soundFormats.map((ext) => probeSeconds(need(path.join(committed, `${id}.${ext}`)))))]);
  const kills = sfx.filter((id) => id.startsWith('sfx/kill_'));
  kills.forEach((id) => need(path.join(committed, `${id}.opus`)));
  return '// Asset ids the game names, and the length of each music track (written by tools/assets/asset_list.mjs).\n'
    + '#pragma once\n\n'
    + list('portraits_man', portraits.man.map((p) => p.id)) + '\n'
    + list('portraits_woman', portraits.woman.map((p) => p.id)) + '\n'
    + 'struct Track_info { const char* id; float seconds; };\n'
    + 'inline constexpr Track_info music_tracks[] = {\n'
    + tracks.map(([id, s]) => `    {"${id}", ${s.toFixed(2)}f},`).join('\n') + '\n};\n\n'
    + list('kill_sound_ids', kills) + '\n'
    + list('background_ids', backgrounds.filter((id) => id.startsWith('bg/fon_')))
    + 'inline constexpr const char* menu_background_id = "bg/menu";\n\n'
    + '// One picture a campaign mission, in campaign order.\n'
    + list('mission_picture_ids', missions) + '\n'
    + '// Easy, medium, hard.\n'
    + list('difficulty_badge_ids', badges);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  fs.writeFileSync(headerPath, headerText());
  console.log(`wrote ${path.relative(root, headerPath)}`);
}

// Sound in the page. One format per browser, chosen with canPlayType; effects are short and
// decoded into memory through one AudioContext, made when the page is idle after the menu and
// started on the first gesture (browsers refuse sound before it; making the context is the slow
// part, which the first tap need not wait for). Music is a media element that streams its
// track, fetched only after that first gesture; a track asked for earlier starts then.

// The one sound format this browser plays: the file extension of the asset manifest's sounds.
export function soundFormat() {
  const probe = document.createElement('audio');
  if (probe.canPlayType('audio/ogg; codecs=opus')) return 'opus';
  return 'm4a';
}

const FADE_SECONDS = 1.5;
const MUSIC_LEVEL = 0.8;

export class Audio {
  constructor(sounds) {
    this.sounds = sounds;          // id -> [file, file...] from the asset manifest
    this.format = soundFormat();
    this.ctx = null;
    this.unlocked = false;         // a gesture has come: sound may play
    this.buffers = new Map();      // file -> Promise<AudioBuffer>
    this.music = null;             // { clip, element, gain }
    this.pendingMusic = null;
    this.musicOn = true;           // the player's switches, sent by the game before any sound
    this.effectsOn = true;
    this.lastMusic = null;         // the track asked for last, started again when music comes back on
    const unlock = () => this.unlock();
    for (const ev of ['pointerdown', 'keydown', 'touchstart']) window.addEventListener(ev, unlock, { capture: true });
  }

  file(id) {
    const files = this.sounds[id];
    if (!files || files.length === 0) return null;
    return files.find((f) => f.endsWith('.' + this.format)) || files[0];
  }

  // The context, made ahead of the first gesture; it waits suspended until then.
  prepare() {
    if (this.ctx) return true;
    const Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return false;
    this.ctx = new Ctx();
    this.master = this.ctx.createGain();
    this.master.connect(this.ctx.destination);
    return true;
  }

  unlock() {
    if (!this.prepare()) return;
    this.unlocked = true;
    if (this.ctx.state === 'suspended' && !document.hidden && !this.muted) this.ctx.resume();
    if (this.pendingMusic) {
      const id = this.pendingMusic;
      this.pendingMusic = null;
      this.playMusic(id);
    }
  }

  load(file) {
    if (!this.buffers.has(file)) {
      const p = fetch('assets/' + file)
        .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(r.status))))
        .then((bytes) => this.ctx.decodeAudioData(bytes));
      p.catch(() => this.buffers.delete(file));  // a failed load may be tried again later
      this.buffers.set(file, p);
    }
    return this.buffers.get(file);
  }

  setChannels(music, effects) {
    this.effectsOn = effects;
    if (music === this.musicOn) return;
    this.musicOn = music;
    if (!music) {
      this.pendingMusic = null;
      this.stopMusic(0.3);
      delete document.documentElement.dataset.music;
    } else if (this.lastMusic) {
      this.playMusic(this.lastMusic);
    }
  }

  play(player, clip, channel) {
    if (channel === 1) return this.playMusic(clip);
    if (!this.effectsOn) return;
    // No sound before the first tap, nor while hidden or muted; the first tap's own sound plays
    // as the context it has just resumed starts.
    if (!this.unlocked || this.hidden || this.muted || this.ctx.state === 'closed') return;
    const file = this.file(clip);
    if (!file) return;
    this.load(file).then((buffer) => {
      const src = this.ctx.createBufferSource();
      src.buffer = buffer;
      src.connect(this.master);
      src.start();
    }, () => {});
  }

  playMusic(clip) {
    this.lastMusic = clip;
    if (!this.musicOn) return;
    const file = this.file(clip);
    if (!file) return;
    if (!this.unlocked) {
      this.pendingMusic = clip;  // nothing is fetched before the first tap
      return;
    }
    if (this.music && this.music.clip === clip && !this.music.element.ended) return;  // it goes on
    this.stopMusic(FADE_SECONDS);
    const element = new window.Audio();
    element.preload = 'auto';
    element.src = 'assets/' + file;
    // Through the context, so that the fade, a hidden page and an advert's silence reach it too.
    const gain = this.ctx.createGain();
    gain.gain.setValueAtTime(0, this.ctx.currentTime);
    gain.gain.linearRampToValueAtTime(MUSIC_LEVEL, this.ctx.currentTime + FADE_SECONDS);
    this.ctx.createMediaElementSource(element).connect(gain);
    gain.connect(this.master);
    const music = { clip, element, gain };
    this.music = music;
    element.addEventListener('playing', () => {
      if (this.music === music) document.documentElement.dataset.music = clip;
    }, { once: true });
    element.play().catch(() => {});
  }

  stopMusic(fade) {
    if (!this.music) return;
    const { element, gain } = this.music;
    const t = this.ctx.currentTime;
    gain.gain.cancelScheduledValues(t);
    gain.gain.setValueAtTime(gain.gain.value, t);
    gain.gain.linearRampToValueAtTime(0, t + fade);
    setTimeout(() => {
      element.pause();
      element.removeAttribute('src');  // lets the stream go
      element.load();
      gain.disconnect();
    }, fade * 1000);
    this.music = null;
  }

  pause(hidden) {
    this.hidden = hidden;
    this.apply();
  }

  // Silences the game beneath a video advert.
  mute(on) {
    this.muted = on;
    this.apply();
  }

  apply() {
    if (!this.unlocked) return;
    const quiet = this.hidden || this.muted;
    if (quiet) this.ctx.suspend();
    else this.ctx.resume();
    // A suspended context stops the sound, not the stream: the track waits where it was.
    if (this.music) {
      if (quiet) this.music.element.pause();
      else this.music.element.play().catch(() => {});
    }
  }
}

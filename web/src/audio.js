// Sound in the page: effects and music through one AudioContext, made on the first gesture
// (browsers refuse sound before it). Music asked for earlier starts at that gesture.

export class Audio {
  constructor(sounds) {
    this.sounds = sounds;          // id -> [file, file...] from the asset manifest
    this.ctx = null;
    this.buffers = new Map();      // file -> Promise<AudioBuffer>
    this.music = null;             // { source, gain }
    this.pendingMusic = null;
    this.codec = this.pickCodec();
    const unlock = () => this.unlock();
    for (const ev of ['pointerdown', 'keydown', 'touchstart']) window.addEventListener(ev, unlock, { capture: true });
  }

  pickCodec() {
    const probe = document.createElement('audio');
    return probe.canPlayType('audio/ogg; codecs=opus') ? '.opus' : '.m4a';
  }

  file(id) {
    const files = this.sounds[id];
    if (!files || files.length === 0) return null;
    return files.find((f) => f.endsWith(this.codec)) || files[0];
  }

  unlock() {
    if (!this.ctx) {
      const Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return;
      this.ctx = new Ctx();
      this.master = this.ctx.createGain();
      this.master.connect(this.ctx.destination);
    }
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

  play(player, clip, channel) {
    if (channel === 1) return this.playMusic(clip);
    if (!this.ctx || this.ctx.state !== 'running') return;  // no sound before the first tap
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
    const file = this.file(clip);
    if (!file) return;
    if (!this.ctx) {
      this.pendingMusic = clip;
      return;
    }
    this.load(file).then((buffer) => {
      this.stopMusic(1.5);
      const gain = this.ctx.createGain();
      gain.gain.setValueAtTime(0, this.ctx.currentTime);
      gain.gain.linearRampToValueAtTime(0.8, this.ctx.currentTime + 1.5);
      gain.connect(this.master);
      const source = this.ctx.createBufferSource();
      source.buffer = buffer;
      source.connect(gain);
      source.start();
      this.music = { source, gain };
      document.documentElement.dataset.music = clip;
    }, () => {});
  }

  stopMusic(fade) {
    if (!this.music) return;
    const { source, gain } = this.music;
    const t = this.ctx.currentTime;
    gain.gain.cancelScheduledValues(t);
    gain.gain.setValueAtTime(gain.gain.value, t);
    gain.gain.linearRampToValueAtTime(0, t + fade);
    source.stop(t + fade);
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
    if (!this.ctx) return;
    if (this.hidden || this.muted) this.ctx.suspend();
    else this.ctx.resume();
  }
}

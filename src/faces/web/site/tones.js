// The PC speaker as WebAudio square waves. Browsers let a page make sound
// only after the player has pressed something, so the sound starts with the
// first key; tones asked for before that are noted but silent.
//
// Between tones the speaker sleeps: a running audio context keeps the
// browser's audio thread waking hundreds of times a second even in silence,
// so after a short quiet the context is suspended, and the next tone wakes it
// and starts once it runs, whole.

const VOLUME = 0.08;
const SLEEP_AFTER_MS = 1500;

export class Tones {
  constructor() {
    this.context = null;
    this.sounding = null;
    this.asleep = false;  // suspended by the page itself, not by the browser
    this.waking = null;   // the context's resume, while it is under way
    this.sleepTimer = null;
    this.next = null;     // the tone to start once the context runs
    this.played = [];  // every tone asked for: {frequency, seconds, sounded}
  }

  unlock() {
    try {
      if (!this.context) {
        this.context = new AudioContext();
        this.sleepSoon();
      }
      if (this.context.state === 'suspended' && !this.asleep) {
        this.context.resume().then(() => this.sleepSoon(), () => {});
      }
    } catch (error) {
      this.context = null;
    }
  }

  play(frequency, seconds) {
    const context = this.context;
    const sounded = context !== null && (context.state === 'running' || this.asleep);
    this.played.push({frequency, seconds, sounded});
    if (!sounded) return;
    clearTimeout(this.sleepTimer);
    if (this.sounding) {
      try { this.sounding.stop(); } catch (error) { /* it had ended */ }
      this.sounding = null;
    }
    const tone = {frequency, seconds};
    this.next = tone;
    if (context.state === 'running' && !this.waking && !this.asleep) {
      this.start(tone);
      return;
    }
    if (!this.waking) {
      this.asleep = false;
      this.waking = context.resume().finally(() => { this.waking = null; });
    }
    // Only the last tone asked for while the context wakes is sounded, as a
    // new tone cuts off the one before it.
    this.waking.then(() => { if (this.next === tone) this.start(tone); }, () => {});
  }

  start({frequency, seconds}) {
    const context = this.context;
    const oscillator = context.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = frequency;
    const gain = context.createGain();
    gain.gain.value = VOLUME;
    oscillator.connect(gain).connect(context.destination);
    const now = context.currentTime;
    oscillator.start(now);
    oscillator.stop(now + seconds);
    oscillator.onended = () => {
      gain.disconnect();
      if (this.sounding !== oscillator) return;
      this.sounding = null;
      this.sleepSoon();
    };
    this.sounding = oscillator;
  }

  sleepSoon() {
    clearTimeout(this.sleepTimer);
    this.sleepTimer = setTimeout(() => {
      if (this.sounding || this.waking || !this.context || this.context.state !== 'running') return;
      this.asleep = true;
      this.context.suspend().catch(() => {});
    }, SLEEP_AFTER_MS);
  }
}

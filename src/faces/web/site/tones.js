// The PC speaker as WebAudio square waves. Browsers let a page make sound
// only after the player has pressed something, so the sound starts with the
// first key; tones asked for before that are noted but silent.

const VOLUME = 0.08;

export class Tones {
  constructor() {
    this.context = null;
    this.sounding = null;
    this.played = [];  // every tone asked for: {frequency, seconds, sounded}
  }

  unlock() {
    try {
      if (!this.context) this.context = new AudioContext();
      if (this.context.state === 'suspended') this.context.resume();
    } catch (error) {
      this.context = null;
    }
  }

  play(frequency, seconds) {
    const context = this.context;
    const sounded = context !== null && context.state === 'running';
    this.played.push({frequency, seconds, sounded});
    if (!sounded) return;
    if (this.sounding) {
      try { this.sounding.stop(); } catch (error) { /* it had ended */ }
    }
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
      if (this.sounding === oscillator) this.sounding = null;
      gain.disconnect();
    };
    this.sounding = oscillator;
  }
}

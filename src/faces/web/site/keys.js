// The keyboard as the PC's: characters by the character the key types (so ä
// and ö come from any layout), the named keys by their codes, extended keys
// by scan code, Shift, Ctrl and Alt alone as keys that type nothing. Keys
// wait in a queue of KEYS_KEPT until the game takes them.

const CHARACTER = 0;
const EXTENDED = 1;
const NO_CHARACTER = 2;
// Not a key: the page asks the game to draw its text screen again (in the
// font now chosen).
export const REDRAW = 3 << 24;

const NAMED = {Enter: 13, Backspace: 8, Tab: 9, Escape: 27};
const SCAN = {
  ArrowUp: 0x48, ArrowDown: 0x50, ArrowLeft: 0x4B, ArrowRight: 0x4D, Home: 0x47, End: 0x4F, PageUp: 0x49,
  PageDown: 0x51, Insert: 0x52, Delete: 0x53, F1: 0x3B, F2: 0x3C, F3: 0x3D, F4: 0x3E, F6: 0x40,
  F7: 0x41, F8: 0x42, F9: 0x43, F10: 0x44,
};
const SILENT = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'CapsLock']);

// Keys kept for the game beyond what it has taken: a whole answer and its
// Enter, so that one arriving at once reaches a waiting prompt whole. Only
// keys that come while the game is busy can find it full; they are dropped.
export const KEYS_KEPT = 256;

// What a key-down event is to the game, or null for a key the browser keeps
// (Ctrl, Alt and Meta shortcuts, F5 and F12, a dead key still composing a
// letter). F11 is the page's own: full screen.
export function keyOf(event) {
  const key = event.key;
  const altGraph = event.getModifierState && event.getModifierState('AltGraph');
  if ((event.ctrlKey || event.metaKey || event.altKey) && !altGraph && !SILENT.has(key)) return null;
  if (key in NAMED) return {kind: CHARACTER, code: NAMED[key]};
  if (key in SCAN) return {kind: EXTENDED, code: SCAN[key]};
  if (SILENT.has(key)) return {kind: NO_CHARACTER, code: 0};
  if ([...key].length === 1) return {kind: CHARACTER, code: key.codePointAt(0)};
  return null;
}

export class Keys {
  constructor() {
    this.queue = [];
    this.waiter = null;
    this.closed = false;
  }

  push(key) { this.pushEncoded((key.kind << 24) | key.code); }

  redraw() { this.pushEncoded(REDRAW); }

  pushEncoded(encoded) {
    if (this.closed) return;
    if (this.waiter) {
      const waiter = this.waiter;
      this.waiter = null;
      waiter(encoded);
    } else if (this.queue.length < KEYS_KEPT) {
      this.queue.push(encoded);
    }
  }

  // The next key, as a promise the module waits on.
  next() {
    if (this.queue.length) return Promise.resolve(this.queue.shift());
    return new Promise((resolve) => { this.waiter = resolve; });
  }

  poll() { return this.queue.length ? this.queue.shift() : -1; }

  close() {
    this.closed = true;
    this.queue = [];
  }
}

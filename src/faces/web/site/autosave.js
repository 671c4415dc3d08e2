// The automatic save in the browser: one game kept in the page's
// localStorage, apart from the player's saves in IndexedDB, so it never shows
// in the save list. localStorage is written at once, which is what closing a
// tab needs: the page keeps the game as it stood at its last wait and writes
// it while the page is being hidden or closed, when a slower write might
// never finish.
import {FileError, writesOf} from './files.js';

const KEY = 'kalvenkuru.automatic-save';

// A game the page can offer to take up: a whole save (4,100 bytes) whose
// floor (slot 27, a little-endian float) is one of the game's hubs, the
// fifth floor, the basement or Nubia, where a continued game begins.
const SAVE_LENGTH = 4100;
const FLOOR_AT = 26 * 128;
const HUB_FLOORS = [5, 1, 3];

export function namesAHub(bytes) {
  if (bytes.length < SAVE_LENGTH) return false;
  const floor = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength).getFloat32(FLOOR_AT, true);
  return HUB_FLOORS.includes(floor);
}

// The bytes of a save file `length` long: zeros, and the writes (packed as
// the module packs them) over them.
export function fileBytes(length, packed) {
  const writes = writesOf(packed);
  for (const write of writes) length = Math.max(length, write.offset + write.bytes.length);
  const bytes = new Uint8Array(length);
  for (const write of writes) bytes.set(write.bytes, write.offset);
  return bytes;
}

function errorOf(error) {
  if (error && error.name === 'QuotaExceededError') return FileError.DiskFull;
  if (error && error.name === 'SecurityError') return FileError.AccessDenied;  // storage switched off
  return FileError.DeviceError;
}

function toBase64(bytes) {
  let text = '';
  for (const byte of bytes) text += String.fromCharCode(byte);
  return btoa(text);
}

function fromBase64(text) {
  const decoded = atob(text);
  const bytes = new Uint8Array(decoded.length);
  for (let i = 0; i < decoded.length; ++i) bytes[i] = decoded.charCodeAt(i);
  return bytes;
}

export class AutomaticStore {
  // `storage` gives the Storage to use; reading window.localStorage itself
  // throws where the browser keeps no storage for the page.
  constructor(storage = () => window.localStorage, now = () => Date.now()) {
    this.storage = storage;
    this.now = now;
    this.standing = null;  // the game's bytes at its last wait, or null
    this.lastRead = new Uint8Array(0);
    // Another tab of the page keeps the automatic save: this one neither
    // offers, reads nor writes it.
    this.elsewhere = false;
    // Until the other tabs have answered (see awaitAnswer) the game reads
    // nothing, and its last write or removal waits for the answer.
    this.answered = true;
    this.heldChange = null;
    // What went wrong, for the page to tell when the game ends: the error of
    // the read that took up no game, and of the last write or removal when
    // it failed ({removing, error}); null when nothing did.
    this.readTrouble = null;
    this.keepTrouble = null;
  }

  heldElsewhere() { return this.elsewhere; }

  // Whether the browser holds no kept game at all, so that there is nothing
  // to offer and the game can start before the other tabs answer.
  keepsNothing() {
    try {
      return this.storage().getItem(KEY) === null;
    } catch {
      return false;
    }
  }

  // The other tabs' answer (a promise of true when this tab keeps the
  // automatic save) decides what becomes of the change held meanwhile;
  // resolves to the answer.
  async awaitAnswer(claimed) {
    this.answered = false;
    const mine = await claimed;
    this.elsewhere = !mine;
    this.answered = true;
    const change = this.heldChange;
    this.heldChange = null;
    if (change !== null) change();
    return mine;
  }

  // What the page tells after the game: {elsewhere, read, kept} as above.
  troubles() { return {elsewhere: this.elsewhere, read: this.readTrouble, kept: this.keepTrouble}; }

  // The kept game, {bytes, savedAt} (savedAt: milliseconds since 1970, or
  // null), null when there is none; throws when it cannot be read.
  kept() {
    const text = this.storage().getItem(KEY);
    if (text === null) return null;
    const {bytes, savedAt} = JSON.parse(text);
    if (typeof bytes !== 'string') throw new Error('no bytes in the automatic save');
    return {bytes: fromBase64(bytes), savedAt: typeof savedAt === 'number' ? savedAt : null};
  }

  // The kept game to offer the player, or null; storage that cannot be read
  // has none, and neither has one that names no hub to begin at.
  offered() {
    if (this.elsewhere || !this.answered) return null;
    try {
      const kept = this.kept();
      return kept !== null && namesAHub(kept.bytes) ? kept : null;
    } catch {
      return null;
    }
  }

  store(bytes) { this.storage().setItem(KEY, JSON.stringify({bytes: toBase64(bytes), savedAt: this.now()})); }

  // What the module's WebAutomaticSaveStore asks for: read gives the length (or
  // -1 - error) and the bytes wait in takeRead; write and remove give 0 or
  // 1 + error.
  read() {
    if (this.elsewhere || !this.answered) return -1 - FileError.NotFound;
    try {
      const kept = this.kept();
      if (kept === null) return -1 - FileError.NotFound;
      this.lastRead = kept.bytes;
      return kept.bytes.length;
    } catch (error) {
      this.readTrouble = errorOf(error);  // a value not of this page's making is a device error too
      return -1 - this.readTrouble;
    }
  }

  takeRead() {
    const bytes = this.lastRead;
    this.lastRead = new Uint8Array(0);
    return bytes;
  }

  write(length, packed) {
    if (this.elsewhere) return 0;
    if (!this.answered) return this.hold(() => this.write(length, packed));
    return this.changed(() => this.store(fileBytes(length, packed)), false);
  }

  remove() {
    this.standing = null;
    if (this.elsewhere) return 0;
    if (!this.answered) return this.hold(() => this.remove());
    return this.changed(() => this.storage().removeItem(KEY), true);
  }

  // A write or removal before the answer: the last one is made once the
  // answer says the automatic save is this tab's, and any error told then.
  hold(change) {
    this.heldChange = change;
    return 0;
  }

  // A write or removal, 0 or 1 + error, remembered for the end's note.
  changed(change, removing) {
    try {
      change();
      this.keepTrouble = null;
      return 0;
    } catch (error) {
      this.keepTrouble = {removing, error: errorOf(error)};
      return 1 + this.keepTrouble.error;
    }
  }

  // The game as it stands; no writes: there is no game to come back to.
  holdForClose(length, packed) {
    this.standing = packed.length > 0 && !this.elsewhere ? fileBytes(length, packed) : null;
  }

  // The page is going away (or out of sight, which may be the last the page
  // hears): the game as it stood is kept. Nothing can be told of a failure
  // now; the game's own next write tells it.
  keepStanding() {
    if (this.standing === null || !this.answered) return;
    try {
      this.store(this.standing);
    } catch {
      // The game's last hub stays as it was.
    }
  }
}
